#pragma once

#include "MainSchemaDb.h"
#include "SchemaTestUtil.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "recordedit/TZR_FO.h"
#include "services/TVostekPlus.h"

#include <memory>

namespace tv::test {

// A fresh main database whose general-purpose query is the MainQuery of a
// services object of the test's own, with helpers to read what the editor
// stored.
class RecordEditFixture : public MainSchemaTest
{
protected:
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_services.Config.MainQuery = m_query.get();
    }

    void TearDown() override
    {
        m_services.Config.MainQuery = nullptr;
        m_dataset.reset();
    }

    // A browse dataset over the whole table, ordered by id.
    db::BrowseDataset& open(const QString& table)
    {
        m_datasetTransaction = std::make_unique<db::FbTransaction>(m_db->connection());
        m_dataset = std::make_unique<db::BrowseDataset>(m_db->connection(), *m_datasetTransaction);
        m_dataset->setSql(QStringLiteral("select * from ") + table + QStringLiteral(" order by id"));
        m_dataset->open();
        return *m_dataset;
    }

    int count(const QString& table)
    {
        return scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }

    QVariant scalar(const QString& sql) { return selectValue(m_db->connection(), sql); }

    // Inserts a product row through the fixture's own attachment.
    void addProduct(int id, const QString& name, int archive = 0)
    {
        execCommitted(
            m_db->connection(),
            QStringLiteral("insert into p_prod (id, nazwa, archiwum, sym1) values (:id, :n, :a, :s)"),
            [&](db::FbQuery& q) {
                q.param(QStringLiteral("id")).setInt(id);
                q.param(QStringLiteral("n")).setString(name);
                q.param(QStringLiteral("a")).setInt(archive);
                q.param(QStringLiteral("s")).setString(QStringLiteral("S") + QString::number(id));
            });
    }

    TVostekPlus m_services;
    std::unique_ptr<db::FbTransaction> m_datasetTransaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
};

} // namespace tv::test
