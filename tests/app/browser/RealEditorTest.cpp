// The product commands through the real record editor window, on a
// services object of the test's own as the program wires it.
#include "MainSchemaDb.h"
#include "ModalDriver.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "multiedit/TMultiEdit.h"
#include "services/TVostekPlus.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using tv::test::ModalWindow;

namespace {

// Object name of the record editor window that the ModalDriver waits for in both tests.
const QString Editor = u"ZR_FO_RecordEdit1"_s;

// Types into the editor's numbered MultiEdit box as a user would. It focuses and selects all
// first, so the typed text replaces the current value. A missing box is skipped silently, which
// leaves the later checks to fail.
void typeInto(ModalWindow& w, int number, const QString& text)
{
    auto* input = w.find<tv::records::TMultiEdit>(u"MultiEdit"_s + QString::number(number));
    if (!input)
        return;
    input->edit()->setFocus(Qt::OtherFocusReason);
    input->edit()->selectAll();
    tv::test::typeText(input->edit(), text);
}

class RealEditorTest : public tv::test::MainSchemaTest
{
protected:
    // Wires the services object as the program does: main database, query, ini files in the
    // database folder, and only the first two permissions granted. Then it builds the browser
    // window, attaches the host and activates it. The early return keeps a skipped or failed base
    // setup from touching a missing database.
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& services = m_services;
        services.Config.MainDb = &m_db->connection();
        services.Config.MainQuery = m_query.get();
        services.Config.StationIni.setFileName(m_db->dir().filePath(u"station.ini"_s));
        services.Config.LayoutIni.setFileName(m_db->dir().filePath(u"layout.ini"_s));
        services.Users.SetProgramPermissions();
        services.Users.Permissions.fill(false);
        services.Users.Permissions[0] = services.Users.Permissions[1] = true;
        services.Users.FullName = u"Kowal Jan"_s;
        m_window = std::make_unique<tv::app::T_pb>(services, m_db->connection(), *m_query);
        m_window->setHost(&m_host);
        m_window->prepare(services.Users);
        m_window->FormActivate();
    }
    // Destroys the window before the fixture's database is torn down.
    void TearDown() override { m_window.reset(); }

    // Reads the first column of the first row, or an empty string when there is no row. It then
    // commits, so the next query starts a fresh transaction.
    QString scalar(const QString& sql)
    {
        m_query->beginFresh(sql);
        m_query->exec();
        const QString value = m_query->eof() ? QString() : m_query->field(0).toString();
        m_transaction->commit();
        return value;
    }

    tv::TVostekPlus m_services;
    // The host is built from m_services, so m_services must be declared before it.
    tv::app::ProgramBrowserHost m_host{m_services};
    std::unique_ptr<tv::app::T_pb> m_window;
};

} // namespace

TEST_F(RealEditorTest, DodajStoresTheTypedProductAndLogsIt)
{
    tv::test::ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        typeInto(w, 1, u"Pokrywa żółta"_s);
        typeInto(w, 7, u"PK-01"_s);
        w.click(u"XiButton1"_s);
    });
    // The click opens the editor modally. The handler fills the name (box 1) and the symbol (box
    // 7) and confirms with XiButton1. Zero forced closes shows that the editor closed by itself.
    m_window->findChild<QPushButton*>(u"XiButtonAdd"_s)->click();
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(m_window->products().asString(u"NAZWA"_s), u"Pokrywa żółta"_s);
    EXPECT_EQ(m_window->products().asString(u"SYM1"_s), u"PK-01"_s);
    EXPECT_EQ(scalar(u"select ev from log1"_s), u"Dodanie produktu Pokrywa żółta"_s);
}

TEST_F(RealEditorTest, KlonujCopiesTheProductAndItsObjects)
{
    m_db->exec(u"insert into p_prod (id, nazwa, archiwum) values (1, 'Wzór', 0)"_s);
    m_db->exec(u"insert into p_objekt (id, id_p, nazwa) values (7, 1, 'rysunek')"_s);
    m_db->exec(u"set generator gen_p_objekt_id to 20"_s);
    // Both generators are set past the hand-inserted ids, so the clone's rows get new ids. With
    // the object generator at 20, the copied object is expected as 21.
    m_db->exec(u"set generator gen_p_prod_id to 10"_s); // past the row stored by hand
    // Refreshes the browser's rows so the hand-inserted product becomes the current one to clone.
    m_window->browser().sort();
    tv::test::ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        typeInto(w, 1, u"Kopia"_s);
        w.click(u"XiButton1"_s);
    });
    m_window->findChild<QPushButton*>(u"XiButtonClone"_s)->click();
    EXPECT_EQ(driver.forcedCloses(), 0);
    const QString newId = scalar(u"select id from p_prod where nazwa = 'Kopia'"_s);
    ASSERT_FALSE(newId.isEmpty());
    EXPECT_NE(newId, u"1"_s);
    // The copied object keeps its name, gets the next generated id 21, and hangs under the new
    // product's id.
    EXPECT_EQ(scalar(u"select id || ':' || nazwa from p_objekt where id_p = "_s + newId), u"21:rysunek"_s);
    EXPECT_EQ(m_window->products().asString(u"NAZWA"_s), u"Kopia"_s);
    EXPECT_EQ(scalar(u"select ev from log1"_s), u"Klonowanie produktu Kopia"_s);
}
