#pragma once

#include <QString>
#include <optional>

namespace tv::vdx {

// Text files as the INI editors and the connection report handle them: read
// like every INI file of the program (UTF-8, older Windows-1250 files too),
// written as UTF-8 with the line ends the file had.
struct LoadedText
{
    QString text;      // line ends as "\n"
    bool crlf = false; // the file used "\r\n"
};

class TextFileIo final
{
public:
    // As large as an INI file may be (ini::IniFile::MaxFileSize).
    static const qint64 MaxFileSize;

    // The file's text, or nullopt when it does not exist or cannot be read.
    // Throws util::AppError with a message for the user when it is over
    // MaxFileSize, so that an editor never starts empty over it.
    static std::optional<LoadedText> load(const QString& path);

    // Replaces the file with text (lines ended by "\n") in the given line
    // end, as util::AtomicFile does; creates it when missing. Throws
    // util::AppError with a message for the user when it cannot be written.
    static void save(const QString& path, const QString& text, bool crlf);
};

} // namespace tv::vdx
