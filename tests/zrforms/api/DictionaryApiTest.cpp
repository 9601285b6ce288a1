// The dictionary windows through their exports, on a real main database.
#include "GridRows.h"
#include "MainSchemaDb.h"
#include "ModalDriver.h"
#include "SchemaTestUtil.h"
#include "text/Win1250.h"
#include "zrforms.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::gridColumn;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::selectGridRow;

namespace {

// Object names of the windows that the ModalDriver steps wait for.
const QString Simple = u"TZR_DLL_Slownik1"_s;
const QString Grouped = u"TZR_DLL_SlownikEx"_s;
const QString GroupedEditor = u"TZR_DLL_SlownikEx_Edit"_s;
const QString Memo = u"TZR_DLL_SlownikMemo"_s;
const QString MemoEditor = u"TZR_DLL_SlownikMemo_Edit"_s;
const QString Symbol = u"Tgetsymb"_s;
const QString Message = u"Tok1"_s;
const QString Question = u"Ttaknie1"_s;

// Text with quotes, SQL comment marks and the LIKE wildcards % and _; the tests check that it is
// stored or matched as plain text.
const QStringList Hostile = {u"' OR 1=1 --"_s, u"%"_s, u"_"_s, u"x'); DROP TABLE P_PROD; --"_s};

// Visibility is checked relative to the window itself, and a missing control counts as not shown.
bool shown(ModalWindow& w, const QString& name)
{
    QWidget* c = w.control(name);
    return c && c->isVisibleTo(w.widget());
}

// The pick holds Windows-1250 bytes; they are decoded to compare with Unicode literals.
QString fromPick(const ZrDictionaryPick& pick)
{
    return tv::text::fromWin1250(pick.phrase);
}

class DictionaryApiTest : public tv::test::MainSchemaTest
{
protected:
    // Nothing is inserted if the base setup skipped or failed. Type 1 has rows 11 and 12, and type
    // 2 has rows 21 and 22, which serve as the group names for the SLOWNIKEX rows 201 (Podział X)
    // and 202 (Podział Y).
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (11, 1, 'Łożyska')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (12, 1, 'Wałki')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (13, 3, 'Dział A')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (21, 2, 'Podział X')"_s);
        m_db->exec(u"insert into SLOWNIK (ID, TYP, FRAZA) values (22, 2, 'Podział Y')"_s);
        m_db->exec(u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA, UWAGI) values (201, 2, 'Grupa B1', "
                   u"'Podział X', 'pierwsza')"_s);
        m_db->exec(
            u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA) values (202, 2, 'Grupa B2', 'Podział Y')"_s);
        m_db->exec(
            u"insert into SSPEC (ID, TYP, USETO, NAME, SX) values (301, 1, 1, 'Nota', 'Długi tekst')"_s);
    }

    uint32_t handle() const { return m_db->connection().handle(); }

    QStringList column(const QString& sql) { return tv::test::selectNames(m_db->connection(), sql); }
    int count(const QString& sql) { return tv::test::selectValue(m_db->connection(), sql).toInt(); }

    // Every insert into table is refused by the database with the message given.
    void refuseInserts(const QString& table)
    {
        // The trigger fires before every insert or update on the table and raises E_ODMOWA, so
        // each save fails with that message text, which the tests then look for.
        m_db->exec(u"create exception E_ODMOWA 'Odmowa zapisu w słowniku'"_s);
        m_db->exec(u"create trigger T_ODMOWA for "_s + table +
                   u" active before insert or update position 5 as begin exception E_ODMOWA; end"_s);
    }

    // The byte arrays are kept in m_texts because call only points into them; calling groupedCall
    // again replaces them, so each call must be used before the next one is built. Type 2 phrases
    // take their groups from type 2 SLOWNIK rows.
    ZrDictionaryExCall groupedCall(const QByteArray& initialGroup = {})
    {
        m_texts = {tv::text::toWin1250Lossy(u"ZGrupa 2"_s), tv::text::toWin1250Lossy(u"Grupa 2"_s),
                   initialGroup, tv::text::toWin1250Lossy(u"Podział dla Grupy 2"_s)};
        ZrDictionaryExCall call{};
        call.caption = m_texts[0].constData();
        call.phraseTitle = m_texts[1].constData();
        call.initialGroup = m_texts[2].constData();
        call.groupTitle = m_texts[3].constData();
        call.type = 2;
        call.groupType = 2;
        call.groupShowPanel = 1;
        return call;
    }

    QList<QByteArray> m_texts;
};

} // namespace

TEST_F(DictionaryApiTest, SimplePickGivesIdAndPhraseAndCancelGivesNothing)
{
    ModalDriver driver;
    QStringList rows;
    QString caption;
    // The grid shows only type 1 rows, so 13, 21 and 22 are left out; XiButton4 returns the picked
    // row, id 12.
    driver.expect(Simple, [&](ModalWindow& w) {
        rows = gridColumn(w);
        caption = w.widget()->windowTitle();
        selectGridRow(w, u"Wałki"_s);
        w.click(u"XiButton4"_s);
    });
    ZrDictionaryPick pick{};
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 0);
    EXPECT_EQ(rows, QStringList({u"Łożyska"_s, u"Wałki"_s}));
    EXPECT_EQ(caption, u"Grupa 1"_s);
    EXPECT_EQ(pick.id, 12);
    EXPECT_EQ(fromPick(pick), u"Wałki"_s);

    driver.expect(Simple, [](ModalWindow& w) {
        selectGridRow(w, u"Wałki"_s);
        // Cancelling with XiButton5 clears the pick even though a row is selected.
        w.click(u"XiButton5"_s);
    });
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 0);
    EXPECT_EQ(pick.id, 0);
    EXPECT_STREQ(pick.phrase, "");

    driver.expect(Simple, [](ModalWindow& w) { w.key(Qt::Key_Escape, u"XDBGrid1"_s); });
    // id is set to 99 first, so the 0 after Escape proves the pick was overwritten and not left as
    // it was.
    pick.id = 99;
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 0);
    EXPECT_EQ(pick.id, 0);
    // forcedCloses stays 0 when every window was closed by its own step rather than by the driver.
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, SimpleWindowShowsThePanelAndEditButtonAsAsked)
{
    struct Case
    {
        int32_t panel;
        int32_t edit;
        bool panelShown;
        bool editShown;
        int deleteLeft;
    };
    // Each case gives the panel flag, the edit flag, the expected visibility of both, and the x of
    // the delete button: 112 while edit is hidden, moving 104 pixels to 216 when it shows.
    const Case cases[] = {{0, 0, false, false, 112}, {1, 0, true, false, 112}, {1, 1, true, true, 216}};
    for (const Case& c : cases) {
        ModalDriver driver;
        bool panel = false;
        bool edit = false;
        int deleteLeft = 0;
        driver.expect(Simple, [&](ModalWindow& w) {
            panel = shown(w, u"Panel1"_s);
            edit = shown(w, u"XiButton3"_s);
            deleteLeft = w.control(u"XiButton2"_s)->x();
            w.close();
        });
        ZrDictionaryPick pick{};
        QDLLSl_1(&pick, handle(), 1, "Grupa 1", c.panel, c.edit);
        EXPECT_EQ(panel, c.panelShown) << c.panel << c.edit;
        EXPECT_EQ(edit, c.editShown) << c.panel << c.edit;
        EXPECT_EQ(deleteLeft, c.deleteLeft) << c.panel << c.edit;
    }
}

TEST_F(DictionaryApiTest, AddEditAndDeleteInTheSimpleWindow)
{
    ModalDriver driver;
    QStringList afterAdd;
    QStringList afterEdit;
    QStringList afterDelete;
    driver.expect(Simple, [&](ModalWindow& w) {
        // Each Symbol step is registered before the click that opens that window, because the
        // window opens and closes inside the click.
        driver.expect(Symbol, [](ModalWindow& s) {
            s.find<QLineEdit>(u"xiEdit1"_s)->insert(u"Śruby"_s);
            s.click(u"XiButton1"_s);
        });
        w.click(u"XiButton1"_s);
        afterAdd = gridColumn(w);
        driver.expect(Symbol, [](ModalWindow& s) {
            s.find<QLineEdit>(u"xiEdit1"_s)->setText(u"Śruby M8"_s);
            s.click(u"XiButton1"_s);
        });
        // The edit changes the row just added, giving Śruby M8; deleting Łożyska takes two yes
        // answers, after which only Śruby M8 and Wałki are left.
        w.click(u"XiButton3"_s);
        afterEdit = gridColumn(w);
        selectGridRow(w, u"Łożyska"_s);
        driver.expect(Question, [](ModalWindow& q) { q.click(u"XiButton1"_s); });
        driver.expect(Question, [](ModalWindow& q) { q.click(u"XiButton1"_s); });
        w.click(u"XiButton2"_s);
        afterDelete = gridColumn(w);
        selectGridRow(w, u"Śruby M8"_s);
        w.click(u"XiButton4"_s);
    });
    ZrDictionaryPick pick{};
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 1);
    EXPECT_EQ(afterAdd, QStringList({u"Łożyska"_s, u"Śruby"_s, u"Wałki"_s}));
    EXPECT_EQ(afterEdit, QStringList({u"Łożyska"_s, u"Śruby M8"_s, u"Wałki"_s}));
    EXPECT_EQ(afterDelete, QStringList({u"Śruby M8"_s, u"Wałki"_s}));
    EXPECT_EQ(fromPick(pick), u"Śruby M8"_s);
    // The picked id must belong to the stored row, which shows the pick takes its id from the
    // database row.
    EXPECT_EQ(count(u"select count(*) from SLOWNIK where TYP = 1 and FRAZA = 'Śruby M8' and ID = %1"_s.arg(
                  pick.id)),
              1);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, SimpleDeleteNeedsTwoYesAnswers)
{
    ModalDriver driver;
    QString first;
    QString second;
    driver.expect(Simple, [&](ModalWindow& w) {
        selectGridRow(w, u"Łożyska"_s);
        driver.expect(Question, [&](ModalWindow& q) {
            first = q.text(u"Label1"_s);
            q.click(u"XiButton1"_s);
        });
        driver.expect(Question, [&](ModalWindow& q) {
            second = q.text(u"Label1"_s);
            // The second question is answered no, so row 11 stays in the table even though the
            // first answer was yes.
            q.click(u"XiButton2"_s);
        });
        w.click(u"XiButton2"_s);
        w.close();
    });
    ZrDictionaryPick pick{};
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 0);
    EXPECT_EQ(first, u"usunąć Łożyska"_s);
    EXPECT_EQ(second, u"Na pewno usunąć Łożyska"_s);
    EXPECT_EQ(count(u"select count(*) from SLOWNIK where ID = 11"_s), 1);
}

TEST_F(DictionaryApiTest, RefusedSimpleInsertShowsTheMessageAndOffersTheTypedText)
{
    refuseInserts(u"SLOWNIK"_s);
    ModalDriver driver;
    QString message;
    QString offered;
    driver.expect(Simple, [&](ModalWindow& w) {
        driver.expect(Symbol, [](ModalWindow& s) {
            s.find<QLineEdit>(u"xiEdit1"_s)->insert(u"Nowa grupa"_s);
            s.click(u"XiButton1"_s);
        });
        // After the refusal message, the symbol window opens again with the typed text; cancelling
        // it leaves the five rows from SetUp.
        driver.expect(Message, [&](ModalWindow& m) {
            message = m.text(u"Label1"_s);
            m.click(u"XiButton1"_s);
        });
        driver.expect(Symbol, [&](ModalWindow& s) {
            offered = s.text(u"xiEdit1"_s);
            s.click(u"XiButton2"_s);
        });
        w.click(u"XiButton1"_s);
        w.close();
    });
    ZrDictionaryPick pick{};
    QDLLSl_1(&pick, handle(), 1, "Grupa 1", 1, 0);
    EXPECT_TRUE(message.contains(u"Odmowa zapisu"_s)) << message.toStdString();
    EXPECT_EQ(offered, u"Nowa grupa"_s);
    EXPECT_EQ(count(u"select count(*) from SLOWNIK"_s), 5);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, HostileTextIsStoredAsTyped)
{
    ModalDriver driver;
    driver.expect(Simple, [&](ModalWindow& w) {
        // Each text is added as type 7; they come back uppercased and in the order added, and the
        // type 1 rows and P_PROD are untouched.
        for (const QString& text : Hostile) {
            driver.expect(Symbol, [text](ModalWindow& s) {
                s.find<QLineEdit>(u"xiEdit1"_s)->insert(text);
                s.click(u"XiButton1"_s);
            });
            w.click(u"XiButton1"_s);
        }
        w.close();
    });
    ZrDictionaryPick pick{};
    QDLLSl_1(&pick, handle(), 7, "Obce", 1, 0);
    QStringList stored = column(u"select FRAZA from SLOWNIK where TYP = 7 order by ID"_s);
    QStringList expected;
    for (const QString& text : Hostile)
        expected.append(text.toUpper());
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(count(u"select count(*) from SLOWNIK where TYP = 1"_s), 2);
    EXPECT_EQ(count(u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'P_PROD'"_s), 1);
}

TEST_F(DictionaryApiTest, GroupedPickStartsOnItsGroupAndTheFilterPicksAnother)
{
    ModalDriver driver;
    QStringList first;
    QStringList second;
    QStringList cleared;
    driver.expect(Grouped, [&](ModalWindow& w) {
        first = gridColumn(w);
        driver.expect(Simple, [](ModalWindow& s) {
            selectGridRow(s, u"Podział Y"_s);
            s.click(u"XiButton4"_s);
        });
        // B1 opens the simple window of groups and picking Podział Y swaps the filter, while B2
        // clears it and shows both rows.
        w.click(u"B1"_s);
        second = gridColumn(w);
        w.click(u"B2"_s);
        cleared = gridColumn(w);
        selectGridRow(w, u"Grupa B1"_s);
        w.click(u"XiButton4"_s);
    });
    ZrDictionaryPick pick{};
    // The initial group is given in lower case, yet only the Podział X row shows, so the group
    // match ignores case.
    QDLLSlEX(&pick, handle(), groupedCall(tv::text::toWin1250Lossy(u"podział x"_s)));
    EXPECT_EQ(first, QStringList({u"Grupa B1"_s}));
    EXPECT_EQ(second, QStringList({u"Grupa B2"_s}));
    EXPECT_EQ(cleared, QStringList({u"Grupa B1"_s, u"Grupa B2"_s}));
    EXPECT_EQ(pick.id, 201);
    EXPECT_EQ(fromPick(pick), u"Grupa B1"_s);

    driver.expect(Grouped, [](ModalWindow& w) { w.click(u"XiButton5"_s); });
    QDLLSlEX(&pick, handle(), groupedCall());
    EXPECT_EQ(pick.id, 0);
    EXPECT_STREQ(pick.phrase, "");
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, GroupedWindowHidesEditingWhenAskedAndSortsByGroup)
{
    ModalDriver driver;
    bool panel = true;
    QStringList byGroup;
    QString sortEntry;
    driver.expect(Grouped, [&](ModalWindow& w) {
        panel = shown(w, u"Panel1"_s);
        sortEntry = w.text(u"ComboBox1"_s);
        // Row 203 is added while the window is open; changing the sort reloads the grid, so it
        // appears. The order by group, then phrase, is B1 (Podział X), then A9 and B2 (Podział Y).
        m_db->exec(
            u"insert into SLOWNIKEX (ID, TYP, FRAZA, GRUPA) values (203, 2, 'Grupa A9', 'Podział Y')"_s);
        w.find<QComboBox>(u"ComboBox1"_s)->setCurrentIndex(1);
        byGroup = gridColumn(w);
        w.close();
    });
    ZrDictionaryExCall call = groupedCall();
    call.hideEditing = 1;
    ZrDictionaryPick pick{};
    QDLLSlEX(&pick, handle(), call);
    EXPECT_FALSE(panel);
    // The sort entry is the phrase title followed by ,Grupa.
    EXPECT_EQ(sortEntry, u"Grupa 2,Grupa"_s);
    EXPECT_EQ(byGroup, QStringList({u"Grupa B1"_s, u"Grupa A9"_s, u"Grupa B2"_s}));
}

TEST_F(DictionaryApiTest, GroupedAddTakesTheGroupFromItsDictionary)
{
    ModalDriver driver;
    QString required;
    driver.expect(Grouped, [&](ModalWindow& w) {
        driver.expect(GroupedEditor, [&](ModalWindow& e) {
            EXPECT_EQ(e.widget()->windowTitle(), u"Dodaj"_s);
            driver.expect(Message, [&](ModalWindow& m) {
                required = m.text(u"Label1"_s);
                m.click(u"XiButton1"_s);
            });
            // Saving with the phrase empty gives the required-field message, which names the field
            // by its title, Grupa 2, and keeps the editor open.
            e.click(u"XiButton1"_s);
            e.find<QLineEdit>(u"Edit1"_s)->setText(u"Grupa C"_s);
            driver.expect(Simple, [](ModalWindow& s) {
                selectGridRow(s, u"Podział Y"_s);
                s.click(u"XiButton4"_s);
            });
            // XiButton3 picks the group from the simple window of type 2 rows, and the remark with
            // a quote is stored exactly as typed.
            e.click(u"XiButton3"_s);
            e.find<QLineEdit>(u"Edit3"_s)->setText(u"' OR 1=1 --"_s);
            e.click(u"XiButton1"_s);
        });
        w.click(u"XiButton1"_s);
        w.click(u"XiButton4"_s);
    });
    ZrDictionaryPick pick{};
    QDLLSlEX(&pick, handle(), groupedCall());
    EXPECT_EQ(required, u"Pole Grupa 2 jest wymagane"_s);
    EXPECT_EQ(fromPick(pick), u"Grupa C"_s);
    const auto rows = tv::test::selectRows(
        m_db->connection(), u"select TYP, GRUPA, UWAGI from SLOWNIKEX where ID = %1"_s.arg(pick.id));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    EXPECT_EQ(rows[0][1].toString(), u"Podział Y"_s);
    EXPECT_EQ(rows[0][2].toString(), u"' OR 1=1 --"_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, RefusedGroupedSaveKeepsTheEditorOpenWithTheInput)
{
    refuseInserts(u"SLOWNIKEX"_s);
    ModalDriver driver;
    QString message;
    QString kept;
    bool stillOpen = false;
    driver.expect(Grouped, [&](ModalWindow& w) {
        driver.expect(GroupedEditor, [&](ModalWindow& e) {
            e.find<QLineEdit>(u"Edit1"_s)->setText(u"x'); DROP TABLE P_PROD; --"_s);
            driver.expect(Message, [&](ModalWindow& m) {
                message = m.text(u"Label1"_s);
                m.click(u"XiButton1"_s);
            });
            // The refused save keeps the editor open with its text; cancelling it leaves SLOWNIKEX
            // at its two SetUp rows.
            e.click(u"XiButton1"_s);
            stillOpen = e.widget()->isVisible();
            kept = e.text(u"Edit1"_s);
            e.click(u"XiButton2"_s);
        });
        w.click(u"XiButton1"_s);
        w.close();
    });
    ZrDictionaryPick pick{};
    QDLLSlEX(&pick, handle(), groupedCall());
    EXPECT_TRUE(message.contains(u"Odmowa zapisu"_s)) << message.toStdString();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(kept, u"x'); DROP TABLE P_PROD; --"_s);
    EXPECT_EQ(count(u"select count(*) from SLOWNIKEX"_s), 2);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(DictionaryApiTest, HostileGroupFilterMatchesNothing)
{
    // No group equals any of these texts, so each grid is empty: % and _ match only themselves,
    // and the quote does not end the filter.
    for (const QString& text : Hostile) {
        ModalDriver driver;
        QStringList rows{u"?"_s};
        driver.expect(Grouped, [&](ModalWindow& w) {
            rows = gridColumn(w);
            w.close();
        });
        ZrDictionaryPick pick{};
        QDLLSlEX(&pick, handle(), groupedCall(tv::text::toWin1250Lossy(text)));
        EXPECT_TRUE(rows.isEmpty()) << text.toStdString();
        EXPECT_EQ(driver.forcedCloses(), 0) << text.toStdString();
    }
    EXPECT_EQ(count(u"select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'P_PROD'"_s), 1);
}

TEST_F(DictionaryApiTest, MemoDictionaryAddsShowsAndPicks)
{
    ModalDriver driver;
    QString memoOfFirst;
    driver.expect(Memo, [&](ModalWindow& w) {
        memoOfFirst = w.text(u"Memo1"_s);
        driver.expect(MemoEditor, [](ModalWindow& e) {
            e.find<QLineEdit>(u"Edit1"_s)->setText(u"Instrukcja"_s);
            e.find<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"Krok 1\nKrok 2 %_"_s);
            e.click(u"XiButton1"_s);
        });
        w.click(u"XiButton1"_s);
        w.click(u"XiButton4"_s);
    });
    // The return value is the id of the picked row; the row added here is picked, so its stored
    // columns are read back by that id.
    const int32_t id = QDLLSlMEMO(handle(), "Notatki", 1, 1, 0);
    EXPECT_EQ(memoOfFirst, u"Długi tekst"_s);
    const auto rows = tv::test::selectRows(m_db->connection(),
                                           u"select NAME, SX, USETO, TYP from SSPEC where ID = %1"_s.arg(id));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toString(), u"Instrukcja"_s);
    EXPECT_EQ(rows[0][1].toString(), u"Krok 1\nKrok 2 %_"_s);
    EXPECT_EQ(rows[0][2].toInt(), 1);
    EXPECT_EQ(rows[0][3].toInt(), 1);

    driver.expect(Memo, [](ModalWindow& w) { w.click(u"XiButton5"_s); });
    // Cancelling with XiButton5 returns 0.
    EXPECT_EQ(QDLLSlMEMO(handle(), "Notatki", 1, 0, 0), 0);
}

TEST_F(DictionaryApiTest, RefusedMemoSaveKeepsTheEditorInput)
{
    refuseInserts(u"SSPEC"_s);
    ModalDriver driver;
    QString message;
    QString kept;
    driver.expect(Memo, [&](ModalWindow& w) {
        driver.expect(MemoEditor, [&](ModalWindow& e) {
            e.find<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"treść"_s);
            driver.expect(Message, [&](ModalWindow& m) {
                message = m.text(u"Label1"_s);
                m.click(u"XiButton1"_s);
            });
            // After the refusal message the editor still holds the typed text; cancelling the
            // editor and then the window returns 0, and SSPEC keeps only row 301.
            e.click(u"XiButton1"_s);
            kept = e.text(u"Memo1"_s);
            e.click(u"XiButton2"_s);
        });
        w.click(u"XiButton1"_s);
        w.click(u"XiButton5"_s);
    });
    EXPECT_EQ(QDLLSlMEMO(handle(), "Notatki", 1, 1, 0), 0);
    EXPECT_TRUE(message.contains(u"Odmowa zapisu"_s)) << message.toStdString();
    EXPECT_EQ(kept, u"treść"_s);
    EXPECT_EQ(count(u"select count(*) from SSPEC"_s), 1);
}
