/*
 * Seeds ten products into p_prod of a fresh main-schema database and opens a browse dataset that
 * lists them by id. It also points the layout settings of a TZRConfig at the test's database
 * folder, so filter and find tests work on real rows and their saved settings land beside the
 * database. SetUp must finish the base set-up first, and it builds the list transaction before the
 * dataset that uses it; TearDown releases them in reverse order. Helpers give the column
 * description the filter widgets expect, the sorted names the dataset shows and the id of its
 * current row.
 */
#pragma once

#include "MainSchemaDb.h"
#include "config/TZRConfig.h"
#include "db/BrowseDataset.h"
#include "filter/FilterColumns.h"

#include <QStringList>
#include <algorithm>
#include <memory>

namespace tv::test {

// Products on a real main database, listed by id in a browse dataset, and a
// configuration whose layout settings live in the test's folder.
class FilterDbTest : public MainSchemaTest
{
protected:
    struct Product
    {
        int id;
        QString nazwa;
        int occ;
        double gram;
    };

    static inline const QString kQuote = QStringLiteral("' OR 1=1 --");
    static inline const QString kDrop = QStringLiteral("x'); DROP TABLE P_PROD; --");

    // Ids run 1 to 10 in list order, so products()[id - 1] is the product with that id, and g_occ
    // is always ten times the id. The names mix Polish letters, case variants of "kubek", a single
    // quote, "%", "_" and SQL-like text, so searches can be checked against literal matches.
    static std::vector<Product> products()
    {
        return {{1, QStringLiteral("żółty kubek"), 10, 1.5},
                {2, QStringLiteral("Wałek"), 20, 2},
                {3, QStringLiteral("O'Brien"), 30, 2.25},
                {4, kQuote, 40, 3},
                {5, QStringLiteral("50% rabat"), 50, 3},
                {6, QStringLiteral("a_b"), 60, 3},
                {7, kDrop, 70, 3},
                {8, QStringLiteral("Kubek biały"), 80, 3},
                {9, QStringLiteral("kubek"), 90, 3},
                {10, QStringLiteral("ab"), 100, 3}};
    }

    void SetUp() override
    {
        MainSchemaTest::SetUp();
        // A skipped or failed base set-up leaves no usable database, so nothing below may run.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_config = std::make_unique<config::TZRConfig>();
        m_config->LayoutIni.setFileName(m_db->dir().filePath(QStringLiteral("layout.ini")));
        // Values go in as bound parameters, so names holding quotes are stored exactly as written.
        for (const Product& p : products())
            m_query->runFresh(QStringLiteral("insert into p_prod (id, nazwa, g_occ, g_gram, archiwum) "
                                             "values (:id, :n, :occ, :gram, 0)"),
                              [&](db::FbQuery& q) {
                                  q.param(QStringLiteral("id")).setValue(p.id);
                                  q.param(QStringLiteral("n")).setValue(p.nazwa);
                                  q.param(QStringLiteral("occ")).setValue(p.occ);
                                  q.param(QStringLiteral("gram")).setValue(p.gram);
                              });
        m_listTransaction = std::make_unique<db::FbTransaction>(m_db->connection());
        m_dataset = std::make_unique<db::BrowseDataset>(m_db->connection(), *m_listTransaction);
        m_dataset->setSql(QStringLiteral("select id, nazwa, opis, g_occ, g_gram from p_prod order by id"));
        m_dataset->open();
    }

    void TearDown() override
    {
        // The dataset was given a reference to the list transaction, so it is destroyed first.
        m_dataset.reset();
        m_listTransaction.reset();
    }

    // Columns, Captions, Types and ColumnDictionaries are parallel lists with one entry per
    // column; for example, index 1 is g_occ, captioned "Cykl", of type "I".
    static records::FilterColumns columns()
    {
        records::FilterColumns c;
        c.Columns = {QStringLiteral("nazwa"), QStringLiteral("g_occ"), QStringLiteral("g_gram")};
        c.Captions = {QStringLiteral("Nazwa"), QStringLiteral("Cykl"), QStringLiteral("Waga")};
        c.Types = {QStringLiteral("S"), QStringLiteral("I"), QStringLiteral("F")};
        c.ColumnDictionaries = {1, 0, 0};
        return c;
    }

    // Names of the rows the dataset shows, sorted.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < m_dataset->rowCount(); ++row)
            names.append(m_dataset->value(row, QStringLiteral("NAZWA")).toString());
        std::sort(names.begin(), names.end());
        return names;
    }

    int currentId() const { return m_dataset->asInt(QStringLiteral("ID")); }

    std::unique_ptr<config::TZRConfig> m_config;
    std::unique_ptr<db::FbTransaction> m_listTransaction;
    std::unique_ptr<db::BrowseDataset> m_dataset;
};

} // namespace tv::test
