/*
 * Tests LinksTab and its helpers. LinkList::listLines builds the SQL that filters links by access
 * level, and LinkList::fileNamePart picks the part of a link that is logged. TLinki is the link
 * editor window. The fixture tests store links directly and drive the editor and message box
 * through ModalDriver. Opening a link is logged with its name part, while adding and editing are
 * not. Deleting goes through the host's record editor, and a save refused by the database keeps
 * the editor open.
 */
#include "tabs/LinksTab.h"

#include "ModalDriver.h"
#include "TabsFixture.h"
#include "tabs/LinkList.h"
#include "tabs/TLinki.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using tv::app::LinkList;
using tv::app::LinksTab;
using tv::app::TLinki;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// The editor and the message box are matched by these window names.
const QString Editor = u"Linki"_s;
const QString OkBox = u"Tok1"_s;

class LinksTabTest : public tv::test::TabsTest
{
protected:
    void SetUp() override
    {
        TabsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_tab = std::make_unique<LinksTab>(*m_services, m_db->connection(), *m_query);
        m_tab->setHost(this);
    }

    void TearDown() override
    {
        m_tab.reset();
        TabsTest::TearDown();
    }

    void storeLink(int productId, const QString& name, const QString& link, int level)
    {
        m_query->runFresh(u"insert into p_linki (id_p, nazwa, link, alevel) values (:p, :n, :l, :a)"_s,
                          [&](tv::db::FbQuery& q) {
                              q.param(u"p"_s).setValue(productId);
                              q.param(u"n"_s).setValue(name);
                              q.param(u"l"_s).setValue(link);
                              q.param(u"a"_s).setValue(level);
                          });
    }

    std::unique_ptr<LinksTab> m_tab;
};

// Level 0 sees only alevel 0, level 1 sees alevel 0 and 1, and level 2 sees every link. Every list
// is ordered by upper-cased name.
TEST(LinkListLines, FollowTheAccessLevel)
{
    const QString head = u"Select * from p_linki \nwhere ID_P =:idp\n"_s;
    EXPECT_EQ(LinkList::listLines(0).join(u'\n'), head + u"and alevel =0\norder by upper(nazwa)"_s);
    EXPECT_EQ(LinkList::listLines(1).join(u'\n'), head + u"and alevel < 2\norder by upper(nazwa)"_s);
    EXPECT_EQ(LinkList::listLines(2).join(u'\n'), head + u"order by upper(nazwa)"_s);
}

// A Windows path yields the file name. A URL keeps everything after the colon of its scheme,
// starting with "//". A path with only forward slashes yields its last segment, while one ending
// in a slash, or a bare name, comes back whole.
TEST(LinkFileNamePart, IsWhatFollowsTheLastBackslashOrColon)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"C:\\Dokumenty\\plan.pdf"_s, u"plan.pdf"_s},
        {u"\\\\serwer\\udział\\rysunek.dwg"_s, u"rysunek.dwg"_s},
        {u"https://www.example.com/a/b.html"_s, u"//www.example.com/a/b.html"_s},
        {u"ftp://serwer/plik.zip"_s, u"//serwer/plik.zip"_s},
        {u"/home/anna/dokumenty/plan.pdf"_s, u"plan.pdf"_s},
        {u"/srv/katalog/"_s, u"/srv/katalog/"_s},
        {u"plan.pdf"_s, u"plan.pdf"_s},
    };
    for (const auto& [link, part] : cases)
        EXPECT_EQ(LinkList::fileNamePart(link), part) << link.toStdString();
}

// The row for product 8 never shows. Ordering by upper-cased name puts "alfa", "Beta", "gamma" and
// "ZETA" in that order despite their mixed case.
TEST_F(LinksTabTest, EachLevelSeesWhatItMayByNameIgnoringCase)
{
    storeLink(7, u"gamma"_s, u"c"_s, 0);
    storeLink(7, u"Beta"_s, u"b"_s, 1);
    storeLink(7, u"alfa"_s, u"a"_s, 2);
    storeLink(7, u"ZETA"_s, u"z"_s, 0);
    storeLink(8, u"obcy"_s, u"o"_s, 0);
    const QList<QStringList> expected = {{u"gamma"_s, u"ZETA"_s},
                                         {u"Beta"_s, u"gamma"_s, u"ZETA"_s},
                                         {u"alfa"_s, u"Beta"_s, u"gamma"_s, u"ZETA"_s}};
    for (int level = 0; level < 3; ++level) {
        m_tab->setLevel(level);
        m_tab->refresh(7);
        EXPECT_EQ(names(m_tab->dataset()), expected.at(level)) << "level " << level;
    }
}

// The link with an empty target is neither opened nor logged. The two others are logged with their
// fileNamePart, not the full link.
TEST_F(LinksTabTest, OpeningLogsTheFileNamePart)
{
    storeLink(7, u"plan"_s, u"C:\\Dokumenty\\plan.pdf"_s, 0);
    storeLink(7, u"strona"_s, u"https://www.example.com/produkty"_s, 0);
    storeLink(7, u"pusty"_s, QString(), 0);
    m_tab->refresh(7);
    for (const QString& name : {u"plan"_s, u"strona"_s, u"pusty"_s}) {
        ASSERT_TRUE(m_tab->dataset().locate(u"NAZWA"_s, name));
        m_tab->openLink();
    }
    EXPECT_EQ(m_opener.opened(),
              (QStringList{u"C:\\Dokumenty\\plan.pdf"_s, u"https://www.example.com/produkty"_s}));
    EXPECT_EQ(logLines(), (QStringList{u"4|Nowak Anna|Otwarcie pliku plan.pdf"_s,
                                       u"4|Nowak Anna|Otwarcie pliku //www.example.com/produkty"_s}));
}

TEST_F(LinksTabTest, CancelledFolderChooserEmptiesTheLink)
{
    // The editor is built directly from its input, with link "/stary/katalog". Cancelling the
    // folder chooser clears the link instead of keeping it, and a chosen folder gets a trailing
    // slash.
    TLinki editor(u" Edytuj obiekt"_s, {u"Nazwa"_s, QString(), u"/stary/katalog"_s, 1}, {});
    m_folders.setAnswer(std::nullopt);
    editor.chooseFolder();
    EXPECT_EQ(editor.input().link, QString());
    EXPECT_EQ(m_folders.title(), u"Wybierz katalog"_s);
    m_folders.setAnswer(u"/srv/dokumenty"_s);
    editor.chooseFolder();
    EXPECT_EQ(editor.input().link, u"/srv/dokumenty/"_s);
}

TEST_F(LinksTabTest, AddedLinkIsSavedListedAndCurrent)
{
    storeLink(7, u"zzz"_s, u"z"_s, 0);
    m_tab->setLevel(2);
    m_tab->refresh(7);
    ModalDriver driver;
    // The first OK with empty fields raises the required-fields message box, which the second
    // expectation answers. The fields are filled only after that, and the second OK saves.
    driver.expect(Editor, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u" Dodaj obiekt"_s);
        w.click(u"XiButton1"_s);
        w.type(u"Edit1"_s, u"Katalog rysunków"_s);
        w.type(u"Edit2"_s, u"wspólny"_s);
        w.type(u"Edit3"_s, u"/srv/rysunki/"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Pola Nazwa i Link są wymagane   "_s);
        w.click(u"XiButton1"_s);
    });
    m_tab->add();
    EXPECT_EQ(driver.forcedCloses(), 0);
    // The new link sorts before "zzz" and becomes the current row, which the NAZWA and UWAGI reads
    // depend on.
    EXPECT_EQ(names(m_tab->dataset()), (QStringList{u"Katalog rysunków"_s, u"zzz"_s}));
    EXPECT_EQ(m_tab->dataset().asString(u"NAZWA"_s), u"Katalog rysunków"_s);
    EXPECT_EQ(m_tab->dataset().asString(u"UWAGI"_s), u"wspólny"_s);
    EXPECT_TRUE(logLines().isEmpty()) << "link changes are not logged";
}

TEST_F(LinksTabTest, RefusedSaveKeepsTheEditorOpenWithTheInput)
{
    // The check constraint makes the database refuse any link named "ZLA".
    m_db->exec(u"alter table p_linki add constraint CHK_LINK_NAZWA check (nazwa <> 'ZLA')"_s);
    storeLink(7, u"stary"_s, u"s"_s, 0);
    m_tab->setLevel(2);
    m_tab->refresh(7);
    ModalDriver driver;
    driver.expect(Editor, [this](ModalWindow& w) {
        w.find<QLineEdit>(u"Edit1"_s)->clear();
        w.type(u"Edit1"_s, u"ZLA"_s);
        // After the refused save the editor is still open with the typed text, and the database
        // still holds "stary". The error box is answered by the second expectation.
        w.click(u"XiButton1"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(w.text(u"Edit1"_s), u"ZLA"_s);
        EXPECT_EQ(w.text(u"Edit3"_s), u"s"_s);
        EXPECT_EQ(column(u"select nazwa from p_linki"_s), QStringList{u"stary"_s});
        w.find<QLineEdit>(u"Edit1"_s)->clear();
        w.type(u"Edit1"_s, u"nowy"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        // The message shown is the database's error, which names the constraint.
        EXPECT_TRUE(w.text(u"Label1"_s).contains(u"CHK_LINK_NAZWA"_s)) << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    m_tab->edit();
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(column(u"select nazwa from p_linki"_s), QStringList{u"nowy"_s});
    EXPECT_EQ(names(m_tab->dataset()), QStringList{u"nowy"_s});
}

// remove asks the record editor to delete "pierwszy" from p_linki. The tab then re-reads, so only
// "drugi" remains.
TEST_F(LinksTabTest, DeleteAsksThroughTheRecordEditorAndRereads)
{
    storeLink(7, u"pierwszy"_s, u"a"_s, 0);
    storeLink(7, u"drugi"_s, u"b"_s, 0);
    m_tab->refresh(7);
    ASSERT_TRUE(m_tab->dataset().locate(u"NAZWA"_s, u"pierwszy"_s));
    m_tab->remove();
    EXPECT_EQ(m_editorCalls, QStringList{u"delete p_linki pierwszy"_s});
    EXPECT_EQ(names(m_tab->dataset()), QStringList{u"drugi"_s});
}

} // namespace
