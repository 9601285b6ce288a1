/*
 * Checks TextFileIo. load gives the text with LF line ends plus a flag saying whether the file
 * used CRLF, or nothing for a missing path. save writes UTF-8 and restores CRLF when asked. It
 * throws AppError when it cannot write or the path is a symbolic link. Loading and then saving
 * with the loaded flag keeps a file's line ends.
 */
#include "logic/TextFileIo.h"

#include "util/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tv::vdx::TextFileIo;
using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // Returns an empty array when the file cannot be opened, so a missing file fails the byte
    // comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failed ASSERT here returns only from this helper, not from the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(TextFileIo, MissingFileLoadsAsNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(TextFileIo::load(dir.filePath(u"brak.ini"_s)).has_value());
    EXPECT_FALSE(TextFileIo::load(QString()).has_value());
    EXPECT_FALSE(TextFileIo::load(dir.path()).has_value()) << "a folder is no file";
}

TEST(TextFileIo, KeepsLineEndsAndReadsOldEncoding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"serwer.ini"_s);
    writeAll(path, "[Serwer]\r\nNazwa=\xa3\xf3"
                   "d\x9f\r\n"); // Windows-1250 "Łódź"
    const auto loaded = TextFileIo::load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->crlf);
    EXPECT_EQ(loaded->text, u"[Serwer]\nNazwa=Łódź\n"_s);
    TextFileIo::save(path, loaded->text + u"Nowy=1\n"_s, loaded->crlf);
    // The bytes come back as UTF-8, with each non-ASCII letter of Łódź now taking two bytes. Every
    // LF, including the added line's, is written as CRLF.
    EXPECT_EQ(readAll(path), QByteArray("[Serwer]\r\nNazwa=\xc5\x81\xc3\xb3"
                                        "d\xc5\xba\r\nNowy=1\r\n"));
    // Without the flag, LF stays as it is and no final line end is added.
    TextFileIo::save(path, u"a\nb"_s, false);
    EXPECT_EQ(readAll(path), QByteArray("a\nb"));
    const auto again = TextFileIo::load(path);
    ASSERT_TRUE(again.has_value());
    EXPECT_FALSE(again->crlf);
}

TEST(TextFileIo, SaveCreatesMissingFileAndReportsFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"nowy.ini"_s);
    TextFileIo::save(path, u"[a]\n"_s, false);
    EXPECT_EQ(readAll(path), QByteArray("[a]\n"));
    // A missing folder and an empty path both throw.
    EXPECT_THROW(TextFileIo::save(dir.filePath(u"brak/katalogu.ini"_s), u"x"_s, false), tv::util::AppError);
    EXPECT_THROW(TextFileIo::save(QString(), u"x"_s, false), tv::util::AppError);
}

TEST(TextFileIo, SaveNeverFollowsAPlantedLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"cel.txt"_s);
    writeAll(target, "cudzy plik");
    const QString path = dir.filePath(u"serwer.ini"_s);
    // serwer.ini is already a link to another file when save runs.
    ASSERT_TRUE(QFile::link(target, path));
    try {
        TextFileIo::save(path, u"[sql]\n"_s, false);
        ADD_FAILURE() << "written through the link";
    } catch (const tv::util::AppError& e) {
        EXPECT_TRUE(e.message().contains(u"dowiązaniem symbolicznym"_s)) << e.what();
    }
    // The link target keeps its bytes, and the link is left in place.
    EXPECT_EQ(readAll(target), QByteArray("cudzy plik"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

} // namespace
