/*
 * Applies the shared look through Qt style sheets and widget properties. Tool buttons get a border
 * and a two-part gradient on hover. Tab widgets get tab spacing and, for styles 1 and 2, the tab
 * pictures named by TZR_F_DataM's resource paths. Table views get row heights, header padding and
 * colours from GridStyle::of, plus one wheel-step helper. The only state is the shared-resources
 * pointer, which is only tested for being set: the pictures are referred to by path, so the form's
 * lazily loaded pixmaps are never read here.
 */
#include "TZR_Tools.h"

#include "GridStyle.h"
#include "GridWheelStep.h"
#include "TZR_F_DataM.h"
#include "look/WinColour.h"

#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {

// Converts a colour number in the Windows order its parameter name gives into a colour name a
// style sheet accepts.
QString css(std::uint32_t bgr)
{
    return look::fromWinColour(bgr).name();
}

} // namespace

void TZR_Tools::StyleButtons(const QList<QToolButton*>& buttons, int layout) const
{
    const QString hot = css(0x0080FF);
    const QString hotTo = css(0x80FFFF);
    // Upper half the hot gradient, lower half its mirror.
    const QString sheet = u"QToolButton { border: 1px solid #000000; }"
                          "QToolButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                          " stop:0 %1, stop:0.5 %2, stop:0.51 %1, stop:1 %2); }"_s.arg(hot, hotTo);
    // The sheet is built once and shared by all buttons; a null entry is skipped rather than
    // ending the loop.
    for (QToolButton* button : buttons) {
        if (!button)
            continue;
        button->setStyleSheet(sheet);
        // With auto-raise off the button is drawn raised all the time, not only under the mouse.
        button->setAutoRaise(false);
        if (layout == 0)
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        else if (layout == 1)
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void TZR_Tools::StylePageControl(QTabWidget* pages, int style) const
{
    if (!pages)
        return;
    // The base sheet is set for every style and setStyleSheet replaces the whole sheet, so a later
    // call with another style drops earlier tab pictures.
    QString sheet =
        u"QTabBar::tab { margin-left: 0px; margin-right: -3px; padding-left: 6px; padding-right: 6px; }"
        "QTabBar::tab:selected { margin-bottom: 0px; }"_s;
    // The form is only checked for existence; style 2, for example, names
    // :/tervana/ui/tabs/tab2_1.svg for normal tabs and tab2_2.svg for the selected one, and the 3
    // 3 3 3 slices keep the corners unscaled while the middle stretches.
    if ((style == 1 || style == 2) && m_sharedResources) {
        sheet += u"QTabBar::tab { border-image: url(%1) 3 3 3 3 stretch; }"
                 "QTabBar::tab:selected { border-image: url(%2) 3 3 3 3 stretch; }"_s.arg(
                     TZR_F_DataM::tabImagePath(style, false), TZR_F_DataM::tabImagePath(style, true));
    }
    pages->setStyleSheet(sheet);
}

void TZR_Tools::SetupGrid(QTableView* grid, int style, bool highlight) const
{
    if (!grid)
        return;
    const GridStyle s = GridStyle::of(style);
    grid->setMouseTracking(true); // hints
    // Searched among direct children only, so repeated SetupGrid calls add at most one wheel-step
    // helper to a grid.
    if (!grid->findChild<GridWheelStep*>(QString(), Qt::FindDirectChildrenOnly))
        new GridWheelStep(grid);

    // Row height is the font's line height plus spacing on both sides; a 16 px font with
    // dataRowSpacing 2 gives 20 px rows.
    const int textHeight = grid->fontMetrics().height();
    grid->verticalHeader()->setDefaultSectionSize(textHeight + 2 * s.dataRowSpacing);
    QHeaderView* titles = grid->horizontalHeader();
    // The header adds its row spacing twice plus the title spacing once.
    titles->setFixedHeight(textHeight + 2 * s.headerRowSpacing + s.titleRowSpacing);
    QString titleSheet =
        u"QHeaderView::section { padding-left: %1px; padding-right: %1px; }"_s.arg(s.titleMargin);
    if (s.colourPlainTitles)
        titleSheet += u"QHeaderView::section { background-color: %1; }"_s.arg(css(0xCEE0DF));
    // When both flags are set the white rule wins, because a later style-sheet rule of equal
    // specificity overrides an earlier one.
    if (s.whiteFixedColour)
        titleSheet += u"QHeaderView::section { background-color: #ffffff; }"_s;
    titles->setStyleSheet(titleSheet);

    grid->setFrameShape(s.border ? QFrame::StyledPanel : QFrame::NoFrame);
    // The row header can only be hidden here, never shown: it stays visible only if the style has
    // fixed columns and it was already visible.
    grid->verticalHeader()->setVisible(s.fixedColumns && grid->verticalHeader()->isVisible());
    const Qt::ScrollBarPolicy bars = s.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    grid->setHorizontalScrollBarPolicy(bars);
    grid->setVerticalScrollBarPolicy(bars);
    // This branch only switches settings on; a grid set up earlier with such a style keeps grid
    // lines, row selection and no editing.
    if (s.onlyLinesAndRowSelect) {
        grid->setShowGrid(true);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    if (highlight) {
        QPalette palette = grid->palette();
        // Both the Active and Inactive groups are set so selected rows keep the same colours when
        // the grid loses focus.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, QColor(0, 0, 255));
            palette.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
        }
        grid->setPalette(palette);
    }
}

} // namespace tv::ui
