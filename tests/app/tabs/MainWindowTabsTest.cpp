/*
 * Drives the product browser window T_pb through the tabs fixture, opening it with a chosen set of
 * granted permissions and checking what those grants change. The open helper grants the
 * permissions and builds the window on the fixture's services, connection and query. It then makes
 * the test the tabs' host, calls prepare with the users service and finally FormActivate, in that
 * order. One test checks the level, restriction flag and sort order written into the shared Files
 * service for each permission set. The other checks which links rows, columns and panels a viewer
 * and an editor see.
 */
#include "TabsFixture.h"
#include "browser/T_pb.h"
#include "tabs/LinksTab.h"
#include "tabs/ProductTabs.h"

#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;
using tv::app::ProductTabs;
using tv::app::T_pb;

namespace {

class MainWindowTabsTest : public tv::test::TabsTest
{
protected:
    // Drops the window before the base fixture's teardown, so the window never outlives the
    // services, connection and query it was built on.
    void TearDown() override
    {
        m_window.reset();
        TabsTest::TearDown();
    }

    // Each call replaces any earlier window, because assigning m_window destroys the previous one;
    // setHost routes the tabs' editor and question calls to the fixture's recording overrides.
    T_pb& open(const std::vector<int>& permissions)
    {
        grant(permissions);
        m_window = std::make_unique<T_pb>(*m_services, m_db->connection(), *m_query);
        m_window->tabs().setHost(this);
        m_window->prepare(m_services->Users);
        m_window->FormActivate();
        return *m_window;
    }

    std::unique_ptr<T_pb> m_window;
};

TEST_F(MainWindowTabsTest, EachLoginSetsTheFileLevel)
{
    // Pairs of granted permissions and the expected Files.Level: none gives 0, 7 alone gives 1,
    // and 8, 2 or 1 give 2, with 8 winning over 7 when both are granted; 3, 4, 5, 6 and 9 leave it
    // at 0.
    const QList<std::pair<std::vector<int>, int>> cases = {
        {{}, 0}, {{7}, 1}, {{8}, 2}, {{7, 8}, 2}, {{2}, 2}, {{1}, 2}, {{3, 4, 5, 6, 9}, 0}};
    for (const auto& [permissions, level] : cases) {
        // Restricted and Level are first set to values the opening must overwrite (0 and 9), so
        // each case proves the login wrote them rather than keeping the previous case's values.
        m_services->Files.Restricted = 0;
        m_services->Files.Level = 9;
        open(permissions);
        EXPECT_EQ(m_services->Files.Level, level);
        EXPECT_EQ(m_services->Files.Restricted, 1);
        EXPECT_EQ(m_services->Files.SortOrder, 0);
        m_window->reject();
    }
}

TEST_F(MainWindowTabsTest, LinksTabFollowsTheLevelAndTheEditMode)
{
    insert({7, u"Wałek"_s});
    m_query->runFresh(u"insert into p_linki (id_p, nazwa, link, alevel) values (7, 'jawny', 'a', 0)"_s);
    m_query->runFresh(u"insert into p_linki (id_p, nazwa, link, alevel) values (7, 'tajny', 'b', 2)"_s);
    // Permission 7 gives file level 1 according to the first test, so only the link with alevel 0
    // is listed, and the link and PD columns stay hidden outside edit mode.
    T_pb& window = open({7});
    window.ui().pages->setCurrentIndex(ProductTabs::kLinksTab);
    EXPECT_EQ(names(window.tabs().links().dataset()), QStringList{u"jawny"_s});
    QTableView* grid = window.tabs().links().grid();
    EXPECT_TRUE(grid->isColumnHidden(1)) << "Link only in edit mode";
    EXPECT_TRUE(grid->isColumnHidden(3)) << "PD only in edit mode";
    window.reject();

    // Permission 2 gives level 2, so both links are listed, and the expectations require the link
    // column and the PanelLinkButtons panel to be visible.
    T_pb& editor = open({2});
    editor.ui().pages->setCurrentIndex(ProductTabs::kLinksTab);
    EXPECT_EQ(names(editor.tabs().links().dataset()), (QStringList{u"jawny"_s, u"tajny"_s}));
    EXPECT_FALSE(editor.tabs().links().grid()->isColumnHidden(1));
    EXPECT_FALSE(editor.tabs().links().findChild<QWidget*>(u"PanelLinkButtons"_s)->isHidden());
}

} // namespace
