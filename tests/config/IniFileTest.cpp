/*
 * Tests the INI layer: IniDocument parses text into case-insensitive sections and keys, and
 * IniFile reads typed values from a file and rewrites it in place. The shared sample holds a
 * comment, text before any section, spacing around a value, and duplicate keys and sections in
 * differing case. It also holds hex numbers, a malformed number and a line without an equals sign.
 * The tests cover lookups, typed reads with their defaults, creating a file on the first write,
 * and failures on a missing folder or an unreadable path. They also cover edits that keep every
 * other line, deletion, refused text, legacy-encoded files with CRLF ends, a byte order mark and
 * two objects sharing one file.
 */
#include "ini/IniFile.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::ini::IniDocument;
using tv::ini::IniFile;

namespace {

// Returns empty bytes when the file cannot be opened, so a comparison against it fails instead of
// stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both the parser cases and the file tests read this text, and the rewrite test edits exact lines
// of it, so changing a line here changes that test's expected output.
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
    // Every case parses the sample afresh; a null expected value means the lookup must report no
    // value at all.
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

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(ReadCase{"set", "g1", "Grupa, \"A\"; B"}, // raw, trimmed, no quoting or lists
                      ReadCase{"SET", "G1", "Grupa, \"A\"; B"}, // names ignore case
                      ReadCase{"set", "fg1", "2"},
                      ReadCase{"set", "g2", nullptr}, // only the first duplicate section counts
                      ReadCase{"sql", "BAZA", "localhost:/srv/tervana/"},
                      ReadCase{"set", "no equals sign here", nullptr}, ReadCase{"nosuch", "g1", nullptr},
                      ReadCase{"set", "missing", nullptr}));

TEST(IniFile, TypedReadsFollowDelphiRules)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, kSample));
    const QString s = u"set"_s;
    EXPECT_EQ(ini.readInteger(s, u"fg1"_s, 7), 2);
    // fg2 is written $1F and fd 0x10, and both read as hex, giving 31 and 16; bad=12abc is not a
    // whole number, so the default 7 comes back, just as it does for a missing key.
    EXPECT_EQ(ini.readInteger(s, u"fg2"_s, 7), 31);
    EXPECT_EQ(ini.readInteger(s, u"fd"_s, 7), 16);
    EXPECT_EQ(ini.readInteger(s, u"after"_s, 7), -3);
    EXPECT_EQ(ini.readInteger(s, u"bad"_s, 7), 7);
    EXPECT_EQ(ini.readInteger(s, u"missing"_s, 7), 7);
    // readBool takes any number other than zero as true; z3=yes is not a number, so each read of
    // it returns its own default.
    EXPECT_TRUE(ini.readBool(s, u"z1"_s, false));
    EXPECT_FALSE(ini.readBool(s, u"z2"_s, true));
    EXPECT_TRUE(ini.readBool(s, u"fg1"_s, false)); // any non-zero number
    EXPECT_TRUE(ini.readBool(s, u"z3"_s, true));   // not a number: the default
    EXPECT_FALSE(ini.readBool(s, u"z3"_s, false));
    EXPECT_EQ(ini.readString(s, u"missing"_s, u"def"_s), u"def"_s);
    // Sections keep the spelling of their first appearance, Set, and the duplicate [set] is not
    // listed again; readSection lists keys as spelled in the file.
    EXPECT_EQ(ini.readSections(), (QStringList{u"Set"_s, u"sql"_s}));
    EXPECT_EQ(ini.readSection(u"SET"_s).first(), u"G1"_s);
}

TEST(IniFile, MissingFileReadsDefaultsAndFirstWriteCreatesIt)
{
    tv::test::TempDir dir;
    IniFile ini(dir.filePath(u"new.ini"_s));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readInteger(u"up"_s, u"combo1"_s), 0);
    EXPECT_EQ(ini.readString(u"fbx1_1"_s, u"fraza"_s), QString());
    EXPECT_FALSE(ini.readBool(u"set"_s, u"als"_s));
    EXPECT_FALSE(ini.exists()); // reading never creates it

    ASSERT_TRUE(ini.writeBool(u"set"_s, u"als"_s, true));
    ASSERT_TRUE(ini.writeInteger(u"up"_s, u"combo1"_s, 3));
    ASSERT_TRUE(ini.writeFloat(u"up"_s, u"w"_s, 2.5));
    // The first write creates the file with LF line ends, sections appear in the order they were
    // first written, and 2.5 is written as is.
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[set]\nals=1\n[up]\ncombo1=3\nw=2.5\n"));
    // The read-back uses different case for both the section and the key.
    EXPECT_EQ(ini.readFloat(u"UP"_s, u"W"_s), 2.5);
}

TEST(IniFile, WriteInAMissingFolderFails)
{
    tv::test::TempDir dir;
    IniFile ini(dir.filePath(u"nofolder/x.ini"_s));
    // A folder that does not exist makes the write fail and leaves an error message.
    EXPECT_FALSE(ini.writeString(u"a"_s, u"b"_s, u"c"_s));
    EXPECT_FALSE(ini.errorString().isEmpty());
}

TEST(IniFile, RewriteKeepsUnknownLinesAndSpelling)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, kSample));
    // Writing through a differently cased section name replaces G1's whole line with key=value and
    // no spaces, keeping the file's spelling G1; a section not yet in the file is appended at the
    // end.
    ASSERT_TRUE(ini.writeString(u"SET"_s, u"g1"_s, u"nowa, wartość"_s));
    ASSERT_TRUE(ini.writeString(u"set"_s, u"d"_s, u"Dział 2"_s));
    ASSERT_TRUE(ini.writeString(u"EurekaSets"_s, u"x"_s, u"1"_s));

    QByteArray expected(kSample);
    expected.replace("G1 = Grupa, \"A\"; B \n", QString(u"G1=nowa, wartość\n"_s).toUtf8());
    // A new key goes after the section's last non-blank line.
    expected.replace("no equals sign here\n\n", "no equals sign here\nd=Dział 2\n\n");
    expected.append("[EurekaSets]\nx=1\n");
    EXPECT_EQ(QString::fromUtf8(readAll(ini.fileName())), QString::fromUtf8(expected));
    EXPECT_EQ(ini.readString(u"set"_s, u"g1"_s), u"nowa, wartość"_s);
}

TEST(IniFile, DeleteKeyAndEraseSection)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, "[a]\nx=1\ny=2\n[b]\nz=3\n"));
    // Key and section names match regardless of case; erasing [b] removes its header and its keys.
    ASSERT_TRUE(ini.deleteKey(u"A"_s, u"X"_s));
    ASSERT_TRUE(ini.eraseSection(u"B"_s));
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[a]\ny=2\n"));
    EXPECT_TRUE(ini.deleteKey(u"a"_s, u"missing"_s)); // nothing to do is not a failure
    EXPECT_TRUE(ini.valueExists(u"a"_s, u"y"_s));
    EXPECT_FALSE(ini.sectionExists(u"b"_s));
}

TEST(IniFile, RefusesTextThatWouldBreakTheFile)
{
    tv::test::TempDir dir;
    IniFile ini(dir.writeFile(u"a.ini"_s, "[a]\nx=1\n"));
    // A value with a line break, a key containing '=', a section containing ']' and an empty
    // section name are each refused, and the file keeps its original bytes.
    EXPECT_FALSE(ini.writeString(u"a"_s, u"x"_s, u"two\nlines"_s));
    EXPECT_FALSE(ini.writeString(u"a"_s, u"k=v"_s, u"1"_s));
    EXPECT_FALSE(ini.writeString(u"a]"_s, u"k"_s, u"1"_s));
    EXPECT_FALSE(ini.writeString(u""_s, u"k"_s, u"1"_s));
    EXPECT_EQ(readAll(ini.fileName()), QByteArray("[a]\nx=1\n"));
}

TEST(IniFile, ReadsTheOldWindowsLayout)
{
    tv::test::TempDir dir;
    // Windows-1250 bytes, CRLF line ends: "Dział" and "ŻÓŁTY".
    const QByteArray old(
        "[set]\r\nd=Dzia\xB3\r\ng1=\xAF\xD3\xA3TY\r\n[sql]\r\nbaza=192.168.1.5:C:\\bazy\\\r\n");
    // Reading decodes the legacy bytes to the text named in the comment above, and the backslash
    // path comes back unchanged.
    IniFile ini(dir.writeFile(u"old.ini"_s, old));
    EXPECT_EQ(ini.readString(u"set"_s, u"d"_s), u"Dział"_s);
    EXPECT_EQ(ini.readString(u"set"_s, u"g1"_s), u"ŻÓŁTY"_s);
    EXPECT_EQ(ini.readString(u"sql"_s, u"baza"_s), u"192.168.1.5:C:\\bazy\\"_s);

    // Rewritten as UTF-8 with its CRLF line ends kept.
    ASSERT_TRUE(ini.writeInteger(u"set"_s, u"fd"_s, 1));
    // The new key fd lands after the last line of [set], before [sql], and gets a CRLF end like
    // the rest of the file.
    EXPECT_EQ(readAll(ini.fileName()),
              QString(u"[set]\r\nd=Dział\r\ng1=ŻÓŁTY\r\nfd=1\r\n[sql]\r\nbaza=192.168.1.5:C:\\bazy\\\r\n"_s)
                  .toUtf8());
}

TEST(IniFile, Utf8WithBom)
{
    tv::test::TempDir dir;
    // The byte order mark is dropped before parsing, so [set] is still found as the first section.
    IniFile ini(dir.writeFile(u"bom.ini"_s, "\xEF\xBB\xBF[set]\nd=Dzia\xC5\x82\n"));
    EXPECT_EQ(ini.readString(u"set"_s, u"d"_s), u"Dział"_s);
}

TEST(IniFile, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    tv::test::TempDir dir;
    IniFile program(dir.filePath(u"shared.ini"_s));
    IniFile library(dir.filePath(u"shared.ini"_s));
    ASSERT_TRUE(program.writeString(u"set"_s, u"g1"_s, u"A"_s));
    // The second write, through another object, keeps the first object's key, and each object then
    // reads the other's value, so neither works from a stale copy of the file.
    ASSERT_TRUE(library.writeString(u"EurekaSets"_s, u"mail"_s, u"1"_s));
    EXPECT_EQ(library.readString(u"set"_s, u"g1"_s), u"A"_s);
    EXPECT_EQ(program.readString(u"eurekasets"_s, u"MAIL"_s), u"1"_s);
}

TEST(IniFile, NothingIsWrittenOverWhatCannotBeRead)
{
    tv::test::TempDir dir;
    // A folder where the file should be: reads give defaults, writes fail.
    const QString path = dir.filePath(u"folder.ini"_s);
    // writeFile makes folder.ini a folder holding one file, so the INI path exists but cannot be
    // read as a file.
    dir.writeFile(u"folder.ini/inside.txt"_s, "x");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger(u"a"_s, u"b"_s, 4), 4);
    EXPECT_FALSE(ini.writeString(u"a"_s, u"b"_s, u"c"_s));
    EXPECT_FALSE(ini.deleteKey(u"a"_s, u"b"_s));
    EXPECT_FALSE(ini.errorString().isEmpty());
    // The failed writes and the failed delete leave the folder's content untouched.
    EXPECT_EQ(readAll(path + u"/inside.txt"_s), QByteArray("x"));
}
