/*
 * Tests the tips file reader by building byte images of tip lists in memory, parsing them, and
 * checking the decoded lines, the count of non-empty tips and the text looked up by tip number.
 * Each tip in an image is a 0x01 byte, then typed string values, then a zero byte. A parameterised
 * suite feeds malformed images and expects a refusal with a message and no tips kept. A corpus
 * folder and a temporary file cover loading from disk.
 */
#include "logic/TipsFile.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using tv::vdx::TipsFile;
using namespace Qt::StringLiterals;

namespace {

// Encodes a short string: kind byte 0x06, a one-byte length, then the bytes, so "abc" becomes 06
// 03 61 62 63.
QByteArray shortString(const QByteArray& s)
{
    // char(s.size()) keeps only the low byte of the length, so this helper is only correct for
    // strings under 256 bytes.
    return QByteArray(1, '\x06') + char(s.size()) + s;
}

// Encodes a kind byte, then count as four bytes with the lowest first, then payload. Count is
// passed apart from payload so a case can claim a length the payload lacks; count 5 gives 05 00 00
// 00.
QByteArray long32(char kind, const QByteArray& payload, quint32 count)
{
    QByteArray out(1, kind);
    for (int i = 0; i < 4; ++i)
        out += char((count >> (8 * i)) & 0xFF);
    return out + payload;
}

// An empty tip is two bytes, 01 00; the malformed cases below rely on this size when they cut
// images.
QByteArray tip(const QList<QByteArray>& strings)
{
    QByteArray out(1, '\x01');
    for (const QByteArray& s : strings)
        out += s;
    return out + '\0';
}

// A file of `filled` tips with one line each, the rest empty.
QByteArray tipsFile(int filled)
{
    QByteArray out;
    for (int i = 0; i < TipsFile::TipCount; ++i)
        out += i < filled ? tip({shortString("Porada " + QByteArray::number(i + 1))}) : tip({});
    return out;
}

// One tip carries all four value kinds. Kind 0x06 is a short Windows-1250 string. Kind 0x0C has a
// 32-bit byte length (5 for "długi"). Kind 0x12 counts UTF-16 units (2 units in 4 bytes). Kind
// 0x14 counts UTF-8 bytes (g=1, ę=2, ś=2, so 5).
TEST(TipsFile, ReadsAllStringKinds)
{
    QByteArray data = tip({
        shortString("Za\xbf\xf3\xb3\xe6"), // Windows-1250 "Zażółć"
        long32('\x0C', "d\xb3ugi", 5), long32('\x12', QByteArray("\x42\x01\x6f\x00", 4), 2), // UTF-16 "ło"
        long32('\x14', "g\xc4\x99\xc5\x9b", 5),                                              // UTF-8 "gęś"
    });
    // The rest are padded with empty tips so the image holds exactly TipCount tips; a shorter list
    // is refused (see FewerTips).
    for (int i = 1; i < TipsFile::TipCount; ++i)
        data += tip({});
    TipsFile tips;
    QString error;
    ASSERT_TRUE(tips.parse(data, &error)) << error.toStdString();
    ASSERT_EQ(tips.tips().size(), TipsFile::TipCount);
    // tips() keeps the lines of a tip apart, while tipText joins them with newlines.
    EXPECT_EQ(tips.tips()[0], (QStringList{u"Zażółć"_s, u"długi"_s, u"ło"_s, u"gęś"_s}));
    EXPECT_EQ(tips.nonEmptyCount(), 1);
    EXPECT_EQ(tips.tipText(1), u"Zażółć\ndługi\nło\ngęś"_s);
    EXPECT_EQ(tips.tipText(2), u""_s);
    // Tip numbers are one-based: 0 and numbers past TipCount both give empty text rather than
    // failing.
    EXPECT_EQ(tips.tipText(0), u""_s);
    EXPECT_EQ(tips.tipText(401), u""_s);
}

TEST(TipsFile, CountsNonEmptyTips)
{
    TipsFile tips;
    ASSERT_TRUE(tips.parse(tipsFile(37)));
    EXPECT_EQ(tips.nonEmptyCount(), 37);
    EXPECT_EQ(tips.tipText(37), u"Porada 37"_s);
}

// A tip holding one zero-length string still counts as non-empty, so the test is whether a value
// is present, not whether it has text.
TEST(TipsFile, EmptyLineCountsAsText)
{
    QByteArray data = tip({shortString("")});
    for (int i = 1; i < TipsFile::TipCount; ++i)
        data += tip({});
    TipsFile tips;
    ASSERT_TRUE(tips.parse(data));
    EXPECT_EQ(tips.nonEmptyCount(), 1);
}

struct BadCase
{
    const char* name;
    QByteArray data;
};

class TipsFileMalformed : public ::testing::TestWithParam<BadCase>
{
};

// A refused parse must also leave tips() empty, so callers never see part of a file.
TEST_P(TipsFileMalformed, IsReportedNotRead)
{
    TipsFile tips;
    QString error;
    EXPECT_FALSE(tips.parse(GetParam().data, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(tips.tips().isEmpty());
}

// FewerTips drops the final two bytes, which is the last empty tip, so 399 tips remain.
// UnterminatedTip has a string but no closing zero. The two PastEnd short and long cases claim
// more bytes than follow. WideLengthPastEnd claims 0x80000000 units, which at two bytes each is
// more than 32 bits can count. TruncatedLength has only two of the four length bytes. 0x07 is not
// one of the value kinds.
const BadCase kBad[] = {
    {"Empty", QByteArray()},
    {"FewerTips", tipsFile(399).left(tipsFile(399).size() - 2)},
    {"OnlyThreeHundred", tipsFile(400).left(300 * 2)},
    {"MissingListStart", QByteArray("\x02\x00", 2) + tipsFile(400)},
    {"UnterminatedTip", QByteArray("\x01\x06\x03"
                                   "abc",
                                   6)},
    {"ShortStringPastEnd", QByteArray("\x01\x06\x09"
                                      "abc",
                                      6)},
    {"LongLengthPastEnd", QByteArray(1, '\x01') + long32('\x0C', "ab", 0xFFFFFFF0u)},
    {"WideLengthPastEnd", QByteArray(1, '\x01') + long32('\x12', "ab", 0x80000000u)},
    {"TruncatedLength", QByteArray("\x01\x0C\x05\x00", 4)},
    {"UnknownValueKind", QByteArray("\x01\x07\x00", 3)},
};

// Each instance is named from BadCase::name, so the names must stay unique and usable as gtest
// names.
INSTANTIATE_TEST_SUITE_P(Tips, TipsFileMalformed, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TipsFile, CorpusOfMalformedFilesIsRefused)
{
    // VDXLOGIC_CORPUS_DIR is a string literal macro joined to "/tips" at compile time.
    const QDir dir(QStringLiteral(VDXLOGIC_CORPUS_DIR "/tips"));
    const QStringList files = dir.entryList(QDir::Files);
    // An empty listing would let the loop pass without testing anything, for instance if the
    // corpus path were wrong.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        TipsFile tips;
        QString error;
        EXPECT_FALSE(tips.load(dir.filePath(name), &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty()) << name.toStdString();
    }
}

// load reads the file and then parses it; a missing file is refused with a message, just as
// malformed contents are.
TEST(TipsFile, LoadsFromDiskAndReportsMissingFile)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.writeFile(u"porady.dat"_s, tipsFile(3));
    TipsFile tips;
    ASSERT_TRUE(tips.load(path));
    EXPECT_EQ(tips.nonEmptyCount(), 3);
    QString error;
    EXPECT_FALSE(tips.load(dir.filePath(u"brak.dat"_s), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
