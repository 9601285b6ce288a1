// Link and folder pickers and the text file windows through the C header.
#include "ApiFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <lz4.h>

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

using PickerApi = ViewApiTest;

// ---- Dgetielink -------------------------------------------------------------

QByteArray mozLz4(const QByteArray& json)
{
    // Eight bytes: the seven header characters plus their terminating zero, followed by the
    // uncompressed size in four bytes, lowest first, so a 300-byte JSON adds 2C 01 00 00.
    QByteArray out("mozLz40", 8);
    for (int i = 0; i < 4; ++i)
        out += char((quint32(json.size()) >> (8 * i)) & 0xFF);
    // Sized to the worst case LZ4 allows; only the n bytes actually written are appended after the
    // header.
    QByteArray block(LZ4_compressBound(int(json.size())), Qt::Uninitialized);
    const int n = LZ4_compress_default(json.constData(), block.data(), int(json.size()), int(block.size()));
    return out + block.left(n);
}

void writeSession(const TempDir& home)
{
    // The browser session file under the temporary home, holding two tabs whose addresses and
    // titles mix upper and lower case.
    home.writeFile(u".mozilla/firefox/ab12.default-release/sessionstore-backups/recovery.jsonlz4"_s,
                   mozLz4(R"({"windows":[{"tabs":[
                       {"index":1,"entries":[{"url":"https://Intranet.Firma.PL/Start","title":"Strona Główna"}]},
                       {"index":1,"entries":[{"url":"http://Wiki.local/Procedury","title":"PROCEDURY"}]}]}]})"));
}

TEST_F(PickerApi, LinkPickerWithoutBrowserTabsStartsEmpty)
{
    // Starts at -1 so that a handler which never ran cannot pass for an empty grid.
    int rows = -1;
    QString start;
    ModalDriver driver;
    driver.expect(u"Tgetie1"_s, [&](ModalWindow& w) {
        auto* grid = w.find<QTableWidget>(u"Ngrid1"_s);
        rows = grid->rowCount();
        EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), u"Adres URL"_s);
        start = w.text(u"Edit1"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tgetie1"_s, [&](ModalWindow& w) {
        w.type(u"Edit1"_s, u"http://serwer/dokumenty/"_s);
        w.click(u"XiButton1"_s);
    });
    // With no session file the first OK answers empty text; the second call answers what was typed
    // into Edit1.
    EXPECT_STREQ(Dgetielink("Wybierz adres", 2), "");
    EXPECT_EQ(fromHost(Dgetielink("Wybierz adres", 2)), u"http://serwer/dokumenty/"_s);
    EXPECT_EQ(rows, 0);
    // A null QString means Edit1 started with nothing in it.
    EXPECT_EQ(start, QString());
}

TEST_F(PickerApi, LinkPickerListsTheOpenTabsLowerCased)
{
    writeSession(m_home);
    QStringList cells;
    QString start;
    ModalDriver driver;
    driver.expect(u"Tgetie1"_s, [&](ModalWindow& w) {
        auto* grid = w.find<QTableWidget>(u"Ngrid1"_s);
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int col = 0; col < 3; ++col)
                cells << grid->item(row, col)->text();
        }
        start = w.text(u"Edit1"_s);
        // Clicking the title cell of the second row selects that row's address.
        const QRect cell = grid->visualItemRect(grid->item(1, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(fromHost(Dgetielink("", 2)), u"http://wiki.local/procedury"_s);
    // The columns are number, address and title, all lower-cased.
    EXPECT_EQ(cells, (QStringList{u"1"_s, u"https://intranet.firma.pl/start"_s, u"strona główna"_s, u"2"_s,
                                  u"http://wiki.local/procedury"_s, u"procedury"_s}));
    // Edit1 starts with the first tab's address.
    EXPECT_EQ(start, u"https://intranet.firma.pl/start"_s);
}

TEST_F(PickerApi, LinkPickerCancelGivesEmptyTextEvenAfterARowClick)
{
    writeSession(m_home);
    ModalDriver driver;
    driver.expect(u"Tgetie1"_s, [&](ModalWindow& w) {
        auto* grid = w.find<QTableWidget>(u"Ngrid1"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(1, 1)).center());
        // A row click alone fills Edit1, yet XiButton2 still answers empty text.
        EXPECT_EQ(w.text(u"Edit1"_s), u"http://wiki.local/procedury"_s);
        w.click(u"XiButton2"_s);
    });
    EXPECT_STREQ(Dgetielink("", 2), "");
}

TEST_F(PickerApi, LinkPickerTakesTheAddressOfAFavoritesShortcut)
{
    // A shortcut with CRLF lines and mixed case, which the answer keeps exactly, unlike the
    // browser tabs.
    const QString shortcut = m_home.writeFile(u"Favorites/Firma.url"_s,
                                              "[InternetShortcut]\r\nURL=https://www.Firma.pl/Oferta\r\n");
    // The shortcut's bytes are kept so the test can check that reading it leaves the file
    // unchanged.
    const QByteArray before = [&] {
        QFile f(shortcut);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString startFolder;
    ModalDriver driver;
    driver.expect(u"Tgetie1"_s, [&](ModalWindow& w) {
        // XiButton3 opens OpenDialog1, whose handler runs during this click, so Edit1 already
        // holds the address when XiButton1 answers.
        w.click(u"XiButton3"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"OpenDialog1"_s, [&](ModalWindow& w) {
        auto* dialog = qobject_cast<QFileDialog*>(w.widget());
        ASSERT_NE(dialog, nullptr);
        startFolder = dialog->directory().absolutePath();
        // The user types the file's name and confirms.
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(shortcut).fileName());
        // What "Open" does once the folder's listing has arrived.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(fromHost(Dgetielink("", 2)), u"https://www.Firma.pl/Oferta"_s);
    // The dialog starts in the home's Favorites folder.
    EXPECT_EQ(QDir(startFolder), QDir(m_home.filePath(u"Favorites"_s)));
    QFile after(shortcut);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// ---- Dngetdir ---------------------------------------------------------------

class FolderPickerApi : public PickerApi
{
protected:
    void SetUp() override
    {
        PickerApi::SetUp();
        // Besides two real folders this makes a hidden dot folder and three recycle-named folders
        // that must not be listed.
        for (const QString& folder : {u"Rok 2006"_s, u"Stare Dane/Archiwum"_s, u".ukryty"_s, u"RECYCLER"_s,
                                      u"Recycle.Bin"_s, u"recycled stuff"_s})
            ASSERT_TRUE(QDir(m_root.path()).mkpath(folder));
        // A plain file, which the folder tree must not show.
        m_root.writeFile(u"plik.txt"_s, "x");
    }

    // Chooses the node with this text (or closes without a choice) and answers.
    QString pick(const QString& node, QStringList* listed = nullptr, QString* shown = nullptr)
    {
        ModalDriver driver;
        driver.expect(u"Tngetdir"_s, [&](ModalWindow& w) {
            auto* tree = w.find<QTreeWidget>(u"TreeView1"_s);
            // Waits for the tree to show; if it never does, w.fail reports it and the handler
            // returns without answering.
            if (!QTest::qWaitFor([&] { return tree->isVisible(); })) {
                w.fail(u"the tree was never filled"_s);
                return;
            }
            if (listed) {
                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                    listed->append((*it)->text(0));
            }
            // An empty node means closing without a choice.
            if (node.isEmpty()) {
                w.close();
                return;
            }
            const auto items = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
            // Exactly one match is required, so a name that occurs twice fails instead of picking
            // one.
            if (items.size() != 1) {
                w.fail(u"no single node "_s + node);
                return;
            }
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                              tree->visualItemRect(items.constFirst()).center());
            if (shown)
                *shown = w.text(u"Label1"_s);
            // The answer comes from the button captioned "Tak", after Label1 has been read.
            clickCaption(w, u"Tak"_s);
        });
        // The root is passed in host bytes with "Dane" as its label, and the answer is turned back
        // into a QString.
        return fromHost(Dngetdir("Katalog", host(m_root.path()).constData(), "Dane", 2));
    }

    TempDir m_root;
};

TEST_F(FolderPickerApi, ListsSubFoldersWithoutDotAndRecycleFolders)
{
    QStringList listed;
    pick(QString(), &listed);
    // The root label comes first, then each folder before its children; the dot and recycle
    // folders and the file are left out.
    EXPECT_EQ(listed, (QStringList{u"Dane"_s, u"Rok 2006"_s, u"Stare Dane"_s, u"Archiwum"_s}));
}

TEST_F(FolderPickerApi, AnswersThePathBelowTheRootWithEveryRootLabelRemoved)
{
    QString shown;
    // The answer is the path below the root, while Label1 shows it under the root label.
    EXPECT_EQ(pick(u"Rok 2006"_s, nullptr, &shown), u"/Rok 2006"_s);
    EXPECT_EQ(shown, u"Dane/Rok 2006"_s);
    // Every "Dane" in the path is removed, the one inside "Stare Dane" too, which leaves "/Stare "
    // and its child "/Stare /Archiwum".
    EXPECT_EQ(pick(u"Stare Dane"_s), u"/Stare "_s);
    EXPECT_EQ(pick(u"Archiwum"_s), u"/Stare /Archiwum"_s);
}

TEST_F(FolderPickerApi, RootOrNoChoiceAnswersEmptyText)
{
    // Choosing the root itself answers empty text, as closing does.
    EXPECT_EQ(pick(u"Dane"_s), QString());
    EXPECT_EQ(pick(QString()), QString());
}

// ---- Dlistedit, Dlistget ------------------------------------------------------

QString readFile(const QString& path)
{
    QFile f(path);
    // "<missing>" tells an absent file apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : u"<missing>"_s;
}

TEST_F(PickerApi, ListEditCreatesAMissingFileWhenClosed)
{
    const QString path = m_home.filePath(u"lista.txt"_s);
    bool listHidden = false;
    ModalDriver driver;
    driver.expect(u"Tdlista"_s, [&](ModalWindow& w) {
        // Editing a list hides ListBox1 and XiButton2, and the window takes the size passed in.
        listHidden = !w.find<QWidget>(u"ListBox1"_s)->isVisible();
        EXPECT_FALSE(w.find<QWidget>(u"XiButton2"_s)->isVisible());
        EXPECT_EQ(w.widget()->size(), QSize(420, 300));
        w.type(u"Memo1"_s, u"Łódź"_s);
        w.click(u"XiButton1"_s);
    });
    Dlistedit(host(path).constData(), "Lista", 420, 300, 2);
    EXPECT_TRUE(listHidden);
    // The saved file ends with a newline after the last line typed.
    EXPECT_EQ(readFile(path), u"Łódź\n"_s);
}

TEST_F(PickerApi, ListEditLoadsTheFileAndWritesItBackOnTheCloseBox)
{
    const QString path = m_home.writeFile(u"lista.txt"_s, "alfa\nbeta\n");
    QString loaded;
    ModalDriver driver;
    driver.expect(u"Tdlista"_s, [&](ModalWindow& w) {
        auto* memo = w.find<QPlainTextEdit>(u"Memo1"_s);
        loaded = memo->toPlainText();
        memo->moveCursor(QTextCursor::End);
        typeText(memo, u"gamma"_s);
        // The close box saves just as XiButton1 does.
        w.close();
    });
    Dlistedit(host(path).constData(), "", 300, 200, 2);
    EXPECT_EQ(loaded, u"alfa\nbeta\n"_s);
    // "gamma", typed after the final newline, is saved with its own newline added.
    EXPECT_EQ(readFile(path), u"alfa\nbeta\ngamma\n"_s);
}

TEST_F(PickerApi, ListEditKeepsTheWindowOpenWhileTheFileCannotBeWritten)
{
    const QString folder = m_home.filePath(u"nowy"_s);
    const QString path = folder + u"/lista.txt"_s;
    QString error;
    ModalDriver driver;
    driver.expect(u"Tdlista"_s, [&](ModalWindow& w) {
        w.type(u"Memo1"_s, u"x"_s);
        // The error box handler runs during this click, and afterwards the window must still be
        // open.
        w.click(u"XiButton1"_s); // the folder is missing: the error box shows
        EXPECT_TRUE(w.widget()->isVisible());
        ASSERT_TRUE(QDir().mkpath(folder));
        // Now that the folder exists, the second OK saves and closes.
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) {
        error = qobject_cast<QMessageBox*>(w.widget())->text();
        qobject_cast<QMessageBox*>(w.widget())->button(QMessageBox::Ok)->click();
    });
    Dlistedit(host(path).constData(), "", 300, 200, 2);
    EXPECT_FALSE(error.isEmpty());
    // The message must not be the generic one a failing call shows.
    EXPECT_FALSE(error.startsWith(u"Error in Vdialog1DLL"_s));
    EXPECT_EQ(readFile(path), u"x\n"_s);
}

TEST_F(PickerApi, ListGetAnswersTheLastLineClicked)
{
    // The file is written in host bytes so that "żuraw" is read back as the same word.
    const QString path = m_home.writeFile(u"wybor.txt"_s, host(u"gamma\nalfa\nżuraw\nbeta\n"_s));
    QStringList sorted;
    ModalDriver driver;
    driver.expect(u"Tdlista"_s, [&](ModalWindow& w) {
        EXPECT_FALSE(w.find<QWidget>(u"Memo1"_s)->isVisible());
        auto* list = w.find<QListWidget>(u"ListBox1"_s);
        EXPECT_EQ(list->count(), 4);
        // Row 2 is clicked before sorting, and row 0 after it; only the last click counts.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        clickCaption(w, u"posortuj"_s);
        for (int i = 0; i < list->count(); ++i)
            sorted << list->item(i)->text();
        // After "posortuj" row 0 holds "alfa", which becomes the answer.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(fromHost(Dlistget(host(path).constData(), "", 300, 250, 2)), u"alfa"_s);
    EXPECT_EQ(sorted.size(), 4);
    EXPECT_EQ(sorted.constFirst(), u"alfa"_s);
}

TEST_F(PickerApi, ListGetDoubleClickClosesAndNoClickAnswersEmptyText)
{
    const QString path = m_home.writeFile(u"wybor.txt"_s, "jeden\ndwa\n");
    ModalDriver driver;
    driver.expect(u"Tdlista"_s, [](ModalWindow& w) {
        auto* list = w.find<QListWidget>(u"ListBox1"_s);
        const QPoint at = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        // A double-click on a row answers that row and closes the window without XiButton1.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    driver.expect(u"Tdlista"_s, [](ModalWindow& w) { w.close(); });
    EXPECT_EQ(fromHost(Dlistget(host(path).constData(), "", 300, 250, 2)), u"dwa"_s);
    // Closing without a click answers empty text.
    EXPECT_STREQ(Dlistget(host(path).constData(), "", 300, 250, 2), "");
    // A file that is not there gives an empty list.
    ModalDriver again;
    again.expect(u"Tdlista"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.find<QListWidget>(u"ListBox1"_s)->count(), 0);
        w.click(u"XiButton1"_s);
    });
    // A missing file opens with an empty list, and OK then answers empty text.
    EXPECT_STREQ(Dlistget(host(m_home.filePath(u"brak.txt"_s)).constData(), "", 300, 250, 2), "");
}

} // namespace
