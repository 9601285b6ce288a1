#pragma once

#include <QList>
#include <QString>

class QHeaderView;

namespace tv::ini {
class IniFile;
} // namespace tv::ini

namespace tv::app {

// The product list's column widths: a start that suits typical names, the
// description column taking what is left so the columns fill the list, and
// each user's own widths kept in the layout settings across runs.
class GridColumnWidths final
{
public:
    static constexpr int kNameColumn = 0;
    static constexpr int kFillColumn = 8; // "Opis"
    // Characters of an average width each column shows at first: name,
    // groups, department, symbols, codes (EAN-13 whole), description (takes
    // the rest), the archive mark.
    static constexpr int kStartCharacters[] = {36, 16, 16, 20, 12, 12, 17, 17, 0, 4};
    static constexpr int kNameCharacters = kStartCharacters[kNameColumn];

    // The start widths, then the user's own where the layout settings hold them.
    static void apply(QHeaderView* header, const ini::IniFile& layout, int userId);
    // Remembers the user's widths; nothing for nobody logged in.
    static void save(const QHeaderView* header, ini::IniFile& layout, int userId);

    static QString key(int userId);
};

} // namespace tv::app
