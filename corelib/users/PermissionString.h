#pragma once

#include <QString>
#include <array>

namespace tv::users {

// The permission string of UPRAWNIENIA.DKEY: positions 1..30 one character
// per permission ("." granted, "," not), position 31 "x", positions 32..35
// one digit per level list.
struct PermissionString final
{
    static constexpr int kPermissionCount = 30;
    static constexpr int kLevelCount = 4;

    std::array<bool, kPermissionCount> permissions{}; // index 0 is permission 1
    std::array<int, kLevelCount> levels{};            // index 0 is level 1

    // An empty text grants nothing; a text shorter than 31 characters gets
    // "x0000" appended; missing characters grant nothing and read as level 0.
    static PermissionString decode(const QString& text);
    // Every permission granted, all levels 0.
    static PermissionString all();

    QString encode() const;
};

} // namespace tv::users
