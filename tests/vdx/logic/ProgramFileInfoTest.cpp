/*
 * Checks the four labelled lines ProgramFileInfo gives for a program file: path, size,
 * modification time and version. Any value that is missing is shown with a no-data text.
 */
#include "logic/ProgramFileInfo.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using tv::vdx::ProgramFileInfo;
using namespace Qt::StringLiterals;

namespace {

TEST(ProgramFileInfo, ShowsPathSizeTimeAndVersion)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    // 1234567 bytes, which is expected as 1 234 567 with non-breaking spaces between the groups of
    // three.
    const QString path = dir.writeFile(u"tervana"_s, QByteArray(1234567, 'x'));
    QFile f(path);
    const QDateTime when(QDate(2006, 3, 31), QTime(14, 5, 9));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    const QStringList lines = ProgramFileInfo::of(path, u"5.1.0"_s).lines();
    const QStringList expected = {
        u"Plik: "_s + path,
        u"Rozmiar: 1\u00a0234\u00a0567 b"_s,
        u"Zmodyfikowany: 2006-03-31 14:05:09"_s,
        u"Wersja: 5.1.0"_s,
    };
    EXPECT_EQ(lines, expected);
}

TEST(ProgramFileInfo, MissingFileSaysNoData)
{
    // An empty version string also gives the no-data text.
    const QStringList lines = ProgramFileInfo::of(u"/nie/ma/pliku"_s, QString()).lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], u"Rozmiar: brak danych"_s);
    EXPECT_EQ(lines[2], u"Zmodyfikowany: brak danych"_s);
    EXPECT_EQ(lines[3], u"Wersja: brak danych"_s);
}

} // namespace
