#pragma once

#include <QString>
#include <cstdio>
#include <optional>

namespace tv::app {

// The options answered on the terminal before any window system is touched:
// --help and --version print and end the program; everything else goes on to
// Qt and the program.
class CommandLine final
{
public:
    enum class Request
    {
        Run,
        Help,
        Version
    };

    static Request parse(int argc, const char* const* argv);
    static QString versionText();
    static QString helpText();

    // Prints the answer to out; the exit code when the program ends here.
    static std::optional<int> answer(int argc, const char* const* argv, std::FILE* out);
};

} // namespace tv::app
