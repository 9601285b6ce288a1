/*
 * Runs one parameterised test over each reader that has a size limit. Each case writes its
 * format's first bytes, grows the file to one byte past the limit, and checks that the reader's
 * message equals tooLargeMessage for that path and those sizes. Each case wraps its reader in a
 * function. That way readers that report by bool, by exception or by an empty result are all
 * compared by one string.
 */
#include "TempDir.h"
#include "logic/BrowserSession.h"
#include "logic/RtfReader.h"
#include "logic/TextFileIo.h"
#include "logic/TipsFile.h"
#include "util/AppError.h"
#include "util/LimitedRead.h"

#include <QFile>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::vdx;

namespace {

// A file from outside one byte over its reader's limit; it is refused by its
// size before anything is read, with a message naming both sizes.
struct Oversized
{
    const char* name;
    QByteArray start; // the rest of the file is a hole
    qint64 limit;
    // Reads the file as the program does; the message the user gets.
    std::function<QString(const QString& path)> read;
};

// Test names show the case, not its bytes.
void PrintTo(const Oversized& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderLimits : public ::testing::TestWithParam<Oversized>
{
};

TEST_P(ReaderLimits, OversizedFileIsRefusedWithAMessage)
{
    const Oversized& c = GetParam();
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"plik"_s, c.start);
    QFile file(path);
    // Only the size goes past the limit; nothing beyond the start bytes is ever written.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(c.limit + 1));
    file.close();
    EXPECT_EQ(c.read(path), tv::util::tooLargeMessage(path, c.limit + 1, c.limit));
}

QString viewerRead(const QString& path)
{
    QTextDocument doc;
    // The seeded text shows whether a refused load left the document untouched; a changed document
    // gives its own marker in place of the message.
    doc.setPlainText(u"poprzedni"_s);
    QString error;
    if (RtfReader::loadFile(path, &doc, &error))
        return u"<read>"_s;
    return doc.toPlainText() == u"poprzedni"_s ? error : u"<document changed>"_s;
}

// The Tips start bytes are split into two literals so that the hex escape ends before abc instead
// of absorbing it. The session start is built with an explicit length because it holds NUL bytes.
// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderLimits,
    ::testing::Values(Oversized{"ViewerRtf", "{\\rtf1\\ansi tekst}", RtfReader::MaxFileSize, viewerRead},
                      Oversized{"ViewerPlainText", "zwykły tekst", RtfReader::MaxFileSize, viewerRead},
                      Oversized{"Tips",
                                "\x01\x06\x03"
                                "abc\x00",
                                TipsFile::MaxFileSize,
                                [](const QString& path) {
                                    TipsFile tips;
                                    QString error;
                                    return tips.load(path, &error) ? u"<read>"_s : error;
                                }},
                      Oversized{"EditorText", "[sql]\nbaza=x\n", TextFileIo::MaxFileSize,
                                [](const QString& path) {
                                    try {
                                        // A missing file is not an error here, so it gets its own
                                        // marker; a refusal arrives as an AppError.
                                        return TextFileIo::load(path) ? u"<read>"_s : u"<missing>"_s;
                                    } catch (const tv::util::AppError& e) {
                                        return e.message();
                                    }
                                }},
                      Oversized{"SessionStore", QByteArray("mozLz40\0\x10\0\0\0", 12),
                                BrowserSession::MaxFileSize,
                                [](const QString& path) {
                                    QString error;
                                    // An empty tab list stands for failure, and error then holds
                                    // the message.
                                    return BrowserSession::tabsFromFile(path, &error).isEmpty() ? error
                                                                                                : u"<read>"_s;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
