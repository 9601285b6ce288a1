/*
 * Backs the record description's two entry points: opening the generic editor window in add, edit
 * or clone mode, and deleting the current row after a yes/no question. Both work on the
 * configuration's MainQuery as read at each call, so a connection set after construction is used.
 */
#include "TZR_FO.h"

#include "TZR_FO_RecordEdit1.h"
#include "config/TZRConfig.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "sql/MysysSql.h"
#include "ui/VdxSet.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

constexpr int QuestionScheme = 2;

} // namespace

TZR_FO::TZR_FO(const config::TZRConfig& config, users::TZR_Users& users, const std::int32_t& parentId,
               const HookValueTable& hookValues)
    : m_config(config), m_users(users), m_parentId(parentId), m_hookValues(hookValues)
{
}

void TZR_FO::Reset()
{
    // Only the TZR_FODescription base is overwritten with defaults; members declared on TZR_FO
    // itself (header texts, image lists, hooks and the references) keep their values.
    static_cast<TZR_FODescription&>(*this) = TZR_FODescription{};
}

std::optional<int> TZR_FO::RecordEdit(db::BrowseDataset& dataset, int mode)
{
    // Add mode reads no row, so it opens even on an empty dataset.
    if ((mode == ModeEdit || mode == ModeClone) && dataset.isEmpty())
        return std::nullopt;
    TZR_FO_RecordEdit1 window(*this, dataset, mainQuery(), mode);
    // Buduj must run before exec: it lays out the window for the description and loads the current
    // row.
    window.Buduj();
    if (window.exec() != TZR_FO_RecordEdit1::ResultSaved)
        return std::nullopt;
    return window.savedId();
}

bool TZR_FO::RecordDelete(db::BrowseDataset& dataset, const QString& captionColumn, const QString& table)
{
    if (dataset.isEmpty())
        return false;
    // The row is deleted by its "id" column; the answer is false when the dataset is empty, the
    // user says no, or DeleteById reports false.
    const int id = dataset.asInt(u"id"_s);
    const QString name = dataset.asString(captionColumn);
    if (!ui::VdxSet::Dtaknie1(u"Usunąć rekord "_s + name, QuestionScheme))
        return false;
    return sql::MysysSql().DeleteById(mainQuery(), id, table);
}

db::FbQuery& TZR_FO::mainQuery() const
{
    db::FbQuery* query = m_config.MainQuery;
    if (!query)
        throw db::FbError::notConnected();
    return *query;
}

} // namespace tv::records
