#pragma once

#include "../browser/BrowserFixture.h"
#include "FakeDocumentOpener.h"
#include "FakeFolderPicker.h"
#include "db/BrowseDataset.h"
#include "services/TVostekPlus.h"
#include "tabs/ProductTabsHost.h"

#include <QStringList>
#include <memory>

namespace tv::test {

// The browser's fixture (a main database and a services object on it);
// the test is also the tabs' host and records what the
// record editor and the questions were asked.
class TabsTest : public BrowserTest, public app::ProductTabsHost
{
protected:
    QStringList logLines()
    {
        return column(QStringLiteral("select te || '|' || usr || '|' || ev from log1 order by id"));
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

    FakeDocumentOpener m_opener;
    FakeFolderPicker m_folders;
    QStringList m_editorCalls;
    std::function<std::optional<int>()> m_editorAnswer;
    bool m_answer = true;
};

} // namespace tv::test
