#pragma once

#include <QString>
#include <sys/types.h>

namespace tv::util {

// The debug link: a named shared-memory section that outside tools map. The
// program only creates it at start and removes it at the end; nothing in the
// program writes it.
//
// Each user has a section of their own, so several users of one machine can
// run the program side by side. Copies of one user share the section: every
// copy holds a shared flock on it while it maps it, and the copy that ends
// removes the name only when it can take the lock exclusively, that is when
// no other live copy holds it. A copy that crashed holds nothing any more, so
// it never keeps the name alive.
class TKDebugLink final
{
public:
    static constexpr qsizetype Size = 42432;
    // The name the outside tools were built around, without the user.
    static QString designedName();
    // The section of one user: the base name, "-", the numeric user id.
    static QString nameFor(uid_t uid, const QString& base = designedName());
    // The section of the user running the program.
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
    // Unmaps it; removes the name when no other copy still holds it.
    void close();

    bool isOpen() const;
    void* data() const;
    QString name() const;

private:
    // Opens the name (creating it when missing) and takes the shared lock on
    // the section the name still refers to; -1 on failure.
    int openLocked();

    QString m_name;
    int m_fd = -1;
    void* m_data = nullptr;
};

} // namespace tv::util
