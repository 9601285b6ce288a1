// The administration menu's "Log czynności": the forms library's viewer on
// the main connection with the program's kinds and deleting allowed, for an
// administrator only, checked when the command runs.
#include "BrowserFixture.h"
#include "ModalDriver.h"
#include "browser/T_pb.h"
#include "data/ProgramLogHost.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::T_pb;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Builds the main window without activating it and hands back the administration menu's log item,
// so each test decides when the command runs.
class LogMenuTest : public tv::test::BrowserTest
{
protected:
    void TearDown() override
    {
        // The window was built on the fixture's connection and query, so it is destroyed before
        // the base tear-down.
        m_window.reset();
        BrowserTest::TearDown();
    }

    QAction* logItem(std::initializer_list<int> permissions)
    {
        grant(permissions);
        // The log is given the program's host before the window exists, which the kinds list
        // checked below relies on.
        m_services->Log.setHost(&m_logHost);
        m_window = std::make_unique<T_pb>(*m_services, m_db->connection(), *m_query);
        m_window->prepare(m_services->Users);
        // Found by its visible text; nullptr when the menu has no such item.
        for (QAction* action : m_window->adminMenu()->actions())
            if (action->text() == u"Log czynności"_s)
                return action;
        return nullptr;
    }

    tv::app::ProgramLogHost m_logHost;
    std::unique_ptr<T_pb> m_window;
};

} // namespace

TEST_F(LogMenuTest, AdministratorSeesTheLogWithTheProgramsKinds)
{
    // One entry, so the viewer's grid has a first row to read.
    m_services->Log.Write(1, m_services->Users.FullName, u"Logowanie"_s);
    QAction* item = logItem({1});
    ASSERT_NE(item, nullptr);
    ModalDriver driver;
    QStringList kinds;
    QString firstEvent;
    QString firstKind;
    bool deleteShown = false;
    // Everything is copied out inside the step, because the viewer is gone once the item's trigger
    // returns.
    driver.expect(u"TZR_DLL_Log1View"_s, [&](ModalWindow& w) {
        auto* box = w.find<QComboBox>(u"ComboBox1"_s);
        for (int i = 0; i < box->count(); ++i)
            kinds.append(box->itemText(i));
        auto* grid = w.find<QTableView>(u"XDBGrid1"_s);
        // Columns 2 and 3 hold the entry's kind, given by its long caption, and its text.
        firstKind = grid->model()->index(0, 2).data().toString();
        firstEvent = grid->model()->index(0, 3).data().toString();
        deleteShown = w.find<QPushButton>(u"XiButton2"_s)->isVisible();
        w.close();
    });
    item->trigger();
    EXPECT_EQ(kinds, (QStringList{u"wszystko"_s, u"Logowanie do systemu"_s, u"Edycja tabel produktu"_s,
                                  u"Edycja plików i linków"_s, u"Operacje na plikach"_s,
                                  u"Kasowanie komentarzy"_s}));
    EXPECT_EQ(firstEvent, u"Logowanie"_s);
    EXPECT_EQ(firstKind, u"Logowanie do systemu"_s);
    EXPECT_TRUE(deleteShown);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(LogMenuTest, WithoutTheAdministrationPermissionTheCommandRefuses)
{
    // Right 2 without right 1: the item is still listed, and the refusal comes only when it runs.
    QAction* item = logItem({2});
    ASSERT_NE(item, nullptr);
    ModalDriver driver;
    QString told;
    // Only the message: a viewer opening instead would fail the driver's step.
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        told = w.text(u"Label1"_s);
        w.click(u"XiButton1"_s);
    });
    item->trigger();
    EXPECT_EQ(told, u"Log czynności może przeglądać tylko administrator."_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}
