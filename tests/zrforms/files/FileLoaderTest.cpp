/*
 * Tests FileLoader and its window TQ_DLL_bFILE_LP1 against a file database fixture. Choosing a
 * path gives a size verdict, and take() accepts an asked-about file. save() then writes one row of
 * pliki, streaming the content in segments and reporting progress through a callback. load() reads
 * an existing row back in change mode. The window tests drive each modal dialog through
 * ModalDriver, in the order the dialogs appear, while FakeFilePicker supplies the path the window
 * asks for. The row() and count() helpers share the fixture's query and commit its transaction
 * after every read.
 */
#include "files/FileLoader.h"

#include "FakeFilePicker.h"
#include "FileDbFixture.h"
#include "ModalDriver.h"
#include "files/TQ_DLL_bFILE_LP1.h"
#include "util/AppError.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::FileLoader;
using tv::zrforms::TQ_DLL_bFILE_LP1;

namespace {

// Window names that ModalDriver.expect matches: the loader window itself, the one-button message
// box and the yes/no question.
const QString Loader = u"Q_DLL_bFILE_LP1"_s;
const QString OkBox = u"Tok1"_s;
const QString Question = u"Ttaknie1"_s;

class FileLoaderTest : public tv::test::FileDbTest
{
protected:
    // A file of that size; its bytes follow a pattern so that a shifted or
    // cut segment shows.
    QString makeFile(const QString& name, qint64 size, bool sparse = false)
    {
        // The path is built by plain concatenation, so dataDir() is expected to end with a
        // separator.
        const QString path = m_fileDb->dataDir() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A sparse file only sets the size, without writing bytes, which is enough for tests that
        // look only at the size.
        if (sparse) {
            file.resize(size);
            return path;
        }
        // One 1 MiB buffer is refilled for each chunk instead of allocating the whole file.
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 written = 0; written < size;) {
            // The last chunk is shorter. For example, with size 1500000 the second pass writes
            // 1500000 - 1048576 = 451424 bytes.
            const qint64 chunk = qMin<qint64>(block.size(), size - written);
            // The byte at offset p is (p*131 + p/65535) & 0xFF, so p=1 gives 131 and p=2 gives 6.
            // The p/65535 term changes from one 65535-byte segment to the next, so a segment
            // stored in the wrong place compares unequal.
            for (qint64 i = 0; i < chunk; ++i)
                block[i] = char(((written + i) * 131 + (written + i) / 65535) & 0xFF);
            file.write(block.constData(), chunk);
            written += chunk;
        }
        return path;
    }

    // Reads name, remarks, original file name, size, alevel, idp and content for one id. It
    // returns an empty list when the id does not exist, which is why callers assert a size of
    // seven.
    QVariantList row(int id)
    {
        m_fileQuery->beginFresh(
            u"select nazwa, uwagi, orgfilename, rozmiar, alevel, idp, px from pliki where id = :id"_s);
        m_fileQuery->param(u"id"_s).setValue(id);
        m_fileQuery->exec();
        QVariantList values;
        if (!m_fileQuery->eof())
            for (int i = 0; i < 7; ++i)
                values.append(m_fileQuery->field(i));
        // Committed even after a read, so the next statement on the shared query starts in a fresh
        // transaction.
        m_fileTransaction->commit();
        return values;
    }

    int count()
    {
        m_fileQuery->beginFresh(u"select count(*) from pliki"_s);
        m_fileQuery->exec();
        const int n = m_fileQuery->field(0).toInt();
        m_fileTransaction->commit();
        return n;
    }

    // The raw connection handle that the window constructors take, as a host would pass it.
    tv::db::DbHandle handle() { return m_fileDb->connection().handle(); }
};

// Boundaries: 20000000 bytes and more is refused, 5000000 to 19999999 is asked about, and anything
// below 5000000, zero included, is taken at once.
TEST_F(FileLoaderTest, SizeDecidesBetweenTakeAskAndRefuse)
{
    // In add mode the last argument becomes the row's idp column, as the stored rows below show
    // with 7.
    FileLoader loader(*m_fileQuery, FileLoader::kModeAdd, 7);
    const QList<std::pair<qint64, FileLoader::Verdict>> cases = {{20000000, FileLoader::Verdict::TooLarge},
                                                                 {19999999, FileLoader::Verdict::Ask},
                                                                 {5000000, FileLoader::Verdict::Ask},
                                                                 {4999999, FileLoader::Verdict::Ready},
                                                                 {0, FileLoader::Verdict::Ready}};
    for (const auto& [size, verdict] : cases) {
        // Sparse files keep the 19999999-byte case cheap, because only its size is read.
        const QString path = makeFile(u"rozmiar_"_s + QString::number(size), size, true);
        EXPECT_EQ(loader.choose(path), verdict) << size;
        EXPECT_EQ(loader.fileSize(), size);
        // choose() alone never marks the file as chosen. It only records that a path was picked,
        // whatever the verdict.
        EXPECT_FALSE(loader.chosen());
        EXPECT_TRUE(loader.picked());
    }
}

TEST_F(FileLoaderTest, DocumentJustUnderTheLimitComesBackByteForByte)
{
    // kLimit itself falls in the asked-about band, so take() is needed before save().
    const QString path = makeFile(u"rysunek złożeniowy.dwg"_s, FileLoader::kLimit);
    FileLoader loader(*m_fileQuery, FileLoader::kModeAdd, 7);
    ASSERT_EQ(loader.choose(path), FileLoader::Verdict::Ask);
    loader.take();
    qint64 lastDone = 0;
    int reports = 0;
    // The arguments are name, remarks, alevel and a progress callback. The callback gets bytes
    // done and total, and returning true lets the save go on.
    const int id = loader.save(u"Rysunek"_s, u"rev. B"_s, 1, [&](qint64 done, qint64 total) {
        EXPECT_EQ(total, FileLoader::kLimit);
        EXPECT_GT(done, lastDone);
        lastDone = done;
        ++reports;
        return true;
    });
    EXPECT_EQ(lastDone, FileLoader::kLimit);
    // (x + 65534) / 65535 rounds up. For example, 131070 bytes gives 2 reports and 131071 bytes
    // gives 3.
    EXPECT_EQ(reports, int((FileLoader::kLimit + 65534) / 65535)) << "one report per 64 KiB segment";
    const QVariantList stored = row(id);
    ASSERT_EQ(stored.size(), 7);
    // The original file name is the base name of the chosen path, and the stored size equals the
    // file's size.
    EXPECT_EQ(stored.mid(0, 6), (QVariantList{u"Rysunek"_s, u"rev. B"_s, u"rysunek złożeniowy.dwg"_s,
                                              FileLoader::kLimit, 1, 7}));

    // RunFile writes the stored content out to a file and returns its path. An empty path means
    // nothing was written.
    const QString written = m_services->Files.RunFile(id);
    ASSERT_FALSE(written.isEmpty());
    QFile original(path);
    QFile copy(written);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    ASSERT_EQ(copy.size(), original.size());
    EXPECT_TRUE(copy.readAll() == original.readAll());
}

TEST_F(FileLoaderTest, CancelledSaveStoresNothing)
{
    const QString path = makeFile(u"duzy.bin"_s, 10 * 65535);
    FileLoader loader(*m_fileQuery, FileLoader::kModeAdd, 7);
    loader.choose(path);
    loader.take();
    int reports = 0;
    // The callback returns true on its first two calls and false on the third. The save then
    // throws AppError after exactly three reports and leaves no row.
    EXPECT_THROW(loader.save(u"Duży"_s, QString(), 0, [&](qint64, qint64) { return ++reports < 3; }),
                 tv::util::AppError);
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(count(), 0);
}

TEST_F(FileLoaderTest, AddingWithoutAFileStoresAnEmptyEntry)
{
    // Saving without choose() in add mode still inserts a row: empty original name, size 0 and a
    // null content column.
    FileLoader loader(*m_fileQuery, FileLoader::kModeAdd, 9);
    const int id = loader.save(u"Notatka"_s, u"bez pliku"_s, 2);
    EXPECT_EQ(id, loader.writtenId());
    const QVariantList stored = row(id);
    ASSERT_EQ(stored.size(), 7);
    EXPECT_EQ(stored.mid(0, 6), (QVariantList{u"Notatka"_s, u"bez pliku"_s, QString(), 0, 2, 9}));
    EXPECT_TRUE(stored.at(6).isNull());
}

TEST_F(FileLoaderTest, ChangingWithoutANewFileKeepsTheContent)
{
    // The stored row has idp 7, name "Stara", original name stara.txt, alevel 0 and the given
    // bytes as content.
    const int id = storeFile(7, u"Stara"_s, u"stara.txt"_s, 0, QByteArray("treść"));
    FileLoader loader(*m_fileQuery, FileLoader::kModeChange, id);
    // In change mode, load() fills storedName() and storedFileName() from the row with that id.
    ASSERT_TRUE(loader.load());
    EXPECT_EQ(loader.storedName(), u"Stara"_s);
    EXPECT_EQ(loader.storedFileName(), u"stara.txt"_s);
    // No file was chosen, so only the name, remarks and alevel change, while the original name,
    // size and content stay as stored.
    loader.save(u"Nowa"_s, u"uwaga"_s, 2);
    const QVariantList stored = row(id);
    ASSERT_EQ(stored.size(), 7);
    EXPECT_EQ(stored.mid(0, 5),
              (QVariantList{u"Nowa"_s, u"uwaga"_s, u"stara.txt"_s, QByteArray("treść").size(), 2}));
    EXPECT_EQ(stored.at(6).toByteArray(), QByteArray("treść"));

    const QString path = makeFile(u"nowa.txt"_s, 100);
    // A fresh loader on the same row, where choose() and take() replace the original name and size
    // with those of the new file.
    FileLoader change(*m_fileQuery, FileLoader::kModeChange, id);
    ASSERT_TRUE(change.load());
    change.choose(path);
    change.take();
    change.save(u"Nowa"_s, u"uwaga"_s, 2);
    EXPECT_EQ(row(id).mid(2, 2), (QVariantList{u"nowa.txt"_s, 100}));
}

TEST_F(FileLoaderTest, WindowShowsTheStoredRowAndItsFixedSize)
{
    const int id = storeFile(7, u"Instrukcja"_s, u"instr.pdf"_s, 1, QByteArray(1234567, 'p'));
    TQ_DLL_bFILE_LP1 change(handle(), FileLoader::kModeChange, id, true, u"Nazwa"_s);
    // The window keeps a fixed size and fixed control geometry.
    EXPECT_EQ(change.size(), QSize(624, 263));
    EXPECT_EQ(change.windowTitle(), u"Nazwa"_s);
    EXPECT_EQ(change.findChild<QLineEdit*>(u"Edit1"_s)->text(), u"Instrukcja"_s);
    EXPECT_EQ(change.findChild<QLineEdit*>(u"Edit1"_s)->geometry(), QRect(72, 8, 441, 21));
    EXPECT_EQ(change.findChild<QLineEdit*>(u"Edit2"_s)->width(), 529);
    EXPECT_EQ(change.findChild<QLabel*>(u"Label6"_s)->text(), u"instr.pdf"_s);
    // The size is grouped with no-break spaces and followed by " b", and the combo box index shows
    // the stored alevel 1.
    EXPECT_EQ(change.findChild<QLabel*>(u"Label8"_s)->text(), u"1\u00a0234\u00a0567 b"_s);
    EXPECT_EQ(change.findChild<QComboBox*>(u"ComboBox1"_s)->currentIndex(), 1);
    EXPECT_FALSE(change.findChild<QWidget*>(u"Panel1"_s)->isHidden());

    TQ_DLL_bFILE_LP1 add(handle(), FileLoader::kModeAdd, 7, false, u"Nazwa"_s);
    // Without a chosen file the add window shows "--" and a notice, and Panel1 is hidden.
    EXPECT_EQ(add.findChild<QLabel*>(u"Label6"_s)->text(), u"--"_s);
    EXPECT_EQ(add.findChild<QLabel*>(u"Label3"_s)->text(), u"nie wybrano pliku do zapisu"_s);
    EXPECT_TRUE(add.findChild<QWidget*>(u"Panel1"_s)->isHidden());
}

TEST_F(FileLoaderTest, ChosenFileIsStoredThroughTheWindow)
{
    tv::test::FakeFilePicker picker;
    // The path the window receives when it asks for a file.
    picker.answer = makeFile(u"oferta.xls"_s, 4321);
    TQ_DLL_bFILE_LP1 window(handle(), FileLoader::kModeAdd, 7, true, u"Nazwa"_s);
    ModalDriver driver;
    // XiButton4 picks the file and fills the three labels. XiButton3 copies the original name into
    // Edit1, and XiButton1 saves and closes with kResultOk.
    driver.expect(Loader, [](ModalWindow& w) {
        w.click(u"XiButton4"_s);
        EXPECT_EQ(w.text(u"Label3"_s), u"Plik oferta.xls gotowy do zapisu"_s);
        EXPECT_EQ(w.text(u"Label6"_s), u"Oryginalna nazwa pliku: oferta.xls"_s);
        EXPECT_EQ(w.text(u"Label8"_s), u"Rozmiar pliku: 4\u00a0321 b"_s);
        w.click(u"XiButton3"_s);
        EXPECT_EQ(w.text(u"Edit1"_s), u"oferta.xls"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(window.exec(), TQ_DLL_bFILE_LP1::kResultOk);
    const QVariantList stored = row(window.loader().writtenId());
    ASSERT_EQ(stored.size(), 7);
    // The name comes from Edit1, the remarks stay empty, alevel is the combo box default 0 and idp
    // is 7.
    EXPECT_EQ(stored.mid(0, 6), (QVariantList{u"oferta.xls"_s, QString(), u"oferta.xls"_s, 4321, 0, 7}));
}

TEST_F(FileLoaderTest, RefusedSaveKeepsTheWindowOpenWithItsInput)
{
    // The check constraint makes the database reject a row named 'ZLA', so the save fails inside
    // the database.
    m_fileDb->exec(u"alter table pliki add constraint CHK_NAZWA check (nazwa <> 'ZLA')"_s);
    tv::test::FakeFilePicker picker;
    picker.answer = makeFile(u"plik.txt"_s, 10);
    TQ_DLL_bFILE_LP1 window(handle(), FileLoader::kModeAdd, 7, true, u"Nazwa"_s);
    ModalDriver driver;
    // Captures this so count() can confirm that nothing was stored while the window is still open.
    driver.expect(Loader, [this](ModalWindow& w) {
        w.click(u"XiButton4"_s);
        w.type(u"Edit1"_s, u"ZLA"_s);
        w.type(u"Edit2"_s, u"uwagi"_s);
        w.click(u"XiButton1"_s);
        // After the refusal the window stays open with both texts and the chosen file intact.
        // XiButton2 then closes it with result 0.
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(w.text(u"Edit1"_s), u"ZLA"_s);
        EXPECT_EQ(w.text(u"Edit2"_s), u"uwagi"_s);
        EXPECT_EQ(w.text(u"Label3"_s), u"Plik plik.txt gotowy do zapisu"_s);
        EXPECT_EQ(count(), 0);
        w.click(u"XiButton2"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        // The message box quotes the database's error, which names the violated constraint.
        EXPECT_TRUE(w.text(u"Label1"_s).contains(u"CHK_NAZWA"_s)) << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(window.exec(), 0);
    // Every window was closed by its own handler, not force-closed by the driver.
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(FileLoaderTest, EmptyNameAndNoFileAreAskedAbout)
{
    TQ_DLL_bFILE_LP1 window(handle(), FileLoader::kModeAdd, 7, true, u"Nazwa"_s);
    ModalDriver driver;
    driver.expect(Loader, [](ModalWindow& w) {
        // The first XiButton1 with an empty name brings the required-name box. The second, with a
        // name but no file, brings the question, and "no" keeps the window. The third brings the
        // question again, and "yes" saves.
        w.click(u"XiButton1"_s);
        w.type(u"Edit1"_s, u"Pozycja"_s);
        w.click(u"XiButton1"_s);
        EXPECT_TRUE(w.widget()->isVisible()) << "no keeps the window";
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Pole nazwa jest wymagane"_s);
        w.click(u"XiButton1"_s);
    });
    // Dialogs are matched in order of appearance, so the same question name is expected twice with
    // different answers.
    driver.expect(Question, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Nie wybrano pliku ! Zapisać pozycję bez pliku ?    "_s);
        w.click(u"XiButton2"_s);
    });
    driver.expect(Question, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    EXPECT_EQ(window.exec(), TQ_DLL_bFILE_LP1::kResultOk);
    EXPECT_EQ(count(), 1);
}

} // namespace
