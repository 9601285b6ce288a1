#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace tv::records {

// A folder that files from stored data are written into. The folder is held
// open, and a file is written under a new hidden name and then renamed into
// place inside it, so nothing is written through a symbolic link or outside
// the folder. Written files never carry an execute bit.
class SafeFolder final
{
    Q_DISABLE_COPY(SafeFolder)

public:
    // Fills the open file; throws to abandon it (the partial file goes).
    using Fill = std::function<void(QIODevice& file)>;

    // The program's own temporary folder: created with mode 0700 when
    // missing; refused (util::AppError) when it is a symbolic link, not a
    // folder, or another user's; made private again when it is ours.
    static SafeFolder openPrivate(const QString& path);
    // A folder the user chose; util::AppError when it cannot be opened.
    static SafeFolder open(const QString& path);

    SafeFolder(SafeFolder&& other) noexcept;
    SafeFolder& operator=(SafeFolder&&) = delete;
    ~SafeFolder();

    // Folder path ending in "/".
    const QString& path() const { return m_path; }
    // Writes name (a plain base name) through fill; replaces an older plain
    // file of that name. A symbolic link or anything else than a plain file
    // under the name is refused with util::AppError. Returns the full path.
    QString write(const QString& name, const Fill& fill);

private:
    SafeFolder(int fd, QString path);

    int m_fd = -1;
    QString m_path;
};

} // namespace tv::records
