/*
 * Gives product browser tests a main database with the program's structure and a services object
 * created for each test. That object is pointed at the fixture's connection, its query and two ini
 * files in the test folder. openList builds the product dataset on a transaction of its own and
 * puts the list logic over it. insert, names and column store and read products for the checks.
 */
#pragma once

#include "MainSchemaDb.h"
#include "browser/ProductBrowser.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "services/TVostekPlus.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace tv::test {

// A main database with the program's structure, a services object of the
// test's own wired to it, and helpers that store and read products.
class BrowserTest : public MainSchemaTest
{
protected:
    struct Product
    {
        int id = 0;
        QString nazwa;
        QString grupa1;
        QString grupa2;
        QString dzial;
        QString sym1;
        QString sym2;
        QString bkod1;
        QString bkod2;
        int archiwum = 0;
    };

    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Created only after the base fixture's skip and failure checks have passed.
        m_services = std::make_unique<TVostekPlus>();
        auto& config = m_services->Config;
        config.MainDb = &m_db->connection();
        config.MainQuery = m_query.get();
        config.StationIni.setFileName(m_db->dir().filePath(QStringLiteral("station.ini")));
        config.LayoutIni.setFileName(m_db->dir().filePath(QStringLiteral("layout.ini")));
        config.AppTitle = QStringLiteral("Tervana 5");
        m_services->Users.SetProgramPermissions();
        m_services->Log.SetProgramKinds();
        m_services->Users.FullName = QStringLiteral("Nowak Anna");
    }

    // Released in reverse order of dependence: the browser before its dataset, the dataset before
    // its transaction, and the services object last.
    void TearDown() override
    {
        m_browser.reset();
        m_dataset.reset();
        m_listTransaction.reset();
        m_services.reset();
    }

    // The product dataset on its own transaction and the list logic over it.
    void openList(app::ProductBrowser::StateSource state)
    {
        m_listTransaction = std::make_unique<db::FbTransaction>(m_db->connection());
        m_dataset = std::make_unique<db::BrowseDataset>(m_db->connection(), *m_listTransaction);
        // The state source is moved into the browser.
        m_browser = std::make_unique<app::ProductBrowser>(*m_dataset, std::move(state));
    }

    // Clears every permission, sets the given one-based numbers, and always marks the user as
    // logged in.
    void grant(const std::vector<int>& permissions)
    {
        m_services->Users.Permissions.fill(false);
        for (int n : permissions)
            m_services->Users.Permissions[std::size_t(n - 1)] = true;
        m_services->Users.LoggedIn = true;
    }

    void insert(const Product& p)
    {
        // Every column value is bound as a named parameter, so no value enters the statement text.
        m_query->runFresh(
            QStringLiteral("insert into p_prod (id, nazwa, grupa1, grupa2, dzial, sym1, sym2, bkod1, "
                           "bkod2, archiwum) values (:id, :n, :g1, :g2, :d, :s1, :s2, :b1, :b2, :a)"),
            [&](db::FbQuery& q) {
                q.param(QStringLiteral("id")).setValue(p.id);
                q.param(QStringLiteral("n")).setValue(p.nazwa);
                q.param(QStringLiteral("g1")).setValue(p.grupa1);
                q.param(QStringLiteral("g2")).setValue(p.grupa2);
                q.param(QStringLiteral("d")).setValue(p.dzial);
                q.param(QStringLiteral("s1")).setValue(p.sym1);
                q.param(QStringLiteral("s2")).setValue(p.sym2);
                q.param(QStringLiteral("b1")).setValue(p.bkod1);
                q.param(QStringLiteral("b2")).setValue(p.bkod2);
                q.param(QStringLiteral("a")).setValue(p.archiwum);
            });
    }

    // Product names in the dataset's order.
    static QStringList names(const db::BrowseDataset& dataset)
    {
        QStringList result;
        for (int row = 0; row < dataset.rowCount(); ++row)
            result.append(dataset.value(row, QStringLiteral("NAZWA")).toString());
        return result;
    }

    // All rows of one column of a select, in order.
    QStringList column(const QString& sql)
    {
        QStringList result;
        m_query->beginFresh(sql);
        m_query->exec();
        while (!m_query->eof()) {
            result.append(m_query->field(0).toString());
            m_query->next();
        }
        m_transaction->commit();
        return result;
    }

    std::unique_ptr<TVostekPlus> m_services;
    std::unique_ptr<db::FbTransaction> m_listTransaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
    std::unique_ptr<app::ProductBrowser> m_browser;
};

} // namespace tv::test
