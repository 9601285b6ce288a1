/*
 * Checks that Checksum gives a known digest for a short input and that Checksum::ofFile matches
 * summing the same bytes in memory. The file holds over 9 MiB of seeded random bytes, and a
 * missing file yields no value.
 */
#include "backup/Checksum.h"

#include "TempDir.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using tv::backup::Checksum;

namespace {

TEST(Checksum, IsBlake2b512AsB2sumPrintsIt)
{
    Checksum sum;
    sum.add(QByteArray("abc"));
    EXPECT_EQ(
        sum.result().toHex(),
        QByteArray("ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de"
                   "4533cc9518d38aa8dbf1925ab92386edd4009923"));
}

TEST(Checksum, AFileSumsAsItsBytesDoAndAMissingFileHasNone)
{
    tv::test::TempDir dir;
    QByteArray bytes(9 * 1024 * 1024 + 7, Qt::Uninitialized); // over two reads of the file
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString file = dir.writeFile(QStringLiteral("kopia.fbk"), bytes);
    Checksum whole;
    whole.add(bytes);
    const QByteArray expected = whole.result();
    EXPECT_EQ(Checksum::ofFile(file), expected);
    // Flipping one bit at the 8 MiB mark must change the sum, which proves the bytes far past the
    // start of the file are read.
    bytes[8 * 1024 * 1024] = char(bytes[8 * 1024 * 1024] ^ 1);
    dir.writeFile(QStringLiteral("kopia.fbk"), bytes);
    EXPECT_NE(Checksum::ofFile(file), expected) << "one bit changed deep inside";
    EXPECT_EQ(Checksum::ofFile(dir.filePath(QStringLiteral("brak.fbk"))), std::nullopt);
}

} // namespace
