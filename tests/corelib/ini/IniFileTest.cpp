/*
 * Checks the INI reader and writer against the Windows profile-file rules the settings depend on.
 * IniDocument::parse builds a document from text, and its lookups, edits and toText are checked
 * directly. IniFile works on a path: typed reads with defaults are checked, and so are rewrites
 * that must keep unknown lines, key spelling and line ends while moving old encodings to UTF-8.
 * Each test builds its files in its own TempDir, so no test sees another's file. kSample and
 * kOldInstallation are the shared inputs holding duplicates, odd values, quotes and legacy bytes.
 */
#include "ini/IniFile.h"

#include "TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iterator>

using namespace Qt::StringLiterals;
using tv::ini::IniDocument;
using tv::ini::IniFile;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Covers many edge cases in one text: a comment and stray text before any section, padding around
// key and value, hex in $ and 0x forms, junk after digits, a repeated key, a line with no '=', and
// a second section differing only in case.
const char* const kSample = "; station settings\n"
                            "stray text before sections\n"
                            "[Set]\n"
                            "G1 = Grupa, \"A\"; B \n"
                            "fg1=2\n"
                            "z1=1\n"
                            "z2=0\n"
                            "z3=yes\n"
                            "fg2=$1F\n"
                            "fd=0x10\n"
                            "after=-3\n"
                            "bad=12abc\n"
                            "g1=second copy\n"
                            "no equals sign here\n"
                            "\n"
                            "[set]\n"
                            "g2=duplicate section\n"
                            "[sql]\n"
                            "baza=localhost:/srv/tervana/\n";

// One lookup against kSample, where a null expected value means the key must be absent, not empty.
struct ReadCase
{
    const char* section;
    const char* key;
    const char* expected; // nullptr: absent
};

} // namespace

class IniRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniRead, ValueAsWindowsReadsIt)
{
    const IniDocument doc = IniDocument::parse(QString::fromUtf8(kSample));
    const ReadCase& c = GetParam();
    const auto value = doc.value(QString::fromUtf8(c.section), QString::fromUtf8(c.key));
    if (!c.expected) {
        EXPECT_FALSE(value.has_value());
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, QString::fromUtf8(c.expected));
}

// The first g1 wins over "second copy". Its value keeps inner quotes and the semicolon, because no
// outer quote pair surrounds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(ReadCase{"set", "g1", "Grupa, \"A\"; B"}, // raw, trimmed, no lists
                      ReadCase{"SET", "G1", "Grupa, \"A\"; B"}, // names ignore case
                      ReadCase{"set", "fg1", "2"},
                      ReadCase{"set", "g2", nullptr}, // only the first duplicate section counts
                      ReadCase{"sql", "BAZA", "localhost:/srv/tervana/"},
                      ReadCase{"set", "no equals sign here", nullptr}, ReadCase{"nosuch", "g1", nullptr},
                      ReadCase{"set", "missing", nullptr}));

TEST(IniFile, TypedReadsFollowWindowsRules)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, kSample));
    const QString s = u"set"_s;
    // Reads go through the file written from kSample. $1F and 0x10 are hexadecimal 31 and 16, and
    // 12abc gives 12 from its leading digits.
    EXPECT_EQ(ini.readInteger(s, u"fg1"_s, 7), 2);
    EXPECT_EQ(ini.readInteger(s, u"fg2"_s, 7), 31);
    EXPECT_EQ(ini.readInteger(s, u"fd"_s, 7), 16);
    EXPECT_EQ(ini.readInteger(s, u"after"_s, 7), -3);
    EXPECT_EQ(ini.readInteger(s, u"bad"_s, 7), 12); // the leading digits
    EXPECT_EQ(ini.readInteger(s, u"missing"_s, 7), 7);
    EXPECT_TRUE(ini.readBool(s, u"z1"_s, false));
    EXPECT_FALSE(ini.readBool(s, u"z2"_s, true));
    EXPECT_TRUE(ini.readBool(s, u"fg1"_s, false)); // any non-zero number
    // readBool goes through the integer parse: "yes" has no digits, so it reads as 0 and gives
    // false even with a true default.
    EXPECT_FALSE(ini.readBool(s, u"z3"_s, true));  // no digits: 0, whatever the default
    EXPECT_FALSE(ini.readBool(s, u"z3"_s, false));
    EXPECT_EQ(ini.readString(s, u"missing"_s, u"def"_s), u"def"_s);
    // Sections are listed once each, with the spelling of their first header, so the later [set]
    // adds nothing.
    EXPECT_EQ(ini.readSections(), (QStringList{u"Set"_s, u"sql"_s}));
    // readSection finds the section ignoring case and gives the keys in file order with their
    // spelling in the file.
    EXPECT_EQ(ini.readSection(u"SET"_s).first(), u"G1"_s);
}

TEST(IniFile, MissingFileReadsDefaultsAndFirstWriteCreatesIt)
{
    tv::test::TempDir dir;
    IniFile ini(dir.filePath(u"new.ini"_s));
    EXPECT_FALSE(ini.exists());
    // Without a given default, reads on a missing file return 0, an empty string and false.
    EXPECT_EQ(ini.readInteger(u"up"_s, u"combo1"_s), 0);
    EXPECT_EQ(ini.readString(u"fbx1_1"_s, u"fraza"_s), QString());
    EXPECT_FALSE(ini.readBool(u"set"_s, u"als"_s));
    EXPECT_FALSE(ini.exists()); // reading never creates it

    ASSERT_TRUE(ini.writeBool(u"set"_s, u"als"_s, true));
    ASSERT_TRUE(ini.writeInteger(u"up"_s, u"combo1"_s, 3));
    ASSERT_TRUE(ini.writeFloat(u"up"_s, u"w"_s, 2.5));
    // Writes create the file and append new sections in call order. They use LF line ends, write
    // true as 1 and write 2.5 as 2.5.
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[set]\nals=1\n[up]\ncombo1=3\nw=2.5\n"));
    EXPECT_EQ(ini.readFloat(u"UP"_s, u"W"_s), 2.5);
}

TEST(IniFile, WriteInAMissingFolderFails)
{
    tv::test::TempDir dir;
    IniFile ini(dir.filePath(u"nofolder/x.ini"_s));
    // The missing folder is not created. The write returns false and leaves a message in
    // errorString.
    EXPECT_FALSE(ini.writeString(u"a"_s, u"b"_s, u"c"_s));
    EXPECT_FALSE(ini.errorString().isEmpty());
}

TEST(IniFile, RewriteKeepsUnknownLinesAndSpelling)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, kSample));
    // Section and key match ignoring case. The G1 line is replaced with its own key spelling but
    // without the blanks around '='.
    ASSERT_TRUE(ini.writeString(u"SET"_s, u"g1"_s, u"nowa, wartość"_s));
    ASSERT_TRUE(ini.writeString(u"set"_s, u"d"_s, u"Dział 2"_s));
    // A section not yet in the file is appended at its end.
    ASSERT_TRUE(ini.writeString(u"EurekaSets"_s, u"x"_s, u"1"_s));

    QByteArray expected(kSample);
    expected.replace("G1 = Grupa, \"A\"; B \n", QString(u"G1=nowa, wartość\n"_s).toUtf8());
    // A new key goes after the section's last non-blank line.
    expected.replace("no equals sign here\n\n", "no equals sign here\nd=Dział 2\n\n");
    expected.append("[EurekaSets]\nx=1\n");
    // The whole file is compared as text, so any change to an untouched line fails here.
    EXPECT_EQ(QString::fromUtf8(readAll(ini.fileName())), QString::fromUtf8(expected));
    EXPECT_EQ(ini.readString(u"set"_s, u"g1"_s), u"nowa, wartość"_s);
}

TEST(IniFile, DeleteKeyAndEraseSection)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, "[a]\nx=1\ny=2\n[b]\nz=3\n"));
    // deleteKey removes one key line, and eraseSection removes the header together with its keys.
    ASSERT_TRUE(ini.deleteKey(u"A"_s, u"X"_s));
    ASSERT_TRUE(ini.eraseSection(u"B"_s));
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[a]\ny=2\n"));
    EXPECT_TRUE(ini.deleteKey(u"a"_s, u"missing"_s)); // nothing to do is not a failure
    EXPECT_TRUE(ini.valueExists(u"a"_s, u"y"_s));
    EXPECT_FALSE(ini.sectionExists(u"b"_s));
}

// Each write would produce text that reads back as something else: a line break splits the line,
// '=' in a key moves the split, ']' ends a header early, and an empty name makes no usable header.
TEST(IniFile, RefusesTextThatWouldBreakTheFile)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, "[a]\nx=1\n"));
    EXPECT_FALSE(ini.writeString(u"a"_s, u"x"_s, u"two\nlines"_s));
    EXPECT_FALSE(ini.writeString(u"a"_s, u"k=v"_s, u"1"_s));
    EXPECT_FALSE(ini.writeString(u"a]"_s, u"k"_s, u"1"_s));
    EXPECT_FALSE(ini.writeString(u""_s, u"k"_s, u"1"_s));
    // All four refusals leave the file byte for byte as it was.
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[a]\nx=1\n"));
}

TEST(IniFile, ReadsTheOldWindowsLayout)
{
    tv::test::TempDir dir;
    // Windows-1250 bytes, CRLF line ends: "Dział" and "ŻÓŁTY".
    const QByteArray old(
        "[set]\r\nd=Dzia\xB3\r\ng1=\xAF\xD3\xA3TY\r\n[sql]\r\nbaza=192.168.1.5:C:\\bazy\\\r\n");
    IniFile ini(dir.writeFile(u"old.ini"_s, old));
    EXPECT_EQ(ini.readString(u"set"_s, u"d"_s), u"Dział"_s);
    EXPECT_EQ(ini.readString(u"set"_s, u"g1"_s), u"ŻÓŁTY"_s);
    // Backslashes are kept as written, so a trailing backslash in a path survives.
    EXPECT_EQ(ini.readString(u"sql"_s, u"baza"_s), u"192.168.1.5:C:\\bazy\\"_s);

    // Rewritten as UTF-8 with its CRLF line ends kept.
    ASSERT_TRUE(ini.writeInteger(u"set"_s, u"fd"_s, 1));
    // The new key goes after g1, the last line of [set], and takes the file's CRLF. The old bytes
    // come out as UTF-8.
    EXPECT_EQ(readAll(ini.fileName()),
              QString(u"[set]\r\nd=Dział\r\ng1=ŻÓŁTY\r\nfd=1\r\n[sql]\r\nbaza=192.168.1.5:C:\\bazy\\\r\n"_s)
                  .toUtf8());
}

TEST(IniFile, Utf8WithBom)
{
    tv::test::TempDir dir;
    // The UTF-8 byte-order mark is skipped, so the header is still found and ł is read from its
    // two UTF-8 bytes.
    IniFile ini(dir.writeFile(u"bom.ini"_s, "\xEF\xBB\xBF[set]\nd=Dzia\xC5\x82\n"));
    EXPECT_EQ(ini.readString(u"set"_s, u"d"_s), u"Dział"_s);
}

TEST(IniFile, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    tv::test::TempDir dir;
    IniFile program(dir.filePath(u"shared.ini"_s));
    IniFile library(dir.filePath(u"shared.ini"_s));
    ASSERT_TRUE(program.writeString(u"set"_s, u"g1"_s, u"A"_s));
    ASSERT_TRUE(library.writeString(u"EurekaSets"_s, u"mail"_s, u"1"_s));
    // A write through one object is seen by a read through the other, in both directions.
    EXPECT_EQ(library.readString(u"set"_s, u"g1"_s), u"A"_s);
    EXPECT_EQ(program.readString(u"eurekasets"_s, u"MAIL"_s), u"1"_s);
}

TEST(IniFile, NothingIsWrittenOverWhatCannotBeRead)
{
    tv::test::TempDir dir;
    // A folder where the file should be: reads give defaults, writes fail.
    const QString path = dir.filePath(u"folder.ini"_s);
    // Writing a file inside folder.ini makes that path a directory.
    dir.writeFile(u"folder.ini/inside.txt"_s, "x");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(u"a"_s, u"b"_s, 4), 4);
    EXPECT_FALSE(ini.writeString(u"a"_s, u"b"_s, u"c"_s));
    // deleteKey fails here, unlike on a readable file that lacks the key, where it succeeds.
    EXPECT_FALSE(ini.deleteKey(u"a"_s, u"b"_s));
    EXPECT_FALSE(ini.errorString().isEmpty());
    // The directory and its content are left as they were.
    EXPECT_EQ(readAll(path + u"/inside.txt"_s), QByteArray("x"));
}

// A file over the limit reads as defaults and is never rewritten: the one
// new line would replace everything it could not see.
TEST(IniFile, OversizedFileIsNeitherReadNorRewritten)
{
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"duzy.ini"_s, "[a]\nb=1\n");
    QFile file(path);
    // QFile::resize pads with zero bytes, so the original text stays at the start and the file is
    // one byte over the limit.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(IniFile::MaxFileSize + 1));
    file.close();
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(u"a"_s, u"b"_s, 7), 7);
    EXPECT_FALSE(ini.writeString(u"a"_s, u"c"_s, u"2"_s));
    EXPECT_TRUE(ini.errorString().contains(u"jest za duży"_s)) << ini.errorString().toStdString();
    // The unchanged size and start show the refused write did not touch the file.
    EXPECT_EQ(QFileInfo(path).size(), IniFile::MaxFileSize + 1);
    EXPECT_TRUE(readAll(path).startsWith("[a]\nb=1\n"));
}

namespace {

// One INI file under test in a temporary folder.
struct FileUnderTest
{
    // dir is declared before ini, so the folder exists when ini's path is made and is removed only
    // after ini is destroyed.
    tv::test::TempDir dir;
    IniFile ini;
    // Writes the given bytes as t.ini and points ini at that file.
    explicit FileUnderTest(const QByteArray& content) : ini(dir.writeFile(u"t.ini"_s, content)) {}
    QByteArray bytes() const { return readAll(ini.fileName()); }
};

// Written by an older installation: Windows-1250, CRLF, a padded section
// header, values in both kinds of quotes and a line with no key name.
const QByteArray kOldInstallation = "; Ustawienia stanowiska\r\n"
                                    "[ set ]\r\n"
                                    "g1=\"  Grupa A  \"\r\n"
                                    "g2='Dzia\xB3 \"B\"'\r\n"
                                    "d=\"\xAF\xF3\xB3ty'\r\n"
                                    "fg1=2\r\n"
                                    "fg2=12abc\r\n"
                                    "fd=B\r\n"
                                    "z1=\"\"\r\n"
                                    "after= -3\r\n"
                                    "=bez klucza\r\n"
                                    "[sql]\r\n"
                                    "baza='192.168.1.5:C:\\bazy\\'\r\n";

} // namespace

TEST(IniFile, OldInstallationReadsAsWindowsReadsIt)
{
    FileUnderTest f(kOldInstallation);
    // Every lookup passes the default "brak   ", so the two missing cases show that a returned
    // default loses its trailing blanks.
    const struct
    {
        const char16_t* section;
        const char16_t* key;
        const char16_t* expected; // read with the default "brak   "
    } strings[] = {
        {u"set", u"g1", u"  Grupa A  "}, // quotes go, the blanks inside stay
        {u" SET ", u"G1 ", u"  Grupa A  "},
        {u"set", u"g2", u"Dział \"B\""},
        {u"set", u"d", u"\"Żółty'"}, // quotes that do not match stay
        {u"set", u"z1", u""},
        {u"set", u"", u"bez klucza"},
        {u"sql", u"baza", u"192.168.1.5:C:\\bazy\\"},
        {u"set", u"missing", u"brak"},
        {u"nosuch", u"g1", u"brak"},
    };
    for (const auto& c : strings) {
        SCOPED_TRACE(QString::fromUtf16(c.section).toStdString() + "/" +
                     QString::fromUtf16(c.key).toStdString());
        // The padded " SET " and "G1 " find the entry, so names are matched after trimming and
        // ignoring case.
        EXPECT_EQ(f.ini.readString(QString::fromUtf16(c.section), QString::fromUtf16(c.key), u"brak   "_s),
                  QString::fromUtf16(c.expected));
    }
    // fd=B exists but has no digits, so it gives 0. z1 is empty quotes, so it gives the default 7.
    // The quoted g1 starts with blanks and then a letter, so it gives 0. " -3" is trimmed first.
    const struct
    {
        const char16_t* key;
        int expected; // read with the default 7
    } integers[] = {{u"fg1", 2},    {u"fg2", 12}, {u"fd", 0}, {u"z1", 7},
                    {u"after", -3}, {u"g1", 0},   {u"no", 7}};
    for (const auto& c : integers)
        EXPECT_EQ(f.ini.readInteger(u"set"_s, QString::fromUtf16(c.key), 7), c.expected)
            << QString::fromUtf16(c.key).toStdString();
    // The padded header [ set ] is listed trimmed.
    EXPECT_EQ(f.ini.readSections(), (QStringList{u"set"_s, u"sql"_s}));

    // A write finds the padded header and changes only its own line; the
    // rest keeps its quotes and CRLF, now in UTF-8.
    ASSERT_TRUE(f.ini.writeInteger(u" set "_s, u"fd"_s, 1));
    // decode gives the text of the old bytes. The expected file is that text in UTF-8 with only
    // the fd line changed, its quotes and CRLF kept.
    const QByteArray expected = IniFile::decode(kOldInstallation).toUtf8().replace("fd=B\r\n", "fd=1\r\n");
    EXPECT_EQ(f.bytes(), expected);
    EXPECT_EQ(f.ini.readString(u"set"_s, u"g2"_s), u"Dział \"B\""_s);
}

TEST(IniFile, PaddedSectionNameDoesNotLoseASetting)
{
    FileUnderTest f("[ set ]\ng1=A\n");
    // Padded names on write find the existing [ set ] section instead of adding a second [set].
    ASSERT_TRUE(f.ini.writeString(u" set "_s, u"g1"_s, u"B"_s));
    ASSERT_TRUE(f.ini.writeString(u"set"_s, u" g2 "_s, u"C"_s));
    // The key " g2 " is written trimmed and placed after g1, the section's last line.
    EXPECT_EQ(f.bytes(), QByteArray("[ set ]\ng1=B\ng2=C\n"));
    EXPECT_EQ(f.ini.readString(u"set"_s, u"g1"_s), u"B"_s);
    EXPECT_EQ(f.ini.readString(u"SET"_s, u"g2"_s), u"C"_s);
    EXPECT_EQ(f.ini.readSections(), QStringList{u"set"_s});
}

// Outer blanks are trimmed first. Then one pair of the same quote character at both ends is
// removed, and anything else stays as written, including a trailing ;comment.
TEST(IniDocument, QuotesAroundAValue)
{
    const struct
    {
        const char16_t* line; // as it stands in the file after "k="
        const char16_t* read;
    } cases[] = {
        {u"\"x\"", u"x"},
        {u"'x'", u"x"},
        {u"\"  x  \"", u"  x  "},
        {u"'  x  '", u"  x  "},
        {u"   \"x\"   ", u"x"}, // blanks outside the quotes are trimmed first
        {u"\"\"", u""},
        {u"''", u""},
        {u"\"", u"\""},
        {u"'", u"'"},
        {u"\"x'", u"\"x'"},
        {u"'x\"", u"'x\""},
        {u"x\"", u"x\""},
        {u"\"x", u"\"x"},
        {u"\"a\"b\"", u"a\"b"}, // only the outer pair
        {u"\"\"x\"\"", u"\"x\""},
        {u"\"x\" ;uwaga", u"\"x\" ;uwaga"}, // no comments after a value
        {u"Grupa \"A\"", u"Grupa \"A\""},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        const IniDocument doc = IniDocument::parse(u"[a]\nk="_s + line + u"\n"_s);
        EXPECT_EQ(doc.value(u"a"_s, u"k"_s), QString::fromUtf16(c.read)) << line.toStdString();
        // entries applies the same quote rule as value, so both return the unquoted text.
        EXPECT_EQ(doc.entries(u"a"_s).value(0).second, QString::fromUtf16(c.read)) << line.toStdString();
    }
}

// A value is quoted only when reading it raw would change it. Blanks at an end would be trimmed
// and an outer quote pair would be stripped; inner or unmatched quotes stay raw. Every value must
// also read back unchanged.
TEST(IniFile, WriteQuotesOnlyWhatWouldNotReadBack)
{
    const struct
    {
        const char16_t* value;
        const char* line;
    } cases[] = {
        {u"Dział 2", "k=Dział 2"}, {u"", "k="},         {u"a \"b\" c", "k=a \"b\" c"}, {u"\"x", "k=\"x"},
        {u"  x  ", "k=\"  x  \""}, {u"x ", "k=\"x \""}, {u"\"x\"", "k=\"\"x\"\""},     {u"'x'", "k=\"'x'\""},
    };
    for (const auto& c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(value.toStdString());
        // Each case starts from an empty file, so the result is exactly one header and one key
        // line.
        FileUnderTest f("");
        ASSERT_TRUE(f.ini.writeString(u"a"_s, u"k"_s, value));
        EXPECT_EQ(f.bytes(), QByteArray("[a]\n") + c.line + "\n");
        EXPECT_EQ(f.ini.readString(u"a"_s, u"k"_s), value);
    }
}

// A returned default loses trailing blanks but keeps leading ones. A found value is trimmed at
// both ends, so "  v  " reads as v.
TEST(IniFile, DefaultLosesTrailingBlanks)
{
    FileUnderTest f("[a]\nk=  v  \n");
    const struct
    {
        const char16_t* key;
        const char16_t* defaultValue;
        const char16_t* expected;
    } cases[] = {
        {u"none", u"abc  ", u"abc"}, {u"none", u"  abc", u"  abc"}, {u"none", u"a b ", u"a b"},
        {u"none", u"   ", u""},      {u"none", u"", u""},           {u"k", u"abc  ", u"v"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.ini.readString(u"a"_s, QString::fromUtf16(c.key), QString::fromUtf16(c.defaultValue)),
                  QString::fromUtf16(c.expected))
            << "default '" << QString::fromUtf16(c.defaultValue).toStdString() << "'";
    }
}

// The parse takes an optional sign and leading decimal digits, or hex after 0x, 0X or $, and stops
// at the first other character. Text with no digits gives 0. Only an empty value, even empty
// quotes, gives the default.
TEST(IniFile, IntegerReadTakesTheLeadingNumber)
{
    const struct
    {
        const char* text;
        int expected; // read with the default 7
    } cases[] = {
        {"42", 42},
        {"42A", 42},
        {"B", 0},
        {"12.7", 12},
        {"1 000", 1},
        {"007", 7},
        {"-3", -3},
        {"+5", 5},
        {"-", 0},
        {"-x1", 0},
        {"\" 8\"", 8},
        {"'9'", 9},
        {"0x1F", 31},
        {"0X1fg", 31},
        {"0x", 0},
        {"$1F", 31},
        {"2147483647", 2147483647},
        {"", 7},
        {"\"\"", 7},
    };
    QByteArray text = "[n]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        text += "k" + QByteArray::number(qulonglong(i)) + "=" + cases[i].text + "\n";
    FileUnderTest f(text);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(f.ini.readInteger(u"n"_s, u"k"_s + QString::number(i), 7), cases[i].expected)
            << cases[i].text;
    EXPECT_EQ(f.ini.readInteger(u"n"_s, u"missing"_s, 7), 7);
    EXPECT_TRUE(f.ini.readBool(u"n"_s, u"k1"_s, false)); // 42A
    EXPECT_FALSE(f.ini.readBool(u"n"_s, u"k2"_s, true)); // B
    // An empty value gives readBool its default too, as readInteger does.
    EXPECT_TRUE(f.ini.readBool(u"n"_s, u"k17"_s, true)); // empty: the default
}

TEST(IniFile, CrOnlyLineEnds)
{
    // CR alone ends each line, with a blank line between the two sections.
    FileUnderTest f("; stacja\r[set]\rg1=A\rg2=\"B \"\r\r[up]\rcombo1=3\r");
    EXPECT_EQ(f.ini.readString(u"set"_s, u"g1"_s), u"A"_s);
    EXPECT_EQ(f.ini.readString(u"set"_s, u"g2"_s), u"B "_s);
    EXPECT_EQ(f.ini.readInteger(u"up"_s, u"combo1"_s), 3);
    EXPECT_EQ(f.ini.readSections(), (QStringList{u"set"_s, u"up"_s}));
    EXPECT_EQ(f.ini.readSection(u"set"_s), (QStringList{u"g1"_s, u"g2"_s}));
    // Rewritten with its own line ends.
    ASSERT_TRUE(f.ini.writeString(u"set"_s, u"d"_s, u"X"_s));
    // The new key goes after g2 and before the blank line, ended with CR like the rest.
    EXPECT_EQ(f.bytes(), QByteArray("; stacja\r[set]\rg1=A\rg2=\"B \"\rd=X\r\r[up]\rcombo1=3\r"));
    // Mixed line ends: every one of them ends a line.
    const IniDocument mixed = IniDocument::parse(u"[a]\r\nx=1\ry=2\nz=3"_s);
    EXPECT_EQ(mixed.keys(u"a"_s), (QStringList{u"x"_s, u"y"_s, u"z"_s}));
    // The text mixes CRLF, CR and LF, and toText would use the reported CrLf.
    EXPECT_EQ(mixed.lineEnd(), IniDocument::LineEnd::CrLf);
}

TEST(IniDocument, LineWithoutKeyNameIsTheEmptyKey)
{
    // A line whose text before '=' is empty or only blanks belongs to the empty key.
    IniDocument doc = IniDocument::parse(u"[a]\n=stara\n  = druga  \n[b]\n=\n"_s);
    EXPECT_EQ(doc.value(u"a"_s, u""_s), u"stara"_s); // the first of duplicates
    // Key names are trimmed, so " " finds the empty key of [b].
    EXPECT_EQ(doc.value(u"b"_s, u" "_s), u""_s);
    // keys lists the empty key once, although [a] has two such lines.
    EXPECT_EQ(doc.keys(u"a"_s), QStringList{QString()});
    ASSERT_TRUE(doc.setValue(u"a"_s, u""_s, u"nowa"_s));
    // setValue rewrites only the first of the duplicate lines and leaves the padded second one as
    // written.
    EXPECT_EQ(doc.toText(), u"[a]\n=nowa\n  = druga  \n[b]\n=\n"_s);
    ASSERT_TRUE(doc.removeKey(u"b"_s, u""_s));
    EXPECT_FALSE(doc.value(u"b"_s, u""_s).has_value());
}

// removeSection drops the header and every line up to the next section, including comments among
// the keys and trailing blanks. A run of comment lines directly before the next header stays with
// that header. Lines before the removed header stay too.
TEST(IniDocument, RemovedSectionLeavesTheNextSectionsComments)
{
    const struct
    {
        const char* name;
        const char16_t* before;
        const char16_t* section;
        const char16_t* after;
    } cases[] = {
        {"comment before the next section", u"[a]\nx=1\n; o sekcji b\n[b]\nz=3\n", u"a",
         u"; o sekcji b\n[b]\nz=3\n"},
        {"comments among the keys go", u"[z]\nk=1\n\n[A]\nx=1\n; w a\ny=2\n\n; o b\n; i jeszcze\n[b]\nz=3\n",
         u" a ", u"[z]\nk=1\n\n; o b\n; i jeszcze\n[b]\nz=3\n"},
        {"blank lines only", u"[a]\nx=1\n\n[b]\n", u"a", u"[b]\n"},
        {"no keys", u"[a]\n; o b\n[b]\n", u"a", u"; o b\n[b]\n"},
        {"last section", u"[a]\nx=1\n[b]\nz=3\n; koniec\n", u"b", u"[a]\nx=1\n"},
        {"only section", u"; plik\n[a]\nx=1\n", u"a", u"; plik\n"},
    };
    for (const auto& c : cases) {
        IniDocument doc = IniDocument::parse(QString::fromUtf16(c.before));
        // " a " removes [A], so the name is matched after trimming and ignoring case.
        EXPECT_TRUE(doc.removeSection(QString::fromUtf16(c.section))) << c.name;
        EXPECT_EQ(doc.toText(), QString::fromUtf16(c.after)) << c.name;
    }
}
