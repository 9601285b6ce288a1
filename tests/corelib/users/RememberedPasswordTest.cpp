/*
 * Tests reading and writing of the remembered-password file. The older layout is 102 bytes of
 * complemented Windows-1250 text, and the newer one is sealed with a SecretBox key. The write
 * checks cover file modes and fixed size, and refusal of too-long passwords, planted links,
 * altered files and keys that others can read or that sit behind a link. A failed read gives an
 * empty string.
 */
#include "users/RememberedPassword.h"

#include "TempDir.h"
#include "text/Win1250.h"
#include "users/SecretBox.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using tv::users::RememberedPassword;
using tv::users::SecretBox;

namespace {

// The older layout as the original program wrote it.
QByteArray oldLayout(const QString& password, char unused = '\x07')
{
    // Bytes past the text are filled with 0x5a so the reader must honour the length byte; byte 0
    // is set from unused.
    QByteArray bytes(RememberedPassword::kOldLayoutSize, '\x5a');
    const QByteArray text = *tv::text::toWin1250(password);
    bytes[0] = unused;
    bytes[1] = char(text.size());
    for (int i = 0; i < text.size(); ++i)
        bytes[2 + i] = char(~quint8(text.at(i)));
    return bytes;
}

// Returns only the permission bits; if stat fails, the zeroed struct gives 0.
mode_t modeOf(const QString& fileName)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(fileName).constData(), &st);
    return st.st_mode & 0777;
}

class RememberedPasswordFile : public ::testing::Test
{
protected:
    QString psg() const { return m_dir.filePath(u"tervana.psg"_s); }
    // The key sits in a keys subfolder of the temporary folder, whose mode the write test checks.
    SecretBox box() const { return SecretBox(m_dir.filePath(u"keys/secret.key"_s)); }

    tv::test::TempDir m_dir;
};

TEST_F(RememberedPasswordFile, OlderLayoutIsReadWithPolishLetters)
{
    m_dir.writeFile(u"tervana.psg"_s, oldLayout(u"Zażółć7"_s));
    EXPECT_EQ(RememberedPassword::read(psg(), box()), u"Zażółć7"_s);
}

TEST_F(RememberedPasswordFile, OlderLayoutEdges)
{
    // An empty text reads back as empty; 100 characters fill the layout exactly (2 + 100 = 102
    // bytes), and a length byte of 101 is refused.
    m_dir.writeFile(u"a.psg"_s, oldLayout(QString()));
    EXPECT_EQ(RememberedPassword::read(m_dir.filePath(u"a.psg"_s), box()), QString());

    const QString hundred(100, u'k');
    m_dir.writeFile(u"b.psg"_s, oldLayout(hundred));
    EXPECT_EQ(RememberedPassword::read(m_dir.filePath(u"b.psg"_s), box()), hundred);

    QByteArray tooLong = oldLayout(u"abc"_s);
    tooLong[1] = char(101);
    m_dir.writeFile(u"c.psg"_s, tooLong);
    EXPECT_EQ(RememberedPassword::read(m_dir.filePath(u"c.psg"_s), box()), QString());

    // Only exactly 102 bytes are the older layout.
    m_dir.writeFile(u"d.psg"_s, oldLayout(u"abc"_s).left(101));
    EXPECT_EQ(RememberedPassword::read(m_dir.filePath(u"d.psg"_s), box()), QString());
}

TEST_F(RememberedPasswordFile, MissingFileGivesEmpty)
{
    EXPECT_EQ(RememberedPassword::read(psg(), box()), QString());
}

TEST_F(RememberedPasswordFile, WrittenPasswordReadsBackAndIsNotInTheFile)
{
    QString error;
    ASSERT_TRUE(RememberedPassword::write(psg(), u"Źdźbło-42"_s, box(), &error)) << error.toStdString();
    EXPECT_EQ(RememberedPassword::read(psg(), box()), u"Źdźbło-42"_s);

    QFile file(psg());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The new file is not the old size and holds neither the UTF-8 nor the Windows-1250 bytes of
    // the password. The file and the key have mode 0600, and the key's folder has 0700.
    EXPECT_NE(bytes.size(), RememberedPassword::kOldLayoutSize);
    EXPECT_FALSE(bytes.contains(u"Źdźbło-42"_s.toUtf8()));
    EXPECT_FALSE(bytes.contains(*tv::text::toWin1250(u"Źdźbło-42"_s)));
    EXPECT_EQ(modeOf(psg()), mode_t(0600));
    EXPECT_EQ(modeOf(box().keyFile()), mode_t(0600));
    EXPECT_EQ(modeOf(QFileInfo(box().keyFile()).absolutePath()), mode_t(0700));
}

TEST_F(RememberedPasswordFile, EverySizeOfPasswordGivesTheSameFileSize)
{
    ASSERT_TRUE(RememberedPassword::write(psg(), u"a"_s, box()));
    const qint64 small = QFileInfo(psg()).size();
    ASSERT_TRUE(RememberedPassword::write(psg(), QString(56, u'b'), box()));
    // A 1-character and a 56-character password give files of one size, so the size does not
    // reveal the length.
    EXPECT_EQ(QFileInfo(psg()).size(), small);
    EXPECT_NE(small, RememberedPassword::kOldLayoutSize);
    EXPECT_EQ(RememberedPassword::read(psg(), box()), QString(56, u'b'));
}

TEST_F(RememberedPasswordFile, TooLongPasswordIsRefused)
{
    QString error;
    // 300 characters are refused with a message, and no file is created.
    EXPECT_FALSE(RememberedPassword::write(psg(), QString(300, u'x'), box(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(psg()));
}

// A link planted in place of the file is refused, never followed: its target
// keeps its content and mode, and nothing is remembered.
TEST_F(RememberedPasswordFile, NeverWrittenThroughAPlantedLink)
{
    const QString target = m_dir.writeFile(u"elsewhere/cel.txt"_s, "cudzy plik");
    // The target gets mode 0644 and known content so that any change made through the link would
    // show.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(target, psg()));
    QString error;
    EXPECT_FALSE(RememberedPassword::write(psg(), u"sekret"_s, box(), &error));
    // The error names the symbolic link; afterwards the target is unchanged and the link is still
    // in place.
    EXPECT_TRUE(error.contains(u"dowiązaniem symbolicznym"_s)) << error.toStdString();
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("cudzy plik"));
    EXPECT_EQ(modeOf(target), mode_t(0644));
    EXPECT_TRUE(QFileInfo(psg()).isSymLink());
}

TEST_F(RememberedPasswordFile, AnotherKeyCannotOpenIt)
{
    ASSERT_TRUE(RememberedPassword::write(psg(), u"sekret"_s, box()));
    const SecretBox other(m_dir.filePath(u"other/secret.key"_s));
    // Sealing anything creates the other key file, so the read fails on a key mismatch and not on
    // a missing key.
    ASSERT_TRUE(other.seal("x").has_value()); // makes the other key
    EXPECT_EQ(RememberedPassword::read(psg(), other), QString());
}

TEST_F(RememberedPasswordFile, AlteredFileIsRejected)
{
    ASSERT_TRUE(RememberedPassword::write(psg(), u"sekret"_s, box()));
    QFile file(psg());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Flipping the lowest bit of the fifth byte from the end makes the whole file unreadable.
    bytes[bytes.size() - 5] = char(bytes.at(bytes.size() - 5) ^ 0x01);
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_EQ(RememberedPassword::read(psg(), box()), QString());
}

TEST_F(RememberedPasswordFile, KeyOthersCanReadIsNotUsed)
{
    ASSERT_TRUE(RememberedPassword::write(psg(), u"sekret"_s, box()));
    // Once the key is readable by others, reading gives empty and writing fails with a message.
    ASSERT_EQ(::chmod(QFile::encodeName(box().keyFile()).constData(), 0644), 0);
    EXPECT_EQ(RememberedPassword::read(psg(), box()), QString());
    QString error;
    EXPECT_FALSE(RememberedPassword::write(psg(), u"nowe"_s, box(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RememberedPasswordFile, KeyBehindASymbolicLinkIsNotUsed)
{
    const SecretBox real(m_dir.filePath(u"real/secret.key"_s));
    ASSERT_TRUE(RememberedPassword::write(psg(), u"sekret"_s, real));
    ASSERT_TRUE(QFile::link(real.keyFile(), m_dir.filePath(u"link.key"_s)));
    // The same key reached through a link is refused, while the real path still opens the file.
    EXPECT_EQ(RememberedPassword::read(psg(), SecretBox(m_dir.filePath(u"link.key"_s))), QString());
    EXPECT_EQ(RememberedPassword::read(psg(), real), u"sekret"_s);
}

} // namespace
