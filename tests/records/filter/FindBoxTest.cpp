/*
 * Drives the find box of TZR_Filtry over the fixture's ten products the way a user would. The
 * column combo, mode radio buttons, case check box and phrase edit are set by object name, buttons
 * are pressed with real mouse clicks, and each result is read back as the id of the dataset's
 * current row. Tests cover stepping through matches in both directions, the three modes with and
 * without case, the settings written to the layout ini when the box closes, and phrases holding
 * quotes and LIKE wildcards.
 */
#include "FakePointerService.h"
#include "FilterDbFixture.h"
#include "ModalDriver.h"
#include "filter/TZR_Filtry.h"
#include "filter/TZR_Filtry_Findbox1.h"
#include "look/GradientBackdrop.h"
#include "look/WinColour.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using tv::records::FindRequest;
using tv::records::TZR_Filtry;
using tv::records::TZR_Filtry_Findbox1;
using Look = TZR_Filtry_Findbox1::Look;

namespace {

class FindBoxTest : public tv::test::FilterDbTest
{
protected:
    // The filters object owns the find box, which works on the fixture's dataset, so it goes
    // before the dataset and transaction are released.
    void TearDown() override
    {
        m_filters.reset();
        FilterDbTest::TearDown();
    }

    // TZR_Filtry is made once and reused, so a second call reaches the same box; a fresh one made
    // after m_filters.reset() reads the saved settings back as a new run would.
    TZR_Filtry_Findbox1& open()
    {
        if (!m_filters)
            m_filters = std::make_unique<TZR_Filtry>(*m_config);
        EXPECT_FALSE(
            m_filters->OpenFindBox(11, *m_dataset, {u"nazwa"_s, u"g_occ"_s}, {u"Nazwa"_s, u"Cykl"_s}, 0));
        return *m_filters->findBox();
    }

    static void set(TZR_Filtry_Findbox1& box, const QString& phrase, int mode, int column = 0)
    {
        box.findChild<QComboBox*>(u"ComboBox1"_s)->setCurrentIndex(column);
        // Modes map onto radio buttons by position: mode 0 is RadioButton1, and
        // FindRequest::Prefix (1) is RadioButton2.
        box.findChild<QAbstractButton*>(u"RadioButton%1"_s.arg(mode + 1))->click();
        box.findChild<QLineEdit*>(u"Edit1"_s)->setText(phrase);
    }

    static void press(TZR_Filtry_Findbox1& box, const QString& button)
    {
        QTest::mouseClick(box.findChild<QAbstractButton*>(button), Qt::LeftButton);
    }

    static QColor backdropStart(TZR_Filtry_Findbox1& box)
    {
        return box.findChild<tv::look::GradientBackdrop*>()->startColour();
    }

    tv::test::FakePointerService m_pointer;
    std::unique_ptr<TZR_Filtry> m_filters;
};

} // namespace

// "Następny" and "Poprzedni" walk the matches from the current row and stop
// at either end: green while found, red (and the row stays) when not.
TEST_F(FindBoxTest, MovesForwardAndBackWithoutWrapping)
{
    TZR_Filtry_Findbox1& box = open();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.findChild<QWidget*>(u"XiButton5"_s)->isVisible(), false) << "no dictionary";
    EXPECT_EQ(box.findChild<QLineEdit*>(u"Edit1"_s)->width(), 265);
    set(box, u"KUBEK"_s, FindRequest::Similar);
    m_dataset->first();
    // A negative id means not found, with the row staying on abs(id). Starting from id 1, forward
    // finds 8 ("Kubek biały") and 9 ("kubek"), then fails; backward finds 8, then 1, which forward
    // skipped as the start row, then fails.
    const std::vector<std::pair<const char*, int>> walk = {{"XiButton3", 8},  {"XiButton3", 9},
                                                           {"XiButton3", -9}, {"XiButton2", 8},
                                                           {"XiButton2", 1},  {"XiButton2", -1}};
    for (const auto& [button, id] : walk) {
        press(box, QString::fromLatin1(button));
        EXPECT_EQ(currentId(), std::abs(id)) << button;
        EXPECT_EQ(box.look(), id > 0 ? Look::Found : Look::NotFound) << button << " " << id;
        EXPECT_EQ(backdropStart(box), tv::look::fromWinColour(id > 0 ? 14155735 : 13290239));
    }
    box.findChild<QLineEdit*>(u"Edit1"_s)->setText(u"kube"_s);
    EXPECT_EQ(box.look(), Look::Neutral) << "a new phrase clears the colour";
    // XiButton4 and XiButton1 jump to the last and first rows whatever the phrase, since row 10
    // "ab" does not match.
    press(box, u"XiButton4"_s);
    EXPECT_EQ(currentId(), 10);
    press(box, u"XiButton1"_s);
    EXPECT_EQ(currentId(), 1);
}

// The three modes and the case option, each on the real list; the search
// starts after the current row (the first, "żółty kubek", is not visited).
TEST_F(FindBoxTest, ModesAndCase)
{
    TZR_Filtry_Findbox1& box = open();
    struct Case
    {
        QString phrase;
        int mode;
        bool ignoreCase;
        QList<int> ids; // every hit walking forward from the first row
    };
    // Traced from id 1: "B" with case kept hits "O'Brien" and the DROP TABLE text but not "Kubek
    // biały". "ÓŁTY" finds nothing because its only row is the start row, and an empty phrase
    // finds nothing.
    const std::vector<Case> cases = {
        {u"KUBEK"_s, FindRequest::WholePhrase, true, {9}}, {u"Kubek"_s, FindRequest::WholePhrase, false, {}},
        {u"kub"_s, FindRequest::Prefix, true, {8, 9}},     {u"kub"_s, FindRequest::Prefix, false, {9}},
        {u"WAŁ"_s, FindRequest::Similar, true, {2}},       {u"WAŁEK"_s, FindRequest::WholePhrase, true, {2}},
        {u"WAŁEK"_s, FindRequest::WholePhrase, false, {}}, {u"ÓŁTY"_s, FindRequest::Similar, true, {}},
        {u"B"_s, FindRequest::Similar, false, {3, 7}},     {QString(), FindRequest::Similar, true, {}},
    };
    for (const auto& c : cases) {
        set(box, c.phrase, c.mode);
        box.findChild<QCheckBox*>(u"CheckBox1"_s)->setChecked(c.ignoreCase);
        m_dataset->first();
        QList<int> hits;
        // Nastepny returns false at the end instead of wrapping, which ends the loop.
        while (box.Nastepny())
            hits.append(currentId());
        EXPECT_EQ(hits, c.ids) << c.phrase.toStdString() << " mode " << c.mode;
    }
}

// Column, mode and phrase are written when the box closes and come back
// for the same instance, in this run and the next; the box is kept.
TEST_F(FindBoxTest, RemembersColumnModeAndPhrase)
{
    TZR_Filtry_Findbox1& box = open();
    set(box, u"90"_s, FindRequest::Prefix, 1);
    m_dataset->first();
    EXPECT_TRUE(box.Nastepny());
    EXPECT_EQ(currentId(), 9) << "searched in the second column";
    press(box, u"XiButton6"_s);
    EXPECT_FALSE(box.isVisible());
    // Section fbx1_11 carries the instance number 11 given in open(), and its three keys hold the
    // saved column, mode and phrase.
    EXPECT_EQ(m_config->LayoutIni.readInteger(u"fbx1_11"_s, u"lf"_s), 1);
    EXPECT_EQ(m_config->LayoutIni.readInteger(u"fbx1_11"_s, u"ow"_s), 1);
    EXPECT_EQ(m_config->LayoutIni.readString(u"fbx1_11"_s, u"fraza"_s), u"90"_s);

    set(box, u"x"_s, 0, 0); // not written: the box is not closed
    // Reopening the same instance shows the values saved at close, not the unsaved "x".
    EXPECT_EQ(&open(), &box) << "kept for the run";
    EXPECT_EQ(box.request().column, u"g_occ"_s);
    EXPECT_EQ(box.request().mode, int(FindRequest::Prefix));
    EXPECT_EQ(box.request().phrase, u"90"_s);

    // A new TZR_Filtry over the same config reads the values back from the layout ini into the
    // widgets.
    m_filters.reset(); // the next run
    TZR_Filtry_Findbox1& again = open();
    EXPECT_NE(m_filters->findBox(), nullptr);
    EXPECT_EQ(again.findChild<QComboBox*>(u"ComboBox1"_s)->currentText(), u"Cykl"_s);
    EXPECT_TRUE(again.findChild<QAbstractButton*>(u"RadioButton2"_s)->isChecked());
    EXPECT_EQ(again.findChild<QLineEdit*>(u"Edit1"_s)->text(), u"90"_s);
}

// The phrase is searched for as text in every mode: quotes, "%" and "_"
// match only products that hold them.
TEST_F(FindBoxTest, HostilePhrasesMatchOnlyAsText)
{
    TZR_Filtry_Findbox1& box = open();
    const std::vector<std::pair<QString, QList<int>>> cases = {
        {kQuote, {4}}, {u"%"_s, {5}}, {u"_"_s, {6, 7}}, {kDrop, {7}}, {u"'"_s, {3, 4, 7}}};
    for (const auto& [phrase, ids] : cases) {
        for (int mode : {0, 1, 2}) {
            set(box, phrase, mode);
            m_dataset->first();
            QList<int> hits;
            while (box.Nastepny())
                hits.append(currentId());
            QList<int> expected;
            for (int id : ids) {
                const QString name = products()[size_t(id - 1)].nazwa;
                // Expected hits come from the names: Similar (2) keeps every candidate containing
                // the phrase, Prefix (1) those starting with it, and WholePhrase (0) only an equal
                // name. For example, "_" gives 6 and 7 ("P_PROD") for Similar but none for the
                // other two modes.
                if (mode == 2 || (mode == 1 && name.startsWith(phrase)) || name == phrase)
                    expected.append(id);
            }
            EXPECT_EQ(hits, expected) << phrase.toStdString() << " mode " << mode;
        }
    }
}
