/*
 * Implements resetting the record description, the editor and delete entry points, and the single
 * lazily created instance. The editor and delete both run on the main query taken from
 * VostekPlus().Config, and mainQuery throws when none is set.
 */
#include "TZR_FO.h"

#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "recordedit/TZR_FO_RecordEdit1.h"
#include "ui/TVostekPlus.h"
#include "ui/Tmysys.h"
#include "ui/VdxSet.h"

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

constexpr int QuestionScheme = 2;

// Throws FbError::notConnected when MainQuery is null. RecordEdit calls it while building its
// window's arguments, so the exception comes before any window exists.
db::FbQuery& mainQuery()
{
    db::FbQuery* query = VostekPlus().Config.MainQuery;
    if (!query)
        throw db::FbError::notConnected();
    return *query;
}

} // namespace

void TZR_FO::Reset()
{
    // Assigns through the base class, so only the TZR_FODescription members go back to their
    // defaults.
    static_cast<TZR_FODescription&>(*this) = TZR_FODescription{};
}

bool TZR_FO::RecordEdit(db::BrowseDataset& dataset, int mode)
{
    // Add mode continues on an empty dataset; edit and clone need a current row.
    if ((mode == ModeEdit || mode == ModeClone) && dataset.isEmpty())
        return false;
    TZR_FO_RecordEdit1 window(*this, dataset, mainQuery(), mode);
    window.Buduj();
    return window.exec() == TZR_FO_RecordEdit1::ResultSaved;
}

bool TZR_FO::RecordDelete(db::BrowseDataset& dataset, const QString& captionColumn, const QString& table)
{
    if (dataset.isEmpty())
        return false;
    const int id = dataset.asInt(u"id"_s);
    const QString name = dataset.asString(captionColumn);
    // A declined question returns before mainQuery is called.
    if (!ui::VdxSet::Dtaknie1(u"Usunąć rekord "_s + name, QuestionScheme))
        return false;
    return ui::Mysys().Sql.DeleteById(mainQuery(), id, table);
}

TZR_FO& RecordForm()
{
    // The inner static is built, and registered in VostekPlus().RecordForm, on the first call
    // only.
    static TZR_FO& description = []() -> TZR_FO& {
        static TZR_FO one;
        VostekPlus().RecordForm = &one;
        return one;
    }();
    return description;
}

} // namespace tv::records
