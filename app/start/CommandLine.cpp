/*
 * Answers --help and --version on the terminal before the program starts. parse scans the
 * arguments for a request, and answer turns that request into text and writes it. Run means
 * nothing was printed and the caller carries on.
 */
#include "CommandLine.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace tv::app {

CommandLine::Request CommandLine::parse(int argc, const char* const* argv)
{
    // Starts at 1 to skip the program name. The first help or version option found wins, so "-v
    // -h" answers with the version.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "-?") == 0)
            return Request::Help;
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)
            return Request::Version;
    }
    return Request::Run;
}

QString CommandLine::versionText()
{
    return u"Tervana "_s + QStringLiteral(TERVANA_VERSION) + u'\n';
}

QString CommandLine::helpText()
{
    return u"Użycie: tervana [opcje]\n"
           u"Baza wiedzy o wyrobach zakładu produkcyjnego.\n"
           u"\n"
           u"  -h, --help     ten opis\n"
           u"  -v, --version  wersja programu\n"
           u"\n"
           u"Pozostałe opcje przyjmuje biblioteka Qt, np. -platform offscreen.\n"
           u"Bazy stanowiska: $TERVANA_DATA_DIR lub ~/.local/share, w quorixsoft/tvk51s/bazy/.\n"_s;
}

std::optional<int> CommandLine::answer(int argc, const char* const* argv, std::FILE* out)
{
    const Request request = parse(argc, argv);
    if (request == Request::Run)
        return std::nullopt;
    // The text is written as UTF-8 bytes and flushed so it appears before the process ends; 0 is
    // the exit code for both answers.
    const QByteArray text = (request == Request::Help ? helpText() : versionText()).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), out);
    std::fflush(out);
    return 0;
}

} // namespace tv::app
