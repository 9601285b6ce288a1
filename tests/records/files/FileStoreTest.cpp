/*
 * Tests the file store. It checks how TZR_File builds its list statement from product,
 * restriction, level and sort order, and it uses the fixture's real file database to check what
 * listing, running and saving stored files do. Running writes the stored bytes into the private
 * temporary folder under the last part of the stored name and hands the path to a fake opener;
 * saving asks a fake folder picker and writes the file there. The hostile-name, link and cancel
 * tests check that nothing is written outside those folders and that a refusal arrives as an
 * AppError message. EditFile hands the file database's handle to a replaceable loader.
 */
#include "FileDbFixture.h"
#include "db/BrowseDataset.h"
#include "files/TZR_File.h"
#include "util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// One row of the statement table: product id, restriction flag, access level, sort order index and
// the lines expected back.
struct ListCase
{
    int productId;
    int restricted;
    int level;
    int sortOrder;
    QStringList lines;
};

// The fixed column list that every expected statement begins with.
const QString kSelect =
    u"select ID, ID1, ID2, IDP, NAZWA, ORGFILENAME, ROZMIAR, UWAGI,alevel,czasm,czasd from PLIKI"_s;

class FileListLinesTest : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(FileListLinesTest, BuildsTheStatementForOrderAndLevel)
{
    const ListCase& c = GetParam();
    tv::config::TZRConfig config;
    // Built from a default config; FileListLines only assembles text, so no database is needed
    // here.
    tv::records::TZR_File files(config);
    files.Restricted = std::uint8_t(c.restricted);
    files.Level = std::uint8_t(c.level);
    files.SortOrder = std::uint8_t(c.sortOrder);
    EXPECT_EQ(files.FileListLines(c.productId), c.lines);
}

// A product id of 0 drops the idp condition, so a level condition then starts with where instead
// of and. Restriction adds alevel =0 at level 0 and alevel < 2 at level 1, and nothing at level 2
// or above. Sort orders 0 to 4 each pick a column, and any other value gives no order line; for
// example {0, 1, 1, 9} gives the select, then where alevel < 2, and nothing more.
INSTANTIATE_TEST_SUITE_P(
    Statements, FileListLinesTest,
    ::testing::Values(
        ListCase{5, 0, 0, 0, {kSelect + u" where idp =:idp"_s, u"order by id"_s}},
        ListCase{5, 0, 0, 1, {kSelect + u" where idp =:idp"_s, u"order by upper(nazwa)"_s}},
        ListCase{5, 0, 0, 2, {kSelect + u" where idp =:idp"_s, u"order by rozmiar"_s}},
        ListCase{5, 0, 0, 3, {kSelect + u" where idp =:idp"_s, u"order by czasm"_s}},
        ListCase{5, 0, 0, 4, {kSelect + u" where idp =:idp"_s, u"order by czasd"_s}},
        ListCase{5, 0, 0, 5, {kSelect + u" where idp =:idp"_s}},
        ListCase{5, 0, 1, 0, {kSelect + u" where idp =:idp"_s, u"order by id"_s}},
        ListCase{5, 1, 0, 0, {kSelect + u" where idp =:idp"_s, u"and alevel =0"_s, u"order by id"_s}},
        ListCase{
            5, 1, 1, 1, {kSelect + u" where idp =:idp"_s, u"and alevel < 2"_s, u"order by upper(nazwa)"_s}},
        ListCase{5, 1, 2, 0, {kSelect + u" where idp =:idp"_s, u"order by id"_s}},
        ListCase{5, 1, 9, 0, {kSelect + u" where idp =:idp"_s, u"order by id"_s}},
        ListCase{0, 0, 0, 0, {kSelect, u"order by id"_s}},
        ListCase{0, 1, 0, 2, {kSelect, u"where alevel =0"_s, u"order by rozmiar"_s}},
        ListCase{0, 1, 1, 9, {kSelect, u"where alevel < 2"_s}},
        ListCase{0, 1, 2, 4, {kSelect, u"order by czasd"_s}}));

class FileStoreTest : public tv::test::FileDbTest
{
protected:
    tv::records::TZR_File& files() { return m_services->Files; }

    QStringList listNames(int productId)
    {
        // Each call runs FileList in its own transaction and dataset and returns the NAZWA column
        // in row order.
        tv::db::FbTransaction transaction(m_fileDb->connection());
        tv::db::BrowseDataset dataset(m_fileDb->connection(), transaction);
        files().FileList(dataset, productId);
        QStringList names;
        for (int row = 0; row < dataset.rowCount(); ++row)
            names.append(dataset.value(row, u"NAZWA"_s).toString());
        return names;
    }

    // Files in the test's folder outside the temporary folder, so that a
    // write outside it shows.
    QStringList filesOutsideTemp() const
    {
        QStringList found;
        QDir root(m_fileDb->dataDir());
        // Directories are neither listed nor entered, so files inside subfolders such as wybrany
        // do not count.
        for (const QFileInfo& info : root.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden))
            found.append(info.fileName());
        return found;
    }

    QString runMessage(int id)
    {
        // Gives the AppError message, or an empty string when the run succeeds.
        try {
            files().RunFile(id);
        } catch (const tv::util::AppError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_F(FileStoreTest, EachLevelSeesWhatItMay)
{
    storeFile(7, u"poziom 0"_s, u"a.txt"_s, 0);
    storeFile(7, u"poziom 1"_s, u"b.txt"_s, 1);
    storeFile(7, u"poziom 2"_s, u"c.txt"_s, 2);
    storeFile(8, u"inny produkt"_s, u"d.txt"_s, 0);
    files().Restricted = 1;
    const QList<QStringList> expected = {
        {u"poziom 0"_s}, {u"poziom 0"_s, u"poziom 1"_s}, {u"poziom 0"_s, u"poziom 1"_s, u"poziom 2"_s}};
    // Under restriction, each level sees its own entries and those below it.
    for (int level = 0; level < 3; ++level) {
        files().Level = std::uint8_t(level);
        EXPECT_EQ(listNames(7), expected.at(level)) << "level " << level;
    }
    files().Level = 0;
    // Product 0 lists every product but is still held to level 0; with restriction off, all four
    // entries show.
    EXPECT_EQ(listNames(0), (QStringList{u"poziom 0"_s, u"inny produkt"_s}));
    files().Restricted = 0;
    EXPECT_EQ(listNames(0).size(), 4);
}

TEST_F(FileStoreTest, SizeColumnShowsGroupedBytes)
{
    storeFile(7, u"duży"_s, u"a.bin"_s, 0);
    m_fileQuery->runFresh(u"update pliki set rozmiar = 1234567"_s);
    tv::db::FbTransaction transaction(m_fileDb->connection());
    tv::db::BrowseDataset dataset(m_fileDb->connection(), transaction);
    files().FileList(dataset, 7);
    ASSERT_EQ(dataset.rowCount(), 1);
    // 1234567 bytes shows in groups of three, split by no-break spaces and followed by " b".
    EXPECT_EQ(dataset.displayText(0, u"ROZMIAR"_s), u"1\u00a0234\u00a0567 b"_s);
}

TEST_F(FileStoreTest, RunWritesIntoThePrivateFolderAndOpensIt)
{
    const int id = storeFile(7, u"instrukcja"_s, u"instrukcja.txt"_s, 0, QByteArray("pierwsza"));
    const QString path = files().RunFile(id);
    // The stored name is written straight into TempFolder, and the opener gets that same path.
    EXPECT_EQ(path, m_services->Config.TempFolder + u"instrukcja.txt"_s);
    EXPECT_EQ(m_opener.opened(), QStringList{path});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("pierwsza"));
    struct stat folder
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(m_services->Config.TempFolder).constData(), &folder), 0);
    // The folder is private to its owner, with no other permission bits set.
    EXPECT_EQ(folder.st_mode & 07777, 0700u);

    // A second run replaces the copy, and an execute bit of the old one goes.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner));
    // New content replaces the old blob under the same id.
    m_fileQuery->runFresh(u"update pliki set px = :px where id = :id"_s, [&](tv::db::FbQuery& q) {
        q.param(u"px"_s).setBlob(QByteArray("druga"));
        q.param(u"id"_s).setValue(id);
    });
    EXPECT_EQ(files().RunFile(id), path);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("druga"));
    // The rewritten copy loses the execute bit set above, and no side file is left in the folder.
    EXPECT_FALSE(QFileInfo(path).isExecutable());
    EXPECT_EQ(QDir(m_services->Config.TempFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"instrukcja.txt"_s});
}

TEST_F(FileStoreTest, FileWithoutContentIsWrittenButNotOpened)
{
    const int id = storeFile(7, u"pusty"_s, u"pusty.txt"_s, 0, std::nullopt);
    // An entry with no content still leaves a zero-length file, but RunFile returns an empty path
    // and opens nothing.
    EXPECT_EQ(files().RunFile(id), QString());
    EXPECT_TRUE(m_opener.opened().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_services->Config.TempFolder + u"pusty.txt"_s));
    EXPECT_EQ(QFileInfo(m_services->Config.TempFolder + u"pusty.txt"_s).size(), 0);
}

TEST_F(FileStoreTest, EntryWithoutFileOrMissingRowIsToldNotIgnored)
{
    const int id = storeFile(7, u"bez pliku"_s, QString(), 0, std::nullopt);
    // An empty stored name and an id with no row both end in an AppError instead of a silent
    // success.
    EXPECT_FALSE(runMessage(id).isEmpty());
    EXPECT_FALSE(runMessage(id + 100).isEmpty());
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

TEST_F(FileStoreTest, DatabaseFailureWhileReadingIsShown)
{
    const int id = storeFile(7, u"plik"_s, u"plik.txt"_s, 0);
    // Dropping a column that the read needs makes the query fail inside RunFile.
    m_fileDb->exec(u"alter table pliki drop orgfilename"_s);
    const QString message = runMessage(id);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

// A stored name and the last part expected on disk in both folders.
struct HostileCase
{
    QString stored;
    QString written; // empty: refused with a message
};

class HostileNameTest : public FileStoreTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileNameTest, NothingLandsOutsideTheFolder)
{
    const HostileCase& c = GetParam();
    const QStringList before = filesOutsideTemp();
    const int id = storeFile(7, u"obcy"_s, c.stored, 0);
    QString message;
    QString path;
    try {
        path = files().RunFile(id);
    } catch (const tv::util::AppError& e) {
        message = e.message();
    }
    // The folder picker is primed before saving, so a refusal has to come before the picker is
    // ever asked.
    m_folders.setAnswer(m_fileDb->dataDir() + u"wybrany/"_s);
    ASSERT_TRUE(QDir().mkpath(m_fileDb->dataDir() + u"wybrany"_s));
    QString saved;
    QString saveMessage;
    try {
        saved = files().SaveFileToDisk(id);
    } catch (const tv::util::AppError& e) {
        saveMessage = e.message();
    }
    // On refusal both calls fail, nothing is opened and the picker is never asked.
    if (c.written.isEmpty()) {
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(saveMessage.isEmpty());
        EXPECT_TRUE(path.isEmpty());
        EXPECT_TRUE(m_opener.opened().isEmpty());
        EXPECT_EQ(m_folders.calls(), 0) << "refused before a folder is asked for";
    } else {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        // Accepted names keep only their last part, in the temporary folder and in the chosen one
        // alike.
        EXPECT_EQ(path, m_services->Config.TempFolder + c.written);
        EXPECT_EQ(saved, m_fileDb->dataDir() + u"wybrany/"_s + c.written);
    }
    // No file appears or changes directly in the data folder.
    EXPECT_EQ(filesOutsideTemp(), before);
    // Nothing in the temporary folder but the file itself.
    const QStringList inTemp =
        QDir(m_services->Config.TempFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // QDir::System is included so that special entries and broken links left behind would count as
    // well.
    EXPECT_EQ(inTemp, c.written.isEmpty() ? QStringList() : QStringList{c.written});
}

// Either kind of separator and absolute paths keep just the last part, while ., .., a newline and
// 150 two-byte letters are refused.
INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest,
                         ::testing::Values(HostileCase{u"../../x"_s, u"x"_s},
                                           HostileCase{u"..\\..\\x"_s, u"x"_s},
                                           HostileCase{u"/etc/x"_s, u"x"_s},
                                           HostileCase{u"a/../../b"_s, u"b"_s},
                                           HostileCase{u"."_s, QString()}, HostileCase{u".."_s, QString()},
                                           HostileCase{u"nowy\nwiersz.txt"_s, QString()},
                                           HostileCase{QString(150, u'ą'), QString()}));

TEST_F(FileStoreTest, PlantedLinkUnderTheTargetNameIsRefused)
{
    // The file outside the temporary folder that the planted link points at.
    const QString outside = m_fileDb->dir().writeFile(u"cel.txt"_s, "nie ruszać");
    ASSERT_TRUE(QDir().mkpath(m_services->Config.TempFolder));
    // A link already sits under the target name in TempFolder and points outside it.
    ASSERT_TRUE(QFile::link(outside, m_services->Config.TempFolder + u"x"_s));
    const int id = storeFile(7, u"obcy"_s, u"x"_s, 0, QByteArray("podmiana"));
    // Running must refuse rather than write through the link, so the target keeps its text and the
    // link stays in place.
    EXPECT_FALSE(runMessage(id).isEmpty());
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), QByteArray("nie ruszać"));
    EXPECT_TRUE(QFileInfo(m_services->Config.TempFolder + u"x"_s).isSymLink());
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

TEST_F(FileStoreTest, TemporaryFolderThatIsALinkIsRefused)
{
    const QString elsewhere = m_fileDb->dataDir() + u"gdzie_indziej"_s;
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QString temp = m_services->Config.TempFolder;
    // TempFolder ends in a slash, and chopping it lets the link take the folder's own path.
    temp.chop(1);
    ASSERT_TRUE(QFile::link(elsewhere, temp));
    const int id = storeFile(7, u"plik"_s, u"plik.txt"_s, 0);
    // A temporary folder that is a link is refused, and nothing lands where it points.
    EXPECT_FALSE(runMessage(id).isEmpty());
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(FileStoreTest, SaveToDiskGoesToTheChosenFolderOnly)
{
    // Stored with a Windows path, the file is saved under its last part only.
    const int id = storeFile(7, u"rysunek"_s, u"C:\\rysunki\\rysunek.dwg"_s, 0, QByteArray("DWG"));
    const int empty = storeFile(7, u"pusty"_s, u"pusty.dwg"_s, 0, std::nullopt);
    // Cancelled: nothing written.
    m_folders.setAnswer(std::nullopt);
    // A cancel writes nothing and returns empty, and the picker was asked with the title Wybierz
    // katalog.
    EXPECT_EQ(files().SaveFileToDisk(id), QString());
    EXPECT_EQ(m_folders.title(), u"Wybierz katalog"_s);

    const QString folder = m_fileDb->dataDir() + u"docelowy/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    m_folders.setAnswer(folder);
    EXPECT_EQ(files().SaveFileToDisk(id), folder + u"rysunek.dwg"_s);
    QFile written(folder + u"rysunek.dwg"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("DWG"));
    // A file without content is not written there at all.
    EXPECT_EQ(files().SaveFileToDisk(empty), QString());
    // Only the file with content ends up in the chosen folder, and saving never opens anything.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"rysunek.dwg"_s});
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

TEST_F(FileStoreTest, CancelledWriteLeavesNoFile)
{
    // 196622 bytes, enough for the write to report progress at least twice.
    const QByteArray content(3 * 65535 + 17, 'k');
    const int id = storeFile(7, u"duży"_s, u"duzy.bin"_s, 0, content);
    int reports = 0;
    // The first report returns true and the second returns false, which cancels the write.
    files().progress = [&reports](qint64, qint64) { return ++reports < 2; };
    EXPECT_FALSE(runMessage(id).isEmpty());
    EXPECT_EQ(reports, 2);
    // A cancelled write leaves no partial file behind.
    EXPECT_TRUE(QDir(m_services->Config.TempFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(m_opener.opened().isEmpty());
}

TEST_F(FileStoreTest, EditFileCallsTheLoaderWithTheFileDatabase)
{
    QList<QVariantList> calls;
    // The loader stub records every argument and reports success only for mode 0.
    files().loader = [&calls](tv::db::DbHandle handle, int mode, int id, int unused, std::uint8_t flag,
                              const QString& caption) {
        calls.append({int(handle), mode, id, unused, int(flag), caption});
        return mode == 0;
    };
    EXPECT_TRUE(files().EditFile(0, 7));
    EXPECT_FALSE(files().EditFile(1, 3));
    const int handle = int(m_fileDb->connection().handle());
    // Each call passes the file database's handle, the given mode and id, then 0, flag 1 and the
    // caption Nazwa.
    EXPECT_EQ(calls,
              (QList<QVariantList>{{handle, 0, 7, 0, 1, u"Nazwa"_s}, {handle, 1, 3, 0, 1, u"Nazwa"_s}}));
}

} // namespace
