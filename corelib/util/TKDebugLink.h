#pragma once

#include <QString>

namespace tv::util {

// The debug link: a named shared-memory section that outside tools map. The
// program only creates it at start and removes it at the end; nothing in the
// program writes it.
class TKDebugLink final
{
public:
    static constexpr qsizetype Size = 42432;
    static QString defaultName();
    static QString createError();

    explicit TKDebugLink(const QString& name = defaultName());
    ~TKDebugLink();
    Q_DISABLE_COPY_MOVE(TKDebugLink)

    // Another name (tests keep off the running program's link); ignored while open.
    void setName(const QString& name);

    // Creates (or joins) and maps the section. On failure returns false and
    // sets error to the text start-up shows before it stops.
    bool open(QString* error = nullptr);
    // Unmaps it and removes the name.
    void close();

    bool isOpen() const;
    void* data() const;
    QString name() const;

private:
    QString m_name;
    int m_fd = -1;
    void* m_data = nullptr;
};

} // namespace tv::util
