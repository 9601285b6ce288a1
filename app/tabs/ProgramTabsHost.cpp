/*
 * Implements the tabs' host with the services object's record form and the dialog library. Each
 * editor call first loads the comment or metric description into the shared form and then runs
 * RecordEdit; delete and confirm pass straight through.
 */
#include "ProgramTabsHost.h"

#include "data/RecordDescriptions.h"
#include "services/TVostekPlus.h"
#include "ui/VdxSet.h"

namespace tv::app {

namespace {
constexpr int kQuestionScheme = 2;
} // namespace

ProgramTabsHost::ProgramTabsHost(TVostekPlus& services) : m_services(services) {}

std::optional<int> ProgramTabsHost::editComment(db::BrowseDataset& comments, int mode)
{
    // The same form serves comments and the metric, so its description must be set before each
    // edit.
    RecordDescriptions::RE_Comment(m_services.RecordForm);
    return m_services.RecordForm.RecordEdit(comments, mode);
}

std::optional<int> ProgramTabsHost::editMetric(db::BrowseDataset& products)
{
    RecordDescriptions::RE_Metryka(m_services.RecordForm);
    // The metric is always opened in edit mode on the products' current row.
    return m_services.RecordForm.RecordEdit(products, records::TZR_FO::ModeEdit);
}

bool ProgramTabsHost::deleteRecord(db::BrowseDataset& dataset, const QString& captionColumn,
                                   const QString& table)
{
    return m_services.RecordForm.RecordDelete(dataset, captionColumn, table);
}

bool ProgramTabsHost::confirm(const QString& question)
{
    return ui::VdxSet::Dtaknie1(question, kQuestionScheme);
}

} // namespace tv::app
