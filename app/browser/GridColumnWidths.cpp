/*
 * Sets up the product list header: every column can be resized by the user, the description column
 * stretches to fill the rest, and the start widths come from average character counts. The user's
 * saved widths then replace the start widths; they are kept as one comma-separated list per user
 * id in the layout file's "kolumny" section. save writes that list back, and nothing is read or
 * written for a user id of zero or less.
 */
#include "GridColumnWidths.h"

#include "ini/IniFile.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <iterator>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
const QString kSection = u"kolumny"_s;
} // namespace

QString GridColumnWidths::key(int userId)
{
    return u"u%1"_s.arg(userId);
}

void GridColumnWidths::apply(QHeaderView* header, const ini::IniFile& layout, int userId)
{
    // A header with no more columns than the fill column's index is left as it is.
    if (!header || header->count() <= kFillColumn)
        return;
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(kFillColumn, QHeaderView::Stretch);
    const int character = QFontMetrics(header->font()).averageCharWidth();
    const int columns = qMin(header->count(), int(std::size(kStartCharacters)));
    for (int column = 0; column < columns; ++column) {
        // For example, at an average character width of 7 pixels the name column starts at 36 × 7
        // = 252, but never below the header's minimum section size.
        if (column != kFillColumn)
            header->resizeSection(column,
                                  qMax(header->minimumSectionSize(), character * kStartCharacters[column]));
    }
    if (userId <= 0)
        return;
    const QStringList widths = layout.readString(kSection, key(userId)).split(u',', Qt::SkipEmptyParts);
    // A saved list is used only when it has exactly one width per column, so a list saved for a
    // different set of columns is ignored whole.
    if (widths.size() != header->count())
        return;
    for (int column = 0; column < header->count(); ++column) {
        bool ok = false;
        const int width = widths.at(column).trimmed().toInt(&ok);
        // Entries that are unreadable or narrower than the minimum keep their start width, and the
        // fill column always keeps stretching.
        if (ok && width >= header->minimumSectionSize() && column != kFillColumn)
            header->resizeSection(column, width);
    }
}

void GridColumnWidths::save(const QHeaderView* header, ini::IniFile& layout, int userId)
{
    if (!header || userId <= 0)
        return;
    QStringList widths;
    for (int column = 0; column < header->count(); ++column)
        widths << QString::number(header->sectionSize(column));
    layout.writeString(kSection, key(userId), widths.join(u','));
}

} // namespace tv::app
