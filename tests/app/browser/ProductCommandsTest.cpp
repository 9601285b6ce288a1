/*
 * Runs ProductCommands against a real product list, with the fixture as its host, so each
 * command's calls to the editor, its delete question and its refusals land in lists the tests read
 * afterwards. SetUp opens the list, builds the commands on the fixture's services, browser and
 * query, and grants permissions 1 and 2. Each test inserts rows and sorts the browser to read
 * them. It then runs add, edit, clone or remove and checks the return value, the recorded calls,
 * the p_prod and p_objekt tables and the log1 rows. m_editorSaves, m_editArchives and m_answer set
 * how the host answers.
 */
#include "browser/ProductCommands.h"

#include "BrowserFixture.h"
#include "browser/BrowserHost.h"
#include "db/FbError.h"

using namespace Qt::StringLiterals;
using tv::app::ProductBrowser;
using tv::app::ProductCommands;

namespace {

// The test is the commands' host. The record editor's part in a command:
// what it stores for each mode, as the real editor would, answering the
// saved id.
class ProductCommandsTest : public tv::test::BrowserTest, public tv::app::ProductCommandsHost
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The lambda reads m_state at the time of the call, so a test that changes m_state before
        // a sort changes what the list reads.
        openList([this] { return m_state; });
        m_commands = std::make_unique<ProductCommands>(*m_services, *m_browser, *m_query);
        m_commands->setHost(this);
        // Add needs both 1 and 2 together, while edit, clone and remove accept either one; tests
        // that check refusals grant other sets over this.
        grant({1, 2});
    }

    // Records every mode it is called with; a false m_editorSaves answers nullopt, as a cancelled
    // editor would, and nothing is written.
    std::optional<int> editProduct(tv::db::BrowseDataset& dataset, int mode) override
    {
        m_modes.append(mode);
        if (!m_editorSaves)
            return std::nullopt;
        // Add can reach the editor with an empty dataset, hence the 0.
        int id = dataset.isEmpty() ? 0 : dataset.asInt(u"ID"_s);
        // New records get 100 plus the count of editor calls so far: the first call of a test
        // gives 101, and when the third call is a clone it saves 103.
        if (mode != ProductCommands::Edit)
            id = 100 + m_modes.size();
        const QString name = mode == ProductCommands::Edit ? u"edited"_s : u"saved "_s + QString::number(id);
        // Edit renames the current row to "edited" and sets its archive flag from m_editArchives,
        // so a filtered list can lose it; other modes insert a new row with no group.
        if (mode == ProductCommands::Edit)
            m_query->runFresh(u"update p_prod set nazwa = :n, archiwum = :a where id = :id"_s,
                              [&](tv::db::FbQuery& q) {
                                  q.param(u"n"_s).setValue(name);
                                  q.param(u"a"_s).setValue(m_editArchives ? 1 : 0);
                                  q.param(u"id"_s).setValue(id);
                              });
        else
            insert({id, name});
        return id;
    }

    // m_answer is the reply to every question, so false declines a delete.
    bool confirm(const QString& question) override
    {
        m_questions.append(question);
        return m_answer;
    }

    void refuse(const QString& message) override { m_refusals.append(message); }

    void TearDown() override
    {
        // The commands were built on the base fixture's services, browser and query, so they are
        // released before the base teardown.
        m_commands.reset();
        BrowserTest::TearDown();
    }

    QStringList logEntries()
    {
        // One string per log1 row, its te, usr and ev columns joined by '|', lowest id first.
        return column(u"select te || '|' || usr || '|' || ev from log1 order by id"_s);
    }

    std::unique_ptr<ProductCommands> m_commands;
    tv::app::ProductListState m_state;
    QList<int> m_modes;
    bool m_editArchives = false;
    bool m_editorSaves = true;
    QStringList m_questions;
    QStringList m_refusals;
    bool m_answer = true;
};

} // namespace

TEST_F(ProductCommandsTest, AddNeedsBothAdministrationAndDataEditing)
{
    // None of these sets holds both 1 and 2, so each add is refused before the editor opens: four
    // refusals and no log row.
    for (const auto& permissions : {std::initializer_list<int>{}, {1}, {2}, {3, 4, 5, 6, 7, 8, 9}}) {
        grant(permissions);
        EXPECT_FALSE(m_commands->add());
    }
    EXPECT_TRUE(m_modes.isEmpty());
    EXPECT_EQ(m_refusals.size(), 4);
    EXPECT_TRUE(logEntries().isEmpty());

    grant({1, 2});
    EXPECT_TRUE(m_commands->add());
    EXPECT_EQ(m_modes, QList<int>({ProductCommands::Add}));
    // This is the first editor call of the test, so the new id is 100 + 1.
    EXPECT_EQ(m_dataset->asInt(u"ID"_s), 101);
    EXPECT_EQ(logEntries(), QStringList({u"2|Nowak Anna|Dodanie produktu saved 101"_s}));
}

TEST_F(ProductCommandsTest, EditCloneAndDeleteNeedAdministrationOrDataEditing)
{
    insert({1, u"Alfa"_s});
    m_browser->sort();
    // Runs edit, clone and remove in that order through member pointers and collects what each
    // returns.
    const auto runAll = [this] {
        QList<bool> changed;
        for (auto run : {&ProductCommands::edit, &ProductCommands::clone, &ProductCommands::remove})
            changed.append((m_commands.get()->*run)());
        return changed;
    };
    // With the delete question declined and the editor cancelling (line below), every command
    // returns false even when allowed; the cases differ only in whether the editor and the
    // question were reached or a refusal was given.
    m_answer = false;
    const struct
    {
        std::initializer_list<int> permissions;
        bool allowed;
    } cases[] = {{{}, false}, {{3, 4, 5, 6, 7, 8, 9}, false}, {{1}, true}, {{2}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowed);
        grant(c.permissions);
        m_modes.clear();
        m_questions.clear();
        m_refusals.clear();
        m_editorSaves = false;
        EXPECT_EQ(runAll(), QList<bool>(3, false));
        if (c.allowed) {
            // Either 1 or 2 alone lets edit and clone open the editor and lets remove ask its
            // question.
            EXPECT_EQ(m_modes, QList<int>({ProductCommands::Edit, ProductCommands::Clone}));
            EXPECT_EQ(m_questions.size(), 1);
            EXPECT_TRUE(m_refusals.isEmpty());
        } else {
            EXPECT_TRUE(m_modes.isEmpty());
            EXPECT_TRUE(m_questions.isEmpty());
            EXPECT_EQ(m_refusals, QStringList(3, u"Brak uprawnień do zmiany danych produktów."_s));
        }
    }
    EXPECT_EQ(column(u"select nazwa from p_prod"_s), QStringList({u"Alfa"_s}));
    EXPECT_TRUE(logEntries().isEmpty());
}

TEST_F(ProductCommandsTest, CancelledEditorChangesNothing)
{
    grant({1, 2});
    insert({1, u"a"_s});
    m_browser->sort();
    m_editorSaves = false;
    EXPECT_FALSE(m_commands->add());
    EXPECT_FALSE(m_commands->edit());
    EXPECT_FALSE(m_commands->clone());
    // Add, edit and clone reach the editor with modes 0, 1 and 2, and cancelling each leaves the
    // single row and writes no log.
    EXPECT_EQ(m_modes, QList<int>({0, 1, 2}));
    EXPECT_EQ(column(u"select count(*) from p_prod"_s), QStringList({u"1"_s}));
    EXPECT_TRUE(logEntries().isEmpty());
}

TEST_F(ProductCommandsTest, EditRereadsLocatesAndRefreshesTheTabOnce)
{
    insert({1, u"a"_s});
    insert({2, u"b"_s});
    m_browser->sort();
    m_dataset->locateId(2);
    int refreshes = 0;
    bool suppressedDuringReread = false;
    // Notes whether any current-row change happens while tab refresh is suppressed, which is the
    // case during the re-read after the save.
    QObject::connect(m_dataset.get(), &tv::db::BrowseDataset::currentChanged, m_dataset.get(), [&] {
        suppressedDuringReread = suppressedDuringReread || m_commands->tabRefreshSuppressed();
    });
    // The tab refresh must run exactly once, after suppression has ended and with the re-read,
    // edited row current.
    m_commands->setTabRefresh([&] {
        ++refreshes;
        EXPECT_FALSE(m_commands->tabRefreshSuppressed());
        EXPECT_EQ(m_dataset->asString(u"NAZWA"_s), u"edited"_s);
    });
    EXPECT_TRUE(m_commands->edit());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(suppressedDuringReread);
    // After the re-read the cursor is back on the edited product's id.
    EXPECT_EQ(m_dataset->asInt(u"ID"_s), 2);
    EXPECT_EQ(logEntries(), QStringList({u"2|Nowak Anna|Edycja produktu edited"_s}));
}

TEST_F(ProductCommandsTest, LogNamesTheSavedProductWhenTheListHidesIt)
{
    grant({1, 2});
    insert({1, u"Alfa"_s, u"G"_s});
    insert({2, u"Beta"_s, u"G"_s});
    m_state.filters.grupa1 = u"G"_s;
    // The G filter hides rows without that group; with m_editArchives set, editing also archives
    // the row.
    m_editArchives = true;
    m_browser->sort();
    // Added and cloned products have no group, the edited one is archived:
    // none of them stays listed and the cursor lands on another product.
    const struct
    {
        bool (ProductCommands::*run)();
        QString entry;
    } cases[] = {
        {&ProductCommands::add, u"Dodanie produktu saved 101"_s},
        {&ProductCommands::edit, u"Edycja produktu edited"_s},
        {&ProductCommands::clone, u"Klonowanie produktu saved 103"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        // Edit and clone need a current row, so an empty list would make the later cases
        // meaningless.
        ASSERT_FALSE(m_dataset->isEmpty());
        EXPECT_TRUE((m_commands.get()->*c.run)());
        // section(' ', 2) keeps the entry from its third word on, e.g. "saved 101" or "edited", so
        // this checks that the cursor is not on the saved product.
        EXPECT_NE(m_dataset->asString(u"NAZWA"_s), c.entry.section(u' ', 2));
        EXPECT_EQ(logEntries().value(logEntries().size() - 1), u"2|Nowak Anna|"_s + c.entry);
    }
    // Of Alfa and Beta only the one the edit did not archive stays listed; 101 and 103 have no
    // group.
    EXPECT_EQ(names(*m_dataset).size(), 1);
}

TEST_F(ProductCommandsTest, EditAndCloneOnAnEmptyListDoNothing)
{
    m_browser->sort();
    EXPECT_FALSE(m_commands->edit());
    EXPECT_FALSE(m_commands->clone());
    EXPECT_TRUE(m_modes.isEmpty());
}

TEST_F(ProductCommandsTest, CloneCopiesTheObjectsUnderNewIds)
{
    insert({1, u"source"_s});
    insert({2, u"other"_s});
    for (int id : {11, 12})
        m_db->exec(u"insert into p_objekt (id, id_p, nazwa, typ) values (%1, 1, 'obj %1', 3)"_s.arg(id));
    m_db->exec(u"insert into p_objekt (id, id_p, nazwa) values (13, 2, 'foreign')"_s);
    // The object generator is set to 50, so the copies get 51 and 52, which shows their ids come
    // from the generator and not from the source rows.
    m_db->exec(u"set generator gen_p_objekt_id to 50"_s);
    m_browser->sort();
    ASSERT_TRUE(m_dataset->locateId(1));
    EXPECT_TRUE(m_commands->clone());
    EXPECT_EQ(m_modes, QList<int>({ProductCommands::Clone}));
    // The clone, product 101, gets copies with the same name and typ, while product 1 keeps its
    // own two objects.
    EXPECT_EQ(column(u"select id || ':' || nazwa || ':' || typ from p_objekt where id_p = 101 order by id"_s),
              QStringList({u"51:obj 11:3"_s, u"52:obj 12:3"_s}));
    EXPECT_EQ(column(u"select count(*) from p_objekt where id_p = 1"_s), QStringList({u"2"_s}));
    EXPECT_EQ(m_dataset->asInt(u"ID"_s), 101);
    EXPECT_EQ(logEntries(), QStringList({u"2|Nowak Anna|Klonowanie produktu saved 101"_s}));
}

TEST_F(ProductCommandsTest, DeleteAsksAndLogsTheDeletedProductsName)
{
    insert({1, u"Alfa"_s});
    insert({2, u"Beta"_s});
    m_db->exec(u"insert into p_objekt (id, id_p, nazwa) values (5, 1, 'o')"_s);
    m_browser->sort();
    ASSERT_TRUE(m_dataset->locateId(1));
    EXPECT_TRUE(m_commands->remove());
    // The question is built from the current row's name.
    EXPECT_EQ(m_questions, QStringList({u"Usunąć rekord Alfa"_s}));
    EXPECT_EQ(names(*m_dataset), QStringList({u"Beta"_s}));
    EXPECT_EQ(m_dataset->asString(u"NAZWA"_s), u"Beta"_s);
    // Product 1's only object is deleted with it.
    EXPECT_EQ(column(u"select count(*) from p_objekt"_s), QStringList({u"0"_s}));
    EXPECT_EQ(logEntries(), QStringList({u"2|Nowak Anna|Kasowanie produktu Alfa"_s}));
}

TEST_F(ProductCommandsTest, DeleteAnsweredNoKeepsTheProduct)
{
    insert({1, u"Alfa"_s});
    m_browser->sort();
    m_answer = false;
    EXPECT_FALSE(m_commands->remove());
    EXPECT_EQ(column(u"select nazwa from p_prod"_s), QStringList({u"Alfa"_s}));
    EXPECT_TRUE(logEntries().isEmpty());
}

TEST_F(ProductCommandsTest, DeleteLogsNothingWhenNothingWasDeleted)
{
    m_browser->sort();
    EXPECT_FALSE(m_commands->remove()) << "empty list";
    EXPECT_TRUE(m_questions.isEmpty());

    insert({1, u"Alfa"_s});
    m_browser->sort();
    // The row goes from the table while the list still shows it.
    m_db->exec(u"delete from p_prod where id = 1"_s); // by another station
    EXPECT_FALSE(m_commands->remove());
    // The question still uses the name the list holds; nothing is deleted, so remove answers
    // false, re-reads the list and writes no log.
    EXPECT_EQ(m_questions, QStringList({u"Usunąć rekord Alfa"_s}));
    EXPECT_TRUE(m_dataset->isEmpty()) << "the list is re-read";
    EXPECT_TRUE(logEntries().isEmpty());
}

TEST_F(ProductCommandsTest, FailingProcedureThrowsAndLeavesTheListAsItWas)
{
    insert({1, u"Alfa"_s});
    m_browser->sort();
    // Remove depends on this procedure; without it the call throws FbError before the list or the
    // log change.
    m_db->exec(u"drop procedure kasuj_prod"_s);
    EXPECT_THROW(m_commands->remove(), tv::db::FbError);
    EXPECT_EQ(names(*m_dataset), QStringList({u"Alfa"_s}));
    EXPECT_TRUE(logEntries().isEmpty());
}

// A new product the filters hide is announced instead of vanishing; one the
// list shows needs no word.
TEST_F(ProductCommandsTest, NewProductHiddenByTheFiltersIsAnnounced)
{
    // Ids follow the editor-call count: the unfiltered add and clone save 101 and 102, which stay
    // listed; with the G filter on, add saves 103 and clone saves 104, neither in group G, so both
    // names reach the notice.
    QStringList notices;
    m_commands->setHiddenNotice([&notices](const QString& name) { notices.append(name); });
    insert({1, u"Alfa"_s, u"G"_s});
    m_browser->sort();
    EXPECT_TRUE(m_commands->add());
    EXPECT_TRUE(m_commands->clone());
    EXPECT_TRUE(notices.isEmpty()) << notices.join(u',').toStdString();

    m_state.filters.grupa1 = u"G"_s;
    m_browser->sort();
    EXPECT_TRUE(m_commands->add());
    EXPECT_TRUE(m_commands->clone());
    EXPECT_EQ(notices, QStringList({u"saved 103"_s, u"saved 104"_s}));
}
