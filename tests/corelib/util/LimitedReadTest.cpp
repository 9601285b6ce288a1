/*
 * Tests readLimited, which reads a whole file into a buffer only if the file is a plain file no
 * larger than a byte limit. It returns Read, TooLarge or CannotOpen and fills an optional Polish
 * error text. The cases cover a file exactly at the limit, an empty file, an oversized sparse
 * file, pipes, devices, folders, symlinks and missing or empty paths.
 */
#include "util/LimitedRead.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using tv::util::LimitedRead;
using tv::util::readLimited;

namespace {

TEST(LimitedRead, FileUpToTheLimitIsReadWhole)
{
    tv::test::TempDir dir;
    // Exactly 1000 bytes under a limit of 1000 is read, so the limit is inclusive; below, an empty
    // file passes even a zero limit.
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
    // 66 MiB plus 300 KiB is 69,513,216 bytes, which the message shows as 66.3 MB: the size is
    // divided by 1024*1024 and shown to one decimal.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(66 * 1024 * 1024 + 300 * 1024));
    file.close();
    // Filled beforehand to show that a refused read empties the buffer rather than leaving the old
    // bytes.
    QByteArray data = "stare";
    QString error;
    EXPECT_EQ(readLimited(path, 4 * 1024 * 1024, data, &error), LimitedRead::TooLarge);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(error, u"Plik „%1” jest za duży: 66.3 MB (dopuszczalne najwyżej 4 MB)."_s.arg(path));
}

TEST(LimitedRead, OnlyPlainFilesAreRead)
{
    // A pipe nobody writes to would hold a blocking read for ever; a device
    // may never end. Both are refused at once, like a folder.
    tv::test::TempDir dir;
    const QString pipe = dir.filePath(u"potok"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(u"dowiazanie.txt"_s);
    ASSERT_TRUE(QFile::link(dir.writeFile(u"cel.txt"_s, "tekst"), link));
    QByteArray data;
    QString error;
    // A fifo, /dev/zero and a folder all give CannotOpen with the same "not a plain file" text, so
    // the type is checked without reading any of them.
    for (const QString& path : {pipe, u"/dev/zero"_s, dir.path()}) {
        EXPECT_EQ(readLimited(path, 4096, data, &error), LimitedRead::CannotOpen) << path.toStdString();
        EXPECT_EQ(error, u"Nie można odczytać pliku „%1”: to nie jest zwykły plik"_s.arg(path));
    }
    // A link to a plain file reads it.
    EXPECT_EQ(readLimited(link, 4096, data, &error), LimitedRead::Read);
    EXPECT_EQ(data, QByteArray("tekst"));
}

TEST(LimitedRead, MissingFileCannotBeOpened)
{
    tv::test::TempDir dir;
    QByteArray data;
    QString error;
    EXPECT_EQ(readLimited(dir.filePath(u"brak.txt"_s), 10, data, &error), LimitedRead::CannotOpen);
    EXPECT_TRUE(error.startsWith(u"Nie można odczytać pliku"_s)) << error.toStdString();
    // An empty path is refused the same way as a missing file.
    EXPECT_EQ(readLimited(QString(), 10, data, &error), LimitedRead::CannotOpen);
}

} // namespace
