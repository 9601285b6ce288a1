/*
 * Tests the metric text and the comments tab. MetricText::build turns MetricValues into rich text:
 * a heading and then one row per field, each ended by "<br>". It also stores its indents and
 * colours on the TZR_PHTML it is given. CommentsTab lists the comments of one product, newest
 * first. A memo shows the text of the current row, and changes go through the host's record editor
 * and log. The last test goes through ProductTabs to check that a saved metric edit re-reads the
 * metric tab through the refreshActiveTab signal and is logged once.
 */
#include "TabsFixture.h"
#include "browser/ProductBrowser.h"
#include "db/FbTransaction.h"
#include "tabs/CommentsTab.h"
#include "tabs/MetricTab.h"
#include "tabs/MetricText.h"
#include "tabs/ProductTabs.h"
#include "ui/HtmlLabel.h"
#include "ui/TZR_PHTML.h"

#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using tv::app::CommentsTab;
using tv::app::MetricText;
using tv::app::MetricValues;

namespace {

// Rebuilds the expected markup of a text row: the label, indent 250, then the value in maroon,
// wrapped in bold only when asked.
QString textRow(const QString& label, const QString& value, bool bold)
{
    return label + u"<ind =\"250\">"_s + (bold ? u"<b>"_s : QString()) + u"<font color =\"clMaroon\">"_s +
           value + u"</font>"_s + (bold ? u"</b>"_s : QString());
}

// Number rows are always bold red. The unit follows at indent 300 and is left out entirely when
// empty, as for the count of sockets.
QString numberRow(const QString& label, const QString& value, const QString& unit)
{
    return label + u"<ind =\"250\"><b><font color =\"clRed\">"_s + value + u"</font></b>"_s +
           (unit.isEmpty() ? QString() : u"<ind =\"300\">"_s + unit);
}

TEST(MetricTextTest, WholeTextCharacterForCharacter)
{
    tv::ui::TZR_PHTML html;
    MetricValues v;
    v.opis = u"Osłona"_s;
    v.x = 2;
    v.zopis = u"ZL/####"_s;
    v.tool = u"F-17"_s;
    v.occ = 42;
    v.owyd = 1200;
    v.g = 4;
    v.pakiet = 250.125;
    v.gram = 12.345;
    v.zam = 10000;
    v.og = 8;
    v.cp = 45;
    v.cu = 30;
    const QString expected =
        u"<b><font color=\"clblue\" size=\"11\">Metryka dla systemu Vantor OEE</font></b><br>"_s +
        textRow(u"Opis / Uwagi"_s, u"Osłona"_s, false) + u"<br>"_s +
        textRow(u"Jako produktu użyj pole "_s, u"Symbol2"_s, true) + u"<br>"_s +
        textRow(u"Wzorzec (opis) numeru zlecenia"_s, u"ZL/####"_s, false) + u"<br>"_s +
        textRow(u"Symbol narzędzia"_s, u"F-17"_s, true) + u"<br>"_s +
        numberRow(u"OCC (opt. czas cyklu)"_s, u"42"_s, u"sec."_s) + u"<br>"_s +
        numberRow(u"Optymalna wydajność"_s, u"1200"_s, u"szt/h"_s) + u"<br>"_s +
        numberRow(u"Gniazdo (ilość na cykl)"_s, u"4"_s, u"szt/cykl."_s) + u"<br>"_s +
        numberRow(u"Ilość w opakowaniu zbiorczym "_s, u"250.13"_s, u"szt"_s) + u"<br>"_s +
        numberRow(u"Waga produktu "_s, u"12.35"_s, u"g"_s) + u"<br>"_s +
        numberRow(u"Sugerowana (typowa) ilosć w zamówieniu"_s, u"10000"_s, u"szt"_s) + u"<br>"_s +
        numberRow(u"Optymalna ilość gniazd"_s, u"8"_s, QString()) + u"<br>"_s +
        numberRow(u"Optymalny czas przezbrajania"_s, u"45"_s, u"min"_s) + u"<br>"_s +
        numberRow(u"Optymalny czas ustawiania"_s, u"30"_s, u"min"_s) + u"<br>"_s;
    EXPECT_EQ(MetricText::build(html, v), expected);
    // The builder keeps what it was given.
    EXPECT_EQ(html.Indents[0], 250);
    EXPECT_EQ(html.Indents[1], 300);
    EXPECT_EQ(html.ColourNumber, 255u);
    EXPECT_EQ(html.ColourText, 128u);
}

// One edge case: the label for the failure message, the change applied to default MetricValues,
// and the single row that must then appear.
struct MetricCase
{
    const char* what;
    std::function<void(MetricValues&)> set;
    QString row;
};

TEST(MetricTextTest, EdgeCasesOfTheRows)
{
    // x of 0 and 1 name "Nazwa" and "Symbol1", while 7 and -1 give an empty field name. Weight
    // always gets two decimals (2.5 shows as "2.50"). The socket count drops decimals only when it
    // is whole (3 shows as "3", 2.5 as "2.5"). Defaults give an empty description row.
    const QList<MetricCase> cases = {
        {"g_x 1", [](MetricValues& v) { v.x = 1; },
         textRow(u"Jako produktu użyj pole "_s, u"Symbol1"_s, true)},
        {"g_x 7", [](MetricValues& v) { v.x = 7; }, textRow(u"Jako produktu użyj pole "_s, QString(), true)},
        {"g_x -1", [](MetricValues& v) { v.x = -1; },
         textRow(u"Jako produktu użyj pole "_s, QString(), true)},
        {"g_x 0", [](MetricValues& v) { v.x = 0; }, textRow(u"Jako produktu użyj pole "_s, u"Nazwa"_s, true)},
        {"g_gram 2.5", [](MetricValues& v) { v.gram = 2.5; },
         numberRow(u"Waga produktu "_s, u"2.50"_s, u"g"_s)},
        {"g_g 2.5", [](MetricValues& v) { v.g = 2.5; },
         numberRow(u"Gniazdo (ilość na cykl)"_s, u"2.5"_s, u"szt/cykl."_s)},
        {"g_g 3", [](MetricValues& v) { v.g = 3; },
         numberRow(u"Gniazdo (ilość na cykl)"_s, u"3"_s, u"szt/cykl."_s)},
        {"empty", [](MetricValues&) {}, textRow(u"Opis / Uwagi"_s, QString(), false)},
    };
    for (const MetricCase& c : cases) {
        tv::ui::TZR_PHTML html;
        MetricValues v;
        c.set(v);
        // Splitting on "<br>" lets each case check its own row without fixing the text of every
        // other row.
        const QStringList rows = MetricText::build(html, v).split(u"<br>"_s);
        EXPECT_TRUE(rows.contains(c.row)) << c.what << ": " << c.row.toStdString();
    }
}

class CommentsTest : public tv::test::TabsTest
{
protected:
    void SetUp() override
    {
        TabsTest::SetUp();
        // When the base fixture skipped or failed, no tab is built, so the tests see a null m_tab
        // only in a run that is already stopped.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_tab = std::make_unique<CommentsTab>(*m_services, m_db->connection());
        m_tab->setHost(this);
    }
    void TearDown() override
    {
        // The tab is reset first, so it is destroyed before anything the base teardown releases.
        m_tab.reset();
        TabsTest::TearDown();
    }
    // Inserts one comment and returns the largest id in the table. This is the row just added, as
    // long as ids only grow.
    int storeComment(int productId, const QString& name, const QString& text, const QString& time)
    {
        m_query->runFresh(u"insert into p_comment (id_p, nazwa, komentarz, czas) values (:p, :n, :k, :c)"_s,
                          [&](tv::db::FbQuery& q) {
                              q.param(u"p"_s).setValue(productId);
                              q.param(u"n"_s).setValue(name);
                              q.param(u"k"_s).setValue(text);
                              q.param(u"c"_s).setValue(QDateTime::fromString(time, Qt::ISODate));
                          });
        return column(u"select max(id) from p_comment"_s).value(0).toInt();
    }
    std::unique_ptr<CommentsTab> m_tab;
};

// The comment on product 8 must not appear. The two on product 7 come newest first, the time shows
// as "dd.MM.yyyy hh:mm:ss", and the memo follows the current row. Refreshing a product with no
// comments empties both the list and the memo.
TEST_F(CommentsTest, NewestFirstWithItsTextBeside)
{
    storeComment(7, u"starszy"_s, u"pierwsza uwaga"_s, u"2024-03-01T08:00:00"_s);
    storeComment(7, u"nowszy"_s, u"druga uwaga"_s, u"2024-05-02T09:30:15"_s);
    storeComment(8, u"obcy"_s, u"x"_s, u"2024-06-01T00:00:00"_s);
    m_tab->refresh(7);
    EXPECT_EQ(names(m_tab->dataset()), (QStringList{u"nowszy"_s, u"starszy"_s}));
    EXPECT_EQ(m_tab->dataset().displayText(0, u"CZAS"_s), u"02.05.2024 09:30:15"_s);
    EXPECT_EQ(m_tab->memo()->toPlainText(), u"druga uwaga"_s);
    m_tab->dataset().next();
    EXPECT_EQ(m_tab->memo()->toPlainText(), u"pierwsza uwaga"_s);
    m_tab->refresh(9);
    EXPECT_TRUE(m_tab->dataset().isEmpty());
    EXPECT_EQ(m_tab->memo()->toPlainText(), QString());
}

// Only rights 1, 2 and 9 open the editor. Add passes id 0 and edit passes the current row's id,
// both with parent product 7. Every other set of rights, including none, calls nothing.
TEST_F(CommentsTest, OnlyTheThreePermissionsMayAddOrEdit)
{
    const int id = storeComment(7, u"uwaga"_s, u"tekst"_s, u"2024-03-01T08:00:00"_s);
    m_editorAnswer = [id] { return id; };
    const QList<std::pair<std::vector<int>, bool>> cases = {
        {{}, false}, {{3, 4, 5, 6, 7, 8}, false}, {{1}, true}, {{2}, true}, {{9}, true}};
    for (const auto& [permissions, allowed] : cases) {
        grant(permissions);
        m_editorCalls.clear();
        m_tab->refresh(7);
        m_tab->add();
        m_tab->edit();
        const QStringList expected =
            allowed ? QStringList{u"comment 0 parent 7"_s, u"comment 1 parent 7"_s} : QStringList();
        EXPECT_EQ(m_editorCalls, expected) << "permissions " << permissions.size();
    }
    EXPECT_TRUE(logLines().isEmpty()) << "adding and editing comments is not logged";
}

TEST_F(CommentsTest, DeleteIsLoggedWithTheTitle)
{
    storeComment(7, u"do usunięcia"_s, u"x"_s, u"2024-03-01T08:00:00"_s);
    m_tab->refresh(7);
    // The first remove is declined at the confirmation, so it must neither delete nor log. The
    // second is accepted.
    m_answer = false;
    m_tab->remove();
    EXPECT_TRUE(logLines().isEmpty());
    m_answer = true;
    m_tab->remove();
    EXPECT_EQ(logLines(), QStringList{u"5|Nowak Anna|Kasowanie komentarza  do usunięcia"_s});
    EXPECT_TRUE(m_tab->dataset().isEmpty());
}

TEST_F(CommentsTest, EditedMetricShowsAtOnceAndIsLogged)
{
    // Seeds product 7 with an OCC of 10, so the metric label has a known row before the edit.
    m_query->runFresh(u"insert into p_prod (id, nazwa, g_occ, g_x) values (7, 'Osłona', 10, 1)"_s);
    tv::db::FbTransaction listTransaction(m_db->connection());
    tv::db::BrowseDataset products(m_db->connection(), listTransaction);
    tv::app::ProductBrowser browser(products, [] { return tv::app::ProductListState{}; });
    QWidget page;
    QList<QWidget*> pages;
    // ProductTabs is given six page widgets, all owned by one parent so they are freed with it.
    for (int i = 0; i < 6; ++i)
        pages.append(new QWidget(&page));
    tv::app::ProductTabs tabs(*m_services, m_db->connection(), *m_query, browser, products, pages);
    tabs.setHost(this);
    browser.sort();
    ASSERT_FALSE(products.isEmpty());
    tabs.refresh(tv::app::ProductTabs::kMetricTab);
    EXPECT_TRUE(
        tabs.metric().label()->html().contains(numberRow(u"OCC (opt. czas cyklu)"_s, u"10"_s, u"sec."_s)));
    int refreshes = 0;
    // The slot counts the signal and re-runs the metric refresh. The label can show 37 only if
    // editMetric emits refreshActiveTab after a save.
    QObject::connect(&tabs, &tv::app::ProductTabs::refreshActiveTab, &tabs, [&] {
        ++refreshes;
        tabs.refresh(tv::app::ProductTabs::kMetricTab);
    });
    // The editor answer changes the row in the database and returns the product id, which the tab
    // treats as saved.
    m_editorAnswer = [this]() -> std::optional<int> {
        m_query->runFresh(u"update p_prod set g_occ = 37 where id = 7"_s);
        return 7;
    };
    tabs.editMetric();
    EXPECT_EQ(m_editorCalls, QStringList{u"metric"_s});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(
        tabs.metric().label()->html().contains(numberRow(u"OCC (opt. czas cyklu)"_s, u"37"_s, u"sec."_s)))
        << tabs.metric().label()->html().toStdString();
    EXPECT_EQ(logLines(), QStringList{u"2|Nowak Anna|Edycja metryki Osłona"_s});

    // Not saved: nothing re-read, nothing logged.
    m_editorAnswer = {};
    // An empty answer means not saved, so neither the refresh count nor the log may grow.
    tabs.editMetric();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(logLines().size(), 1);
}

} // namespace
