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
    // The file's text, or nullopt when it does not exist or cannot be read.
    static std::optional<LoadedText> load(const QString& path);

    // Writes text (lines ended by "\n") with the given line end; creates the
    // file when missing. Throws std::runtime_error with a message for the user
    // when the file cannot be written.
    static void save(const QString& path, const QString& text, bool crlf);
};

} // namespace tv::vdx
