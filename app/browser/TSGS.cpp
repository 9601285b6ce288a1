/*
 * Fills an eight-column, read-only QTableWidget with rows of product information. Init runs first:
 * it clears spans and contents, hides both headers, turns off selection, focus and editing,
 * installs the markup delegate and resets every row height. Title, TextLine and Spacer merge the
 * whole row before writing, and Pairs merges columns two at a time so that a Cell written at an
 * even column covers two. Each call returns at once when no grid is set.
 */
#include "TSGS.h"

#include "MarkupCellDelegate.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace tv::app {

TSGS::TSGS(QTableWidget* grid) : m_grid(grid) {}

void TSGS::Init()
{
    if (!m_grid)
        return;
    m_grid->clearSpans();
    m_grid->clearContents();
    m_grid->setColumnCount(kColumns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(1); // spacer rows are a few pixels high
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The delegate is installed only when the grid lacks one, so repeated Init calls do not stack
    // delegates. It renders the <b> markup the row methods write.
    if (!qobject_cast<MarkupCellDelegate*>(m_grid->itemDelegate()))
        m_grid->setItemDelegate(new MarkupCellDelegate(m_grid));
    // Rows that Title or Spacer resized keep that height until this reset.
    const int height = m_grid->verticalHeader()->defaultSectionSize();
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowHeight(row, height);
}

void TSGS::Title(int row, const QString& text, bool bold)
{
    if (!m_grid)
        return;
    mergeRow(row);
    // Bold titles get a taller row and a blue background. Plain titles get a pink background at
    // default height. Both use a font one point larger than the grid's.
    setText(row, 0, bold ? u"<b>"_s + text + u"</b>"_s : text);
    // This is the item setText has just created, so it is not null here.
    QTableWidgetItem* item = m_grid->item(row, 0);
    item->setBackground(bold ? QColor(189, 217, 244) : QColor(255, 230, 217));
    QFont font = m_grid->font();
    font.setPointSizeF(font.pointSizeF() + 1);
    item->setFont(font);
    m_grid->setRowHeight(row, bold ? kTitleHeight : m_grid->verticalHeader()->defaultSectionSize());
}

void TSGS::TextLine(int row, const QString& caption, const QString& value)
{
    if (!m_grid)
        return;
    mergeRow(row);
    setText(row, 0, captioned(caption, value));
}

void TSGS::Pairs(int row)
{
    if (!m_grid)
        return;
    // With kColumns 8 this spans columns (0,1), (2,3), (4,5) and (6,7).
    for (int column = 0; column < kColumns; column += 2)
        m_grid->setSpan(row, column, 1, 2);
}

void TSGS::Cell(int row, int column, const QString& caption, const QString& value)
{
    if (m_grid)
        setText(row, column, captioned(caption, value));
}

void TSGS::Spacer(int row, int height)
{
    if (!m_grid)
        return;
    mergeRow(row);
    setText(row, 0, QString());
    m_grid->setRowHeight(row, height);
}

QString TSGS::captioned(const QString& caption, const QString& value)
{
    // Example: captioned("Nazwa", "Śruba") gives "Nazwa <b>Śruba</b>".
    return caption + u" <b>"_s + value + u"</b>"_s;
}

void TSGS::mergeRow(int row)
{
    m_grid->setSpan(row, 0, 1, kColumns);
}

void TSGS::setText(int row, int column, const QString& text)
{
    // setItem replaces any item already in the cell, and the table takes ownership of the new one.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled); // read-only
    m_grid->setItem(row, column, item);
}

} // namespace tv::app
