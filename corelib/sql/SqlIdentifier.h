#pragma once

#include <QString>

namespace tv::sql {

// Table, column and generator names are pasted into statements, so they
// must be plain identifiers from the program's own constants: a letter,
// then letters, digits, "_" or "$", at most 31 characters. Anything else
// (blanks, quotes, operators, comments) is refused.
class SqlIdentifier final
{
public:
    static bool isValid(const QString& name);
    // Throws db::FbError naming the refused text when it is not valid.
    static const QString& require(const QString& name);
    static QString refusalMessage(const QString& name);

    static constexpr int kMaxLength = 31;
};

} // namespace tv::sql
