#pragma once

#include "FakeDocumentOpener.h"
#include "FakeFolderPicker.h"
#include "MainSchemaDb.h"
#include "db/BrowseDataset.h"
#include "services/TVostekPlus.h"
#include "tabs/ProductTabsHost.h"

#include <QStringList>
#include <memory>

namespace tv::test {

// A main database with the program's structure and a services object of
// the test's own on it; the test is the tabs' host and records what the
// record editor and the questions were asked.
class TabsTest : public MainSchemaTest, public app::ProductTabsHost
{
protected:
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_services = std::make_unique<TVostekPlus>();
        auto& config = m_services->Config;
        config.MainDb = &m_db->connection();
        config.MainQuery = m_query.get();
        m_services->Users.SetProgramPermissions();
        m_services->Log.SetProgramKinds();
        m_services->Users.FullName = QStringLiteral("Nowak Anna");
    }

    void TearDown() override { m_services.reset(); }

    void grant(std::initializer_list<int> permissions)
    {
        m_services->Users.Permissions.fill(false);
        for (int n : permissions)
            m_services->Users.Permissions[std::size_t(n - 1)] = true;
        m_services->Users.LoggedIn = true;
    }

    // All rows of the first column of a select, in order.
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

    QStringList logLines()
    {
        return column(QStringLiteral("select te || '|' || usr || '|' || ev from log1 order by id"));
    }

    static QStringList names(const db::BrowseDataset& dataset)
    {
        QStringList result;
        for (int row = 0; row < dataset.rowCount(); ++row)
            result.append(dataset.value(row, QStringLiteral("NAZWA")).toString());
        return result;
    }

    // ProductTabsHost: records the calls; the editor's save is the test's.
    std::optional<int> editComment(db::BrowseDataset& /*comments*/, int mode) override
    {
        m_editorCalls.append(QStringLiteral("comment %1 parent %2").arg(mode).arg(m_services->ParentId));
        return m_editorAnswer ? m_editorAnswer() : std::nullopt;
    }
    std::optional<int> editMetric(db::BrowseDataset& /*products*/) override
    {
        m_editorCalls.append(QStringLiteral("metric"));
        return m_editorAnswer ? m_editorAnswer() : std::nullopt;
    }
    bool deleteRecord(db::BrowseDataset& dataset, const QString& captionColumn, const QString& table) override
    {
        m_editorCalls.append(QStringLiteral("delete ") + table + QStringLiteral(" ") +
                             dataset.asString(captionColumn));
        if (!m_answer)
            return false;
        m_query->runFresh(QStringLiteral("delete from ") + table + QStringLiteral(" where id = :id"),
                          [&](db::FbQuery& q) {
                              q.param(QStringLiteral("id")).setValue(dataset.asInt(QStringLiteral("ID")));
                          });
        return true;
    }
    bool confirm(const QString& question) override
    {
        m_editorCalls.append(question);
        return m_answer;
    }

    std::unique_ptr<TVostekPlus> m_services;
    FakeDocumentOpener m_opener;
    FakeFolderPicker m_folders;
    QStringList m_editorCalls;
    std::function<std::optional<int>()> m_editorAnswer;
    bool m_answer = true;
};

} // namespace tv::test
