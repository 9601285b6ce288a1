/*
 * Tests the text report written when a database connection fails. The report has a header with
 * date, application path and database, then a 43-dash rule around the error text, then the ini
 * label followed by the ini file's lines. splitLines breaks multi-line text on CR, LF and CRLF,
 * and its cases fix how trailing breaks and empty lines are counted.
 */
#include "logic/DbErrorReport.h"

#include <gtest/gtest.h>

using tv::vdx::DbErrorReport;
using namespace Qt::StringLiterals;

namespace {

TEST(DbErrorReport, TwoLineErrorWithEmptyIniHasTenLines)
{
    DbErrorReport report;
    report.date = QDate(2006, 3, 31);
    report.applicationPath = u"/opt/tervana/tervana"_s;
    report.database = u"localhost:/srv/tervana/tvk5.fdb"_s;
    report.errorText = u"Unable to complete network request\nConnection refused"_s;
    report.iniLabel = u"Nie znaleziono pliku ini"_s;
    const QStringList lines = report.lines();
    const QString rule(43, u'-');
    // There are ten lines: three header lines, rule, heading, rule, the two error lines, rule, and
    // the ini label. An empty iniText adds nothing after the label.
    const QStringList expected = {
        u"Raport o błędnym połączeniu wygenerowany 2006-03-31"_s,
        u"Aplikacja: /opt/tervana/tervana"_s,
        u"Aplikacja usiłowała podłączyć się do bazy localhost:/srv/tervana/tvk5.fdb"_s,
        rule,
        u"Kod błędu:"_s,
        rule,
        u"Unable to complete network request"_s,
        u"Connection refused"_s,
        rule,
        u"plik ini: Nie znaleziono pliku ini"_s,
    };
    EXPECT_EQ(lines, expected);
}

TEST(DbErrorReport, IniTextFollowsItsLabel)
{
    DbErrorReport report;
    report.date = QDate(2024, 1, 2);
    report.errorText = u"x"_s;
    report.iniLabel = u"/home/a/serwer.ini"_s;
    report.iniText = u"[Serwer]\r\nServerPath=localhost:/srv/\r\n"_s;
    const QStringList lines = report.lines();
    // Eleven lines, counted as 3 header, rule, heading, rule, one error line, rule, label, and two
    // ini lines. The trailing CRLF of iniText adds no empty twelfth line.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], u"x"_s);
    EXPECT_EQ(lines[7], u"-------------------------------------------"_s);
    EXPECT_EQ(lines[8], u"plik ini: /home/a/serwer.ini"_s);
    EXPECT_EQ(lines[9], u"[Serwer]"_s);
    EXPECT_EQ(lines[10], u"ServerPath=localhost:/srv/"_s);
}

TEST(DbErrorReport, SplitLinesLikeATextList)
{
    // A trailing break ends the last line without opening a new one, so "a\n" is one line and "\n"
    // alone is one empty line. A lone CR also breaks a line, and empty text gives no lines.
    const struct
    {
        const char16_t* text;
        QStringList lines;
    } cases[] = {
        {u"", {}},
        {u"a", {u"a"_s}},
        {u"a\n", {u"a"_s}},
        {u"a\r\nb", {u"a"_s, u"b"_s}},
        {u"a\rb\n\nc", {u"a"_s, u"b"_s, u""_s, u"c"_s}},
        {u"\n", {u""_s}},
        {u"a\n\n", {u"a"_s, u""_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DbErrorReport::splitLines(QString::fromUtf16(c.text)), c.lines)
            << QString::fromUtf16(c.text).toStdString();
}

} // namespace
