// The dictionaries service through the forms library's real windows on a
// main database: what each picker answers and what it leaves in the service.
#include "GridRows.h"
#include "ModalDriver.h"
#include "RecordEditFixture.h"
#include "browser/DictionaryCommands.h"
#include "data/ProgramDictionaryHost.h"
#include "data/RecordDescriptions.h"
#include "dictionary/TZR_Slownik.h"
#include "filter/TMultiFiltr.h"
#include "multiedit/TMultiEdit.h"
#include "objects/MemoCommands.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::records::TMultiEdit;
using tv::records::TMultiFiltr;
using tv::records::TZR_Slownik;
using tv::test::gridColumn;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::selectGridRow;

namespace {

// What a picker can write into.
struct Targets
{
    // A filter box, an edit box and a plain string, reset before each run. The string starts as
    // "stare", so a cancel that clears it is visible.
    TMultiFiltr filter;
    TMultiEdit edit;
    QString text = u"stare"_s;
};

// One picker call: the window it opens, whether Panel1 should show, the row to pick and its id,
// how to call it, how to read the target back, and what the target holds after a cancel.
struct PickCase
{
    const char* name;
    QString window;
    bool panelShown;
    QString picked; // the phrase picked in the window
    int pickedId;
    // Pickers that write into text answer no id, so their lambdas return -1 and the id check is
    // skipped.
    std::function<int(TZR_Slownik&, Targets&)> run; // the answered id (the text forms answer -1)
    std::function<QString(const Targets&)> written; // what the target holds afterwards
    // Empty for the text and edit targets, which a cancel clears. The filter target keeps its old
    // text.
    QString afterCancel;                            // ... after a cancel
};

// Object names of the simple and the grouped dictionary windows.
const QString Simple = u"TZR_DLL_Slownik1"_s;
const QString Grouped = u"TZR_DLL_SlownikEx"_s;

QString textOf(const Targets& t)
{
    return t.text;
}
QString filterOf(const Targets& t)
{
    return t.filter.text();
}
QString editOf(const Targets& t)
{
    return t.edit.vString();
}

const std::vector<PickCase>& pickCases()
{
    // Simple types pick from SLOWNIK rows: type 1 holds "Wałki" (12) and type 3 holds "Dział A"
    // (13). Grouped type 2 picks from SLOWNIKEX rows 201 and 202. Only the simple filter and edit
    // pickers hide Panel1.
    static const std::vector<PickCase> cases = {
        {"Choose",
         Simple,
         true,
         u"Wałki"_s,
         12,
         [](TZR_Slownik& d, Targets& t) {
             d.Choose(1, t.text);
             return -1;
         },
         textOf,
         {}},
        {"ChooseId",
         Simple,
         true,
         u"Wałki"_s,
         12,
         [](TZR_Slownik& d, Targets&) { return d.ChooseId(1); },
         {},
         {}},
        {"ChooseIntoFilter", Simple, false, u"Dział A"_s, 13,
         [](TZR_Slownik& d, Targets& t) { return d.ChooseIntoFilter(3, t.filter); }, filterOf,
         u"Stary filtr"_s},
        {"ChooseIntoEdit",
         Simple,
         false,
         u"Wałki"_s,
         12,
         [](TZR_Slownik& d, Targets& t) { return d.ChooseIntoEdit(1, t.edit); },
         editOf,
         {}},
        {"ChooseExId",
         Grouped,
         true,
         u"Grupa B2"_s,
         202,
         [](TZR_Slownik& d, Targets&) { return d.ChooseEx(2); },
         {},
         {}},
        {"ChooseExText",
         Grouped,
         true,
         u"Grupa B2"_s,
         202,
         [](TZR_Slownik& d, Targets& t) {
             d.ChooseEx(2, t.text);
             return -1;
         },
         textOf,
         {}},
        {"ChooseExIntoFilter", Grouped, true, u"Grupa B1"_s, 201,
         [](TZR_Slownik& d, Targets& t) { return d.ChooseExIntoFilter(2, t.filter); }, filterOf,
         u"Stary filtr"_s},
        {"ChooseExIntoEdit",
         Grouped,
         true,
         u"Grupa B1"_s,
         201,
         [](TZR_Slownik& d, Targets& t) { return d.ChooseExIntoEdit(2, t.edit); },
         editOf,
         {}},
    };
    return cases;
}

class DictionariesTest : public tv::test::RecordEditFixture
{
protected:
    // After the base setup, points the dictionaries at the main database and loads the program's
    // dictionary types and host. It then inserts simple rows of types 1 to 4 and grouped rows of
    // types 1 and 2, each with a group name.
    void SetUp() override
    {
        RecordEditFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_services.Config.MainDb = &m_db->connection();
        m_services.Dictionaries.SetProgramDictionaries();
        m_services.Dictionaries.setHost(&m_host);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (11, 1, 'Łożyska')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (12, 1, 'Wałki')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (13, 3, 'Dział A')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (14, 4, 'Kadry')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (21, 2, 'Podział X')"_s);
        m_db->exec(
            u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA) values (201, 2, 'Grupa B1', 'Podział X')"_s);
        m_db->exec(
            u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA) values (202, 2, 'Grupa B2', 'Podział Y')"_s);
        m_db->exec(u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA) values (101, 1, 'Gratować', 'Obróbka')"_s);
    }

    void TearDown() override
    {
        // Unhooks the host and database before the base fixture tears down, so the services object
        // keeps no dangling pointers.
        m_services.Dictionaries.setHost(nullptr);
        m_services.Config.MainDb = nullptr;
        RecordEditFixture::TearDown();
    }

    TZR_Slownik& dictionaries() { return m_services.Dictionaries; }

    tv::app::ProgramDictionaryHost m_host;
};

} // namespace

TEST_F(DictionariesTest, EveryPickerAnswersThePickAndForgetsItOnCancel)
{
    for (const PickCase& c : pickCases()) {
        SCOPED_TRACE(c.name);
        Targets targets;
        const auto reset = [&targets] {
            targets.filter.SetValue(u"Stary filtr"_s, 5);
            targets.edit.setVString(u"stare"_s);
            targets.text = u"stare"_s;
        };
        reset();
        ModalDriver driver;
        // Starts opposite to the expected value, so a window that never opens fails the panel
        // check.
        bool panel = !c.panelShown;
        driver.expect(c.window, [&](ModalWindow& w) {
            panel = w.control(u"Panel1"_s)->isVisibleTo(w.widget());
            // Picks the row by its text and confirms with XiButton4.
            selectGridRow(w, c.picked);
            w.click(u"XiButton4"_s);
        });
        const int answered = c.run(dictionaries(), targets);
        EXPECT_EQ(panel, c.panelShown);
        if (answered != -1) {
            EXPECT_EQ(answered, c.pickedId);
        }
        if (c.written) {
            EXPECT_EQ(c.written(targets), c.picked);
        }
        // A confirmed pick is remembered in CurrentId and CurrentText.
        EXPECT_EQ(dictionaries().CurrentId, c.pickedId);
        EXPECT_EQ(dictionaries().CurrentText, c.picked);

        reset();
        // XiButton5 cancels: an id picker answers 0, the remembered pick is cleared, and text
        // targets end up with afterCancel.
        driver.expect(c.window, [](ModalWindow& w) { w.click(u"XiButton5"_s); });
        const int cancelled = c.run(dictionaries(), targets);
        if (cancelled != -1) {
            EXPECT_EQ(cancelled, 0);
        }
        if (c.written) {
            EXPECT_EQ(c.written(targets), c.afterCancel);
        }
        EXPECT_EQ(dictionaries().CurrentId, 0);
        EXPECT_EQ(dictionaries().CurrentText, QString());
        EXPECT_EQ(driver.forcedCloses(), 0);
    }
}

TEST_F(DictionariesTest, ACancelledFilterPickKeepsTheFilter)
{
    TMultiFiltr filter;
    filter.SetValue(u"Wałki"_s, 12);
    ModalDriver driver;
    // Closing the window counts as a cancel, and the filter keeps both its text and its id.
    driver.expect(Simple, [](ModalWindow& w) { w.close(); });
    EXPECT_EQ(dictionaries().ChooseIntoFilter(1, filter), 0);
    EXPECT_EQ(filter.text(), u"Wałki"_s);
    EXPECT_EQ(filter.id(), 12);
}

TEST_F(DictionariesTest, WindowsCarryTheTitlesOfTheirTypes)
{
    struct Case
    {
        std::function<void()> open;
        QString window;
        QString caption;
    };
    // Simple type 4 has no title, so its window's caption is empty. Grouped types carry their own
    // captions.
    const std::vector<Case> cases = {
        {[this] { dictionaries().ChooseId(1); }, Simple, u"Grupa 1"_s},
        {[this] { dictionaries().ChooseId(3); }, Simple, u"Dział/Wydział"_s},
        {[this] { dictionaries().ChooseId(4); }, Simple, QString()},
        {[this] { dictionaries().ChooseEx(1); }, Grouped, u"Zwroty technologiczne"_s},
        {[this] { dictionaries().ChooseEx(2); }, Grouped, u"ZGrupa 2"_s},
    };
    for (const Case& c : cases) {
        ModalDriver driver;
        QString caption = u"?"_s;
        driver.expect(c.window, [&](ModalWindow& w) {
            caption = w.widget()->windowTitle();
            w.close();
        });
        c.open();
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(DictionariesTest, GroupedPickStartsFilteredByItsInitialGroupAndItsGroupWindowIsTheSimpleOne)
{
    // The initial group for grouped type 2 limits the first listing to "Podział Y" rows, so only
    // "Grupa B2" shows.
    dictionaries().ExInitialGroups[2] = u"Podział Y"_s;
    ModalDriver driver;
    QStringList rows;
    QString groupCaption;
    driver.expect(Grouped, [&](ModalWindow& w) {
        rows = gridColumn(w);
        // The nested expectation is set before B1 is clicked, because B1 opens the group window as
        // a simple-dictionary window on top of the grouped one.
        driver.expect(Simple, [&](ModalWindow& s) {
            groupCaption = s.widget()->windowTitle();
            s.close();
        });
        w.click(u"B1"_s);
        selectGridRow(w, u"Grupa B2"_s);
        w.click(u"XiButton4"_s);
    });
    // The group window is closed without a pick, and the answer still comes from the grouped pick,
    // 202.
    EXPECT_EQ(dictionaries().ChooseEx(2), 202);
    EXPECT_EQ(rows, QStringList({u"Grupa B2"_s}));
    EXPECT_EQ(groupCaption, u"Podział dla Grupy 2"_s);
}

TEST_F(DictionariesTest, ReadPhraseNeedsTheMatchingType)
{
    // A phrase is found only when both the id and the type match, so an unknown id gives an empty
    // string. Without the main query every read answers empty.
    EXPECT_EQ(dictionaries().ReadPhrase(12, 1), u"Wałki"_s);
    EXPECT_EQ(dictionaries().ReadPhrase(12, 3), QString());
    EXPECT_EQ(dictionaries().ReadPhrase(999, 1), QString());
    EXPECT_EQ(dictionaries().ReadExPhrase(201, 2), u"Grupa B1"_s);
    EXPECT_EQ(dictionaries().ReadExPhrase(201, 1), QString());
    m_services.Config.MainQuery = nullptr;
    EXPECT_EQ(dictionaries().ReadPhrase(12, 1), QString());
}

TEST_F(DictionariesTest, AdministrationItemsOpenTheirDictionaries)
{
    struct Case
    {
        QString item;
        QString window;
        QString caption;
    };
    // Each administration item opens its dictionary with Panel1 visible. An unrelated item returns
    // false.
    const Case cases[] = {{u"Grupa 1"_s, Simple, u"Grupa 1"_s},
                          {u"Grupa 2"_s, Grouped, u"ZGrupa 2"_s},
                          {u"Dział / Wydział"_s, Simple, u"Dział/Wydział"_s},
                          {u"Zwroty technologiczne"_s, Grouped, u"Zwroty technologiczne"_s}};
    for (const Case& c : cases) {
        ModalDriver driver;
        QString caption;
        bool panel = false;
        driver.expect(c.window, [&](ModalWindow& w) {
            caption = w.widget()->windowTitle();
            panel = w.control(u"Panel1"_s)->isVisibleTo(w.widget());
            w.close();
        });
        EXPECT_TRUE(tv::app::DictionaryCommands::adminItem(dictionaries(), c.item));
        EXPECT_EQ(caption, c.caption);
        EXPECT_TRUE(panel) << c.item.toStdString();
    }
    EXPECT_FALSE(tv::app::DictionaryCommands::adminItem(dictionaries(), u"Ustawienia"_s));
}

TEST_F(DictionariesTest, FilterPanelsPickFromTheirDictionaries)
{
    struct Case
    {
        int which;
        QString window;
        QString picked;
        int id;
    };
    // which values 0, 1 and 2 pick from group 1, grouped group 2 and the department dictionary.
    // Each pick writes both text and id into the box.
    const Case cases[] = {
        {0, Simple, u"Łożyska"_s, 11}, {1, Grouped, u"Grupa B2"_s, 202}, {2, Simple, u"Dział A"_s, 13}};
    for (const Case& c : cases) {
        TMultiFiltr box;
        ModalDriver driver;
        driver.expect(c.window, [&](ModalWindow& w) {
            selectGridRow(w, c.picked);
            w.click(u"XiButton4"_s);
        });
        tv::app::DictionaryCommands::chooseFilter(dictionaries(), box, c.which);
        EXPECT_EQ(box.text(), c.picked);
        EXPECT_EQ(box.id(), c.id);
    }
}

TEST_F(DictionariesTest, MemoCommandSevenInsertsATechnologyPhrase)
{
    QPlainTextEdit memo;
    memo.setPlainText(u"Krok: "_s);
    memo.moveCursor(QTextCursor::End);
    // Command 7 opens the grouped technology-phrase dictionary and inserts the pick at the cursor.
    // A cancel leaves the memo unchanged.
    tv::app::MemoCommands commands(&memo, false);
    commands.setPhraseDictionary(dictionaries());
    ModalDriver driver;
    QString caption;
    driver.expect(Grouped, [&](ModalWindow& w) {
        caption = w.widget()->windowTitle();
        selectGridRow(w, u"Gratować"_s);
        w.click(u"XiButton4"_s);
    });
    commands.run(7);
    EXPECT_EQ(caption, u"Zwroty technologiczne"_s);
    EXPECT_EQ(memo.toPlainText(), u"Krok: Gratować"_s);
    driver.expect(Grouped, [](ModalWindow& w) { w.click(u"XiButton5"_s); });
    commands.run(7);
    EXPECT_EQ(memo.toPlainText(), u"Krok: Gratować"_s);
}

TEST_F(DictionariesTest, RecordEditorDictionaryButtonsWriteThePickedPhrase)
{
    auto& products = open(u"p_prod"_s);
    // Describes the product editor on the services' record form, so that its boxes get their
    // dictionary buttons.
    tv::app::RecordDescriptions::RE_Produkt(m_services.RecordForm);
    ModalDriver driver;
    QString afterCancel = u"?"_s;
    driver.expect(u"ZR_FO_RecordEdit1"_s, [&](ModalWindow& w) {
        auto* group1 = w.find<TMultiEdit>(u"MultiEdit4"_s);
        auto* group2 = w.find<TMultiEdit>(u"MultiEdit5"_s);
        auto* name = w.find<TMultiEdit>(u"MultiEdit1"_s);
        if (!group1 || !group2 || !name)
            return;
        // Each expectation is set just before its button opens a window. Box 4 picks from the
        // simple dictionary with Panel1 hidden, and box 5 picks from the grouped one.
        driver.expect(Simple, [](ModalWindow& s) {
            EXPECT_FALSE(s.control(u"Panel1"_s)->isVisibleTo(s.widget()));
            selectGridRow(s, u"Wałki"_s);
            s.click(u"XiButton4"_s);
        });
        group1->button()->click();
        driver.expect(Grouped, [](ModalWindow& g) {
            selectGridRow(g, u"Grupa B2"_s);
            g.click(u"XiButton4"_s);
        });
        group2->button()->click();
        // Cancelling clears box 4, as afterCancel records. The following pick of "Łożyska" is the
        // value that gets saved.
        driver.expect(Simple, [](ModalWindow& s) { s.click(u"XiButton5"_s); });
        group1->button()->click();
        afterCancel = group1->vString();
        driver.expect(Simple, [](ModalWindow& s) {
            selectGridRow(s, u"Łożyska"_s);
            s.click(u"XiButton4"_s);
        });
        group1->button()->click();
        name->setVString(u"Tuleja"_s);
        w.click(u"XiButton1"_s);
    });
    // ModeAdd stores a new row, whose grupa1 and grupa2 come from the last confirmed picks.
    ASSERT_TRUE(m_services.RecordForm.RecordEdit(products, tv::records::TZR_FO::ModeAdd));
    EXPECT_EQ(afterCancel, QString());
    EXPECT_EQ(scalar(u"select grupa1 from p_prod"_s).toString(), u"Łożyska"_s);
    EXPECT_EQ(scalar(u"select grupa2 from p_prod"_s).toString(), u"Grupa B2"_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The filter and find boxes' dictionary buttons reach the dictionaries
// through the services object: simple types as they are, grouped ones + 100.
TEST_F(DictionariesTest, FilterBoxChooserPicksSimpleAndGroupedPhrases)
{
    // The chooser takes a type and answers the picked phrase, or nullopt on a cancel. Type 101
    // reaches grouped type 1.
    const auto& choose = m_services.Filters.chooser();
    ASSERT_TRUE(choose);
    ModalDriver driver;
    driver.expect(Simple, [](ModalWindow& w) {
        selectGridRow(w, u"Wałki"_s);
        w.click(u"XiButton4"_s);
    });
    EXPECT_EQ(choose(1, nullptr), std::optional<QString>(u"Wałki"_s));
    driver.expect(Grouped, [](ModalWindow& w) {
        selectGridRow(w, u"Gratować"_s);
        w.click(u"XiButton4"_s);
    });
    EXPECT_EQ(choose(101, nullptr), std::optional<QString>(u"Gratować"_s));
    // Escape on the grid cancels the window, so the chooser answers nullopt.
    driver.expect(Simple, [](ModalWindow& w) { w.key(Qt::Key_Escape, u"XDBGrid1"_s); });
    EXPECT_EQ(choose(1, nullptr), std::nullopt);
    EXPECT_EQ(driver.forcedCloses(), 0);
}
