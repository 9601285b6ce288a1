#include "util/LimitedRead.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::util::LimitedRead;
using tv::util::readLimited;

namespace {

TEST(LimitedRead, FileUpToTheLimitIsReadWhole)
{
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"a.txt"_s, QByteArray(1000, 'x'));
    QByteArray data;
    QString error;
    EXPECT_EQ(readLimited(path, 1000, data, &error), LimitedRead::Read);
    EXPECT_EQ(data, QByteArray(1000, 'x'));
    EXPECT_EQ(readLimited(dir.writeFile(u"empty.txt"_s, {}), 0, data), LimitedRead::Read);
    EXPECT_TRUE(data.isEmpty());
}

TEST(LimitedRead, LargerFileIsRefusedWithItsSizeAndTheLimit)
{
    tv::test::TempDir dir;
    // Sparse: the size alone refuses it, nothing is read.
    const QString path = dir.filePath(u"duzy.rtf"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(66 * 1024 * 1024 + 300 * 1024));
    file.close();
    QByteArray data = "stare";
    QString error;
    EXPECT_EQ(readLimited(path, 4 * 1024 * 1024, data, &error), LimitedRead::TooLarge);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(error, u"Plik „%1” jest za duży: 66.3 MB (dopuszczalne najwyżej 4 MB)."_s.arg(path));
}

TEST(LimitedRead, EndlessDeviceStopsPastTheLimit)
{
    // A device tells no size; reading stops one byte past the limit.
    QByteArray data;
    QString error;
    EXPECT_EQ(readLimited(u"/dev/zero"_s, 4096, data, &error), LimitedRead::TooLarge);
    EXPECT_EQ(error, u"Plik „/dev/zero” jest za duży (dopuszczalne najwyżej 4 KB)."_s);
}

TEST(LimitedRead, MissingFileOrFolderCannotBeOpened)
{
    tv::test::TempDir dir;
    QByteArray data;
    QString error;
    EXPECT_EQ(readLimited(dir.filePath(u"brak.txt"_s), 10, data, &error), LimitedRead::CannotOpen);
    EXPECT_TRUE(error.startsWith(u"Nie można odczytać pliku"_s)) << error.toStdString();
    EXPECT_EQ(readLimited(dir.path(), 10, data, &error), LimitedRead::CannotOpen);
    EXPECT_EQ(readLimited(QString(), 10, data, &error), LimitedRead::CannotOpen);
}

} // namespace
