/*
 * Converts between the permission string and the editor's state. It decodes through
 * users::PermissionString, clamping rows and level indices to what the editor can show, and
 * encodes back with levels kept to one digit.
 */
#include "PermissionForm.h"

#include "users/PermissionString.h"

using namespace Qt::StringLiterals;

namespace tv::zrforms {

QStringList PermissionForm::choices(const QString& commaSeparated)
{
    if (commaSeparated.isEmpty())
        return {};
    // For example, twelve entries yield only the first ten.
    return commaSeparated.split(u',').mid(0, kMaxChoices);
}

PermissionForm PermissionForm::decode(const QString& text, int count,
                                      const std::array<int, kLists>& choiceCounts)
{
    PermissionForm form;
    if (text.isEmpty())
        return form;
    const users::PermissionString decoded = users::PermissionString::decode(text);
    // count is clamped to 0..30; rows past it stay unticked.
    for (int i = 0; i < qBound(0, count, kRows); ++i)
        form.ticks[std::size_t(i)] = decoded.permissions[std::size_t(i)];
    for (std::size_t j = 0; j < kLists; ++j) {
        const int level = decoded.levels[j];
        // For example, a stored level 5 on a list with 3 choices becomes 0, the first entry.
        form.levels[j] = level < choiceCounts[j] ? level : 0;
    }
    return form;
}

QString PermissionForm::encode(const std::array<int, kLists>& choiceCounts) const
{
    users::PermissionString out;
    out.permissions = ticks;
    for (std::size_t j = 0; j < kLists; ++j)
        out.levels[j] = choiceCounts[j] > 0 ? qBound(0, levels[j], kMaxChoices - 1) : 0;
    return out.encode();
}

} // namespace tv::zrforms
