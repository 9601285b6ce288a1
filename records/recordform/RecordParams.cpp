/*
 * Builds the named parameter values for the editor's insert and update: each field adds one or two
 * values by its kind, then the used memos and picture lists follow. Insert adds the parent id
 * under ExtraColumn, and update adds the record id.
 */
#include "RecordParams.h"

#include "RecordInput.h"
#include "TZR_FODescription.h"
#include "util/DayCount.h"

namespace tv::records {

namespace {

void addField(RecordParams::Values& values, const TZR_FOField& f, const RecordFieldInput& in)
{
    switch (f.kind()) {
    case meString:
        // A dictionary field binds the entry id or the shown text, a reference field binds its
        // reference under RefIdColumn, and a user field binds both its text and the user id.
        if (f.Dictionary != 0) {
            if (f.DictionaryById)
                values.append({f.Column, in.dictionaryId});
            else
                values.append({f.Column, in.text});
        } else if (f.RefIdField) {
            values.append({f.RefIdColumn, in.reference});
        } else if (f.UserField) {
            values.append({f.Column, in.text});
            values.append({f.UserIdColumn, in.userId});
        } else {
            values.append({f.Column, in.text});
        }
        break;
    case meStringList:
        if (f.ListByIndex)
            values.append({f.Column, in.listIndex});
        else
            values.append({f.Column, in.text});
        break;
    case meInteger:
        values.append({f.Column, in.intValue});
        break;
    case meFloat:
        // Floats are widened to double and bools bound as 1 or 0.
        values.append({f.Column, double(in.floatValue)});
        break;
    case meBool:
        values.append({f.Column, in.boolValue ? 1 : 0});
        break;
    case meDate:
    case meDateTime:
        // The day count is turned into a date-time value before binding.
        values.append({f.Column, util::DayCount::toDateTime(in.dateValue)});
        break;
    }
}

RecordParams::Values common(const TZR_FODescription& d, const RecordInput& input)
{
    RecordParams::Values values;
    // Stops at MaxFields even if FieldCount is larger.
    for (int i = 1; i <= d.FieldCount && i <= TZR_FODescription::MaxFields; ++i)
        addField(values, d.field(i), input.field(i));
    if (d.Memo1Used)
        values.append({d.Memo1Column, input.memo1});
    if (d.Memo2Used)
        values.append({d.Memo2Column, input.memo2});
    if (d.Combo1Used)
        values.append({d.Combo1Column, input.combo1});
    if (d.Combo2Used)
        values.append({d.Combo2Column, input.combo2});
    return values;
}

} // namespace

RecordParams::Values RecordParams::forInsert(const TZR_FODescription& d, const RecordInput& input,
                                             int parentId)
{
    Values values = common(d, input);
    if (d.ExtraColumnUsed)
        values.append({d.ExtraColumn, parentId});
    return values;
}

RecordParams::Values RecordParams::forUpdate(const TZR_FODescription& d, const RecordInput& input, int id)
{
    Values values = common(d, input);
    // The id is bound under the name id, which the update's WHERE clause uses.
    values.append({QStringLiteral("id"), id});
    return values;
}

} // namespace tv::records
