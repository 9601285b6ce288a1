#pragma once

#include <QString>
#include <QTemporaryDir>

namespace tv::test {

// A private temporary folder, removed with everything in it at the end of
// the test. path() ends with "/" like every folder value of the program.
class TempDir final
{
    Q_DISABLE_COPY_MOVE(TempDir)

public:
    TempDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const;                        // with a trailing "/"
    QString filePath(const QString& name) const; // path() + name
    // Writes a file (creating sub-folders); returns its full path.
    QString writeFile(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
};

} // namespace tv::test
