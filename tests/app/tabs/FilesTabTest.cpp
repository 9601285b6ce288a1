/*
 * Tests FilesTab against a second embedded database that holds the file records, alongside the
 * main database of TabsTest. SetUp builds that database with the File schema and points Config at
 * its connection, query and temp folder. It also replaces Files.loader with a lambda that records
 * each call and can add a row. TearDown clears those pointers before destroying what they point
 * to. The tests check which of run, save, add, edit and remove reach the log, and that a delete
 * refused by the database leaves the row and the log untouched.
 */
#include "tabs/FilesTab.h"

#include "EmbeddedDb.h"
#include "ModalDriver.h"
#include "TabsFixture.h"
#include "schema/SchemaInstaller.h"
#include "util/AppError.h"

#include <QTableView>

using namespace Qt::StringLiterals;
using tv::app::FilesTab;

namespace {

// The files tab over a file database of its own beside the main one.
class FilesTabTest : public tv::test::TabsTest
{
protected:
    void SetUp() override
    {
        TabsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The file database is separate from the main one, so file records are written through
        // m_fileQuery and not through the main query.
        m_fileDb = std::make_unique<tv::test::EmbeddedDb>(1, u"bazaplikow.fdb"_s);
        ASSERT_TRUE(m_fileDb->isReady());
        tv::schema::SchemaInstaller(m_fileDb->connection()).install(tv::schema::DatabaseKind::File);
        m_fileTransaction = std::make_unique<tv::db::FbTransaction>(m_fileDb->connection());
        m_fileQuery = std::make_unique<tv::db::FbQuery>(m_fileDb->connection(), *m_fileTransaction);
        auto& config = m_services->Config;
        config.FileDb = &m_fileDb->connection();
        config.FileQuery = m_fileQuery.get();
        // run writes a file into this folder and then opens it; the expected opened path is built
        // from the same value.
        config.TempFolder = m_fileDb->dir().filePath(u"tmp/"_s);
        m_tab = std::make_unique<FilesTab>(*m_services);
        m_tab->setHost(this);
        // The loader records "mode id". Mode 0 (add) inserts a row named "dodany" for the given
        // product, like a real add would. The return value decides whether the tab treats the
        // command as done.
        m_services->Files.loader = [this](tv::db::DbHandle, int mode, int id, int, std::uint8_t,
                                          const QString&) {
            m_loaderCalls.append(QString::number(mode) + u' ' + QString::number(id));
            if (mode == 0)
                store(id, u"dodany"_s, u"dodany.txt"_s);
            return m_loaderConfirms;
        };
    }

    void TearDown() override
    {
        m_tab.reset();
        // The Config pointers are cleared before the query and database go, so the services never
        // hold dangling pointers between tests.
        m_services->Config.FileQuery = nullptr;
        m_services->Config.FileDb = nullptr;
        m_fileQuery.reset();
        m_fileTransaction.reset();
        m_fileDb.reset();
        TabsTest::TearDown();
    }

    // Each stored file gets the same small blob, so run and save have content to write out.
    void store(int idp, const QString& name, const QString& orgName)
    {
        m_fileQuery->runFresh(u"insert into pliki (idp, nazwa, orgfilename, px) values (:p, :n, :o, :px)"_s,
                              [&](tv::db::FbQuery& q) {
                                  q.param(u"p"_s).setValue(idp);
                                  q.param(u"n"_s).setValue(name);
                                  q.param(u"o"_s).setValue(orgName);
                                  q.param(u"px"_s).setBlob(QByteArray("dane"));
                              });
    }

    std::unique_ptr<tv::test::EmbeddedDb> m_fileDb;
    std::unique_ptr<tv::db::FbTransaction> m_fileTransaction;
    std::unique_ptr<tv::db::FbQuery> m_fileQuery;
    std::unique_ptr<FilesTab> m_tab;
    QStringList m_loaderCalls;
    bool m_loaderConfirms = true;
};

TEST_F(FilesTabTest, CommandsAreLoggedOnlyWhenTheyHappened)
{
    store(7, u"instrukcja"_s, u"instrukcja.pdf"_s);
    // These two rows store original names that are paths rather than plain file names. Running
    // "zły" throws, and only "instrukcja.pdf" ends up opened.
    store(7, u"obcy"_s, u"../../obcy"_s);
    store(7, u"zły"_s, u".."_s);
    m_services->Files.Restricted = 1;
    m_services->Files.Level = 2;
    m_tab->setEditMode(true);
    m_tab->refresh(7);
    ASSERT_NE(m_tab->dataset(), nullptr);
    EXPECT_EQ(names(*m_tab->dataset()), (QStringList{u"instrukcja"_s, u"obcy"_s, u"zły"_s}));
    // Product id 0 gives an empty list before the test returns to product 7.
    m_tab->refresh(0);
    EXPECT_TRUE(m_tab->dataset()->isEmpty()) << "an empty product list shows no files";
    m_tab->refresh(7);

    m_tab->run();
    ASSERT_TRUE(m_tab->dataset()->locate(u"NAZWA"_s, u"zły"_s));
    EXPECT_THROW(m_tab->run(), tv::util::AppError);
    EXPECT_EQ(m_opener.opened(), QStringList{m_services->Config.TempFolder + u"instrukcja.pdf"_s});

    // A cancelled folder chooser makes save do nothing, so the log holds a single copy entry, from
    // the second save.
    m_folders.setAnswer(std::nullopt);
    ASSERT_TRUE(m_tab->dataset()->locate(u"NAZWA"_s, u"obcy"_s));
    m_tab->save();
    m_folders.setAnswer(m_fileDb->dataDir());
    m_tab->save();

    // add passes mode 0 with product 7 and is logged. edit passes mode 1 with the current row's
    // id, but the loader refuses, so edit is not logged.
    m_tab->add();
    m_loaderConfirms = false;
    m_tab->edit();
    EXPECT_EQ(m_loaderCalls,
              (QStringList{u"0 7"_s, u"1 "_s + QString::number(m_tab->dataset()->asInt(u"ID"_s))}));

    // The declined remove leaves "dodany"; the accepted one deletes it, leaving the three stored
    // rows.
    m_answer = false;
    m_tab->remove();
    m_answer = true;
    ASSERT_TRUE(m_tab->dataset()->locate(u"NAZWA"_s, u"dodany"_s));
    m_tab->remove();
    EXPECT_EQ(names(*m_tab->dataset()), (QStringList{u"instrukcja"_s, u"obcy"_s, u"zły"_s}));

    // The added and removed entries end in an empty name after "pliku ".
    EXPECT_EQ(
        logLines(),
        (QStringList{u"4|Nowak Anna|Uruchomienie pliku instrukcja"_s, u"4|Nowak Anna|Kopiowanie pliku obcy"_s,
                     u"3|Nowak Anna|Dodawanie pliku "_s, u"3|Nowak Anna|Usunięcie pliku "_s}));
}

// The trigger raises a database exception on every delete from pliki. remove must pass it on as
// AppError, keep the row and log nothing.
TEST_F(FilesTabTest, RefusedDeleteIsShownAndNotLogged)
{
    store(7, u"chroniony"_s, u"a.txt"_s);
    m_fileDb->exec(u"create exception E_CHRONIONY 'Plik chroniony'"_s);
    m_fileDb->exec(u"create trigger PLIKI_BD for pliki before delete as begin exception E_CHRONIONY; end"_s);
    m_tab->refresh(7);
    EXPECT_THROW(m_tab->remove(), tv::util::AppError);
    EXPECT_EQ(names(*m_tab->dataset()), QStringList{u"chroniony"_s});
    EXPECT_TRUE(logLines().isEmpty());
}

} // namespace
