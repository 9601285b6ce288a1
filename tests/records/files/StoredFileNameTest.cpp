/*
 * Tables StoredFileName::baseName, which keeps the part after the last slash or backslash. It
 * refuses, with a reason in why, empty names, . and .., a trailing separator, control characters,
 * and names longer than 255 bytes in UTF-8.
 */
#include "files/StoredFileName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::StoredFileName;

namespace {

struct NameCase
{
    QString stored;
    QString written; // empty: refused
};

class StoredFileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(StoredFileNameTest, KeepsOnlyASafeLastPart)
{
    const NameCase& c = GetParam();
    QString why;
    // A refusal gives no value and a reason; an accepted name leaves why empty.
    const std::optional<QString> name = StoredFileName::baseName(c.stored, &why);
    if (c.written.isEmpty()) {
        EXPECT_FALSE(name.has_value()) << name.value_or(QString()).toStdString();
        EXPECT_FALSE(why.isEmpty());
    } else {
        ASSERT_TRUE(name.has_value()) << why.toStdString();
        EXPECT_EQ(*name, c.written);
        EXPECT_TRUE(why.isEmpty());
    }
}

// A name with two leading dots is an ordinary name, and 255 one-byte letters pass while 256 do
// not.
INSTANTIATE_TEST_SUITE_P(
    Names, StoredFileNameTest,
    ::testing::Values(
        NameCase{u"rysunek.pdf"_s, u"rysunek.pdf"_s}, NameCase{u"C:\\dane\\oferta.xls"_s, u"oferta.xls"_s},
        NameCase{u"../../x"_s, u"x"_s}, NameCase{u"..\\..\\x"_s, u"x"_s}, NameCase{u"/etc/x"_s, u"x"_s},
        NameCase{u"a/../../b"_s, u"b"_s}, NameCase{u"zażółć gęślą.txt"_s, u"zażółć gęślą.txt"_s},
        NameCase{u"..plik"_s, u"..plik"_s}, NameCase{QString(), QString()}, NameCase{u"."_s, QString()},
        NameCase{u".."_s, QString()}, NameCase{u"a/.."_s, QString()}, NameCase{u"katalog/"_s, QString()},
        NameCase{u"a\\.."_s, QString()}, NameCase{u"dwa\nwiersze.txt"_s, QString()},
        NameCase{u"tab\t.txt"_s, QString()}, NameCase{u"del\x7f.txt"_s, QString()},
        NameCase{QString(255, u'n'), QString(255, u'n')}, NameCase{QString(256, u'n'), QString()},
        // 150 letters of two UTF-8 bytes each: 300 bytes on disk.
        NameCase{QString(150, u'ą'), QString()}));

} // namespace
