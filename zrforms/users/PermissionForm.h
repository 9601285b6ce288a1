#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tv::zrforms {

// What the permission editor shows: the ticks of its 30 rows and the chosen
// entry of each level list. A level is one digit, so a list offers at most
// its first ten choices.
struct PermissionForm final
{
    static constexpr int kRows = 30;
    static constexpr int kLists = 4;
    static constexpr int kMaxChoices = 10;

    std::array<bool, kRows> ticks{};
    std::array<int, kLists> levels{};

    // The choices of a comma-separated list (empty: the list is hidden).
    static QStringList choices(const QString& commaSeparated);

    // Rows 1..count from the string; a level only when its list has that
    // many choices. An empty string ticks nothing and puts lists on their first entry.
    static PermissionForm decode(const QString& text, int count, const std::array<int, kLists>& choiceCounts);
    // 30 ticks, "x", one digit per list (0 for a list without choices).
    QString encode(const std::array<int, kLists>& choiceCounts) const;
};

} // namespace tv::zrforms
