/*
 * Tests CommandLine in two parts. parse sorts an argv into Run, Help or Version. answer prints the
 * reply for help or version to a given stream and returns an exit code, or nothing when the
 * program should go on.
 */
#include "start/CommandLine.h"

#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using tv::app::CommandLine;

namespace {

CommandLine::Request parse(std::vector<const char*> args)
{
    // Every argv passed to parse carries the program name in front, so callers list only the
    // options.
    args.insert(args.begin(), "tervana");
    return CommandLine::parse(int(args.size()), args.data());
}

TEST(CommandLine, HelpAndVersionAreAnsweredAnythingElseRunsTheProgram)
{
    struct Case
    {
        std::vector<const char*> args;
        CommandLine::Request request;
    };
    // Help and version are found even after Qt's own "-platform offscreen" pair. Only exact option
    // names count: "--versionx" and a bare "version" both run the program.
    const std::vector<Case> cases = {
        {{}, CommandLine::Request::Run},
        {{"--version"}, CommandLine::Request::Version},
        {{"-v"}, CommandLine::Request::Version},
        {{"--help"}, CommandLine::Request::Help},
        {{"-h"}, CommandLine::Request::Help},
        {{"-platform", "offscreen", "--help"}, CommandLine::Request::Help},
        {{"-platform", "offscreen"}, CommandLine::Request::Run},
        {{"--versionx"}, CommandLine::Request::Run},
        {{"version"}, CommandLine::Request::Run},
    };
    for (const Case& c : cases) {
        // The last argument labels each failing case; the empty argv gets an empty label.
        SCOPED_TRACE(c.args.empty() ? "" : c.args.back());
        EXPECT_EQ(parse(c.args), c.request);
    }
}

// What the terminal gets, and that the program ends there with 0.
QByteArray answered(const char* option, std::optional<int>* code)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    // The descriptor is duplicated so that fclose closes only the copy. The QTemporaryFile keeps
    // its own handle and can read back what was written after seek(0).
    std::FILE* out = fdopen(dup(file.handle()), "w");
    const char* argv[] = {"tervana", option};
    *code = CommandLine::answer(option ? 2 : 1, argv, out);
    std::fclose(out);
    file.seek(0);
    return file.readAll();
}

TEST(CommandLine, AnswerPrintsTheTextAndEndsTheProgram)
{
    std::optional<int> code;
    // The package test checks the number itself against the project's.
    EXPECT_TRUE(QRegularExpression(u"^Tervana \\d+\\.\\d+\\.\\d+\n$"_s)
                    .match(QString::fromUtf8(answered("--version", &code)))
                    .hasMatch());
    EXPECT_EQ(code, 0);
    const QString help = QString::fromUtf8(answered("--help", &code));
    EXPECT_TRUE(help.startsWith(u"Użycie: tervana [opcje]\n"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"--version"_s));
    EXPECT_EQ(code, 0);
    // With no option, argc is 1, nothing is printed and the empty optional tells the caller to
    // keep running.
    EXPECT_EQ(answered(nullptr, &code), QByteArray());
    EXPECT_FALSE(code.has_value());
}

} // namespace
