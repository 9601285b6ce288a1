/*
 * Tests the widget styling in TZR_Tools. StyleButtons picks each tool button's layout from a mode
 * number and gives every button the same border and colour stylesheet. StylePageControl adds tab
 * pictures only while a TZR_F_DataM form is registered through setSharedResources. GridStyle::of
 * returns a table of settings for a style number, and SetupGrid applies that table to a
 * QTableView. SetupGrid also installs a wheel handler that moves one row per notch and carries
 * part-notch deltas over to the next event.
 */
#include "ui/TZR_Tools.h"

#include "ui/GridStyle.h"
#include "ui/TZR_F_DataM.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::ui::GridStyle;
using tv::ui::TZR_F_DataM;
using tv::ui::TZR_Tools;

namespace {

TEST(TZR_Tools, StyleButtonsColoursAndLayouts)
{
    QToolButton left;
    QToolButton above;
    QToolButton kept;
    kept.setToolButtonStyle(Qt::ToolButtonIconOnly);
    const TZR_Tools tools;
    // Mode 0 puts text beside the icon and mode 1 puts it under the icon; mode 7 leaves the
    // button's own style alone, and a null entry in the list is passed without error.
    tools.StyleButtons({&left}, 0);
    tools.StyleButtons({&above}, 1);
    tools.StyleButtons({&kept, nullptr}, 7);
    EXPECT_EQ(left.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(above.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(kept.toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (const QToolButton* b : {&left, &above, &kept}) {
        // All three buttons get the same stylesheet, whatever their mode.
        EXPECT_TRUE(b->styleSheet().contains(u"border: 1px solid #000000"_s));
        EXPECT_TRUE(b->styleSheet().contains(u"#ff8000"_s)); // 0x0080FF
        EXPECT_TRUE(b->styleSheet().contains(u"#ffff80"_s)); // 0x80FFFF
    }
}

TEST(TZR_Tools, PageControlUsesTabPicturesOnlyWhenTheFormExists)
{
    TZR_Tools tools;
    QTabWidget pages;
    // No form is registered yet, so the stylesheet holds only the tab padding and margin and no
    // border-image.
    ASSERT_EQ(tools.sharedResources(), nullptr);
    tools.StylePageControl(&pages, 1);
    EXPECT_TRUE(pages.styleSheet().contains(u"padding-left: 6px"_s));
    EXPECT_TRUE(pages.styleSheet().contains(u"margin-right: -3px"_s));
    EXPECT_FALSE(pages.styleSheet().contains(u"border-image"_s));

    {
        TZR_F_DataM form;
        // Registering the form keeps it hidden, but its four tab pixmaps must load and the two
        // style 1 pictures must differ.
        tools.setSharedResources(&form);
        EXPECT_FALSE(form.isVisible());
        for (const QPixmap* image :
             {&form.image_Tab1_1(), &form.Image_tab1_2(), &form.image_Tab2_1(), &form.image_Tab2_2()})
            EXPECT_FALSE(image->isNull());
        EXPECT_NE(form.image_Tab1_1().toImage(), form.Image_tab1_2().toImage());

        tools.StylePageControl(&pages, 1);
        // Style 1 names both tabImagePath variants (false and true); style 3 has no pictures, so
        // its stylesheet has no border-image.
        EXPECT_TRUE(pages.styleSheet().contains(TZR_F_DataM::tabImagePath(1, false)));
        EXPECT_TRUE(pages.styleSheet().contains(TZR_F_DataM::tabImagePath(1, true)));
        tools.StylePageControl(&pages, 2);
        EXPECT_TRUE(pages.styleSheet().contains(TZR_F_DataM::tabImagePath(2, true)));
        tools.StylePageControl(&pages, 3);
        EXPECT_FALSE(pages.styleSheet().contains(u"border-image"_s));
        // The form is unregistered before it is destroyed at the end of the block, so tools never
        // holds a pointer to a dead form; after that, styling falls back to no pictures.
        tools.setSharedResources(nullptr);
    }
    tools.StylePageControl(&pages, 1);
    EXPECT_FALSE(pages.styleSheet().contains(u"border-image"_s));
}

TEST(TZR_Tools, GridStyleTable)
{
    const GridStyle one = GridStyle::of(1);
    EXPECT_EQ(one.dataRowSpacing, 2);
    EXPECT_EQ(one.headerRowSpacing, 2);
    EXPECT_EQ(one.titleMargin, 4);
    EXPECT_EQ(one.titleRowSpacing, 6);
    EXPECT_TRUE(one.colourPlainTitles);
    const GridStyle two = GridStyle::of(2);
    EXPECT_EQ(two.headerRowSpacing, 5);
    EXPECT_EQ(two.titleMargin, 0);
    EXPECT_FALSE(two.border);
    EXPECT_FALSE(two.fixedColumns);
    EXPECT_TRUE(two.whiteFixedColour);
    EXPECT_FALSE(two.scrollBars);
    const GridStyle three = GridStyle::of(3);
    EXPECT_TRUE(three.onlyLinesAndRowSelect);
    // Style 3 reuses the title margin of style 1.
    EXPECT_EQ(three.titleMargin, one.titleMargin);
}

// Builds a model with count rows and two columns, with the row number as text in the first column
// only; the caller owns it and must keep it alive while a view uses it.
std::unique_ptr<QStandardItemModel> rows(int count)
{
    auto model = std::make_unique<QStandardItemModel>(count, 2);
    for (int r = 0; r < count; ++r)
        model->setItem(r, 0, new QStandardItem(QString::number(r)));
    return model;
}

TEST(TZR_Tools, SetupGridStyles)
{
    const TZR_Tools tools;
    QTableView first;
    tools.SetupGrid(&first, 1, false);
    EXPECT_TRUE(first.hasMouseTracking());
    // Style 1 rows are the font height plus 4 pixels tall, and the header takes the 0xCEE0DF
    // colour.
    EXPECT_EQ(first.verticalHeader()->defaultSectionSize(), first.fontMetrics().height() + 4);
    EXPECT_TRUE(first.horizontalHeader()->styleSheet().contains(u"#dfe0ce"_s)); // 0xCEE0DF
    EXPECT_EQ(first.frameShape(), QFrame::StyledPanel);

    QTableView second;
    tools.SetupGrid(&second, 2, false);
    EXPECT_EQ(second.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(second.verticalHeader()->isVisibleTo(&second));
    EXPECT_EQ(second.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(second.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(second.horizontalHeader()->styleSheet().contains(u"#ffffff"_s));
    // For style 2 the header height is the font height plus 10 plus 6.
    EXPECT_EQ(second.horizontalHeader()->height(), second.fontMetrics().height() + 10 + 6);

    QTableView third;
    // The grid is switched off first, which shows that style 3 turns it back on.
    third.setShowGrid(false);
    tools.SetupGrid(&third, 3, true);
    EXPECT_TRUE(third.showGrid());
    EXPECT_EQ(third.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(third.editTriggers(), QAbstractItemView::NoEditTriggers);
    // The highlight is set for both active and inactive states, so a selected row stays blue with
    // white text when the view loses focus.
    EXPECT_EQ(third.palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 0, 255));
    EXPECT_EQ(third.palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::white));
}

TEST(TZR_Tools, WheelMovesOneRowPerNotch)
{
    const TZR_Tools tools;
    QTableView grid;
    auto model = rows(200);
    grid.setModel(model.get());
    grid.resize(300, 200);
    tools.SetupGrid(&grid, 1, false);
    tools.SetupGrid(&grid, 1, false); // a second call adds no second wheel handler
    grid.show();
    QScrollBar* bar = grid.verticalScrollBar();
    // The scroll range must exceed the largest value reached below, or the steps would be clamped.
    ASSERT_GT(bar->maximum(), 5);
    const auto wheel = [&](int delta) {
        const QPointF at(50, 50);
        QWheelEvent event(at, grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    };
    // Worked: -120 is one notch down, giving 1; -240 is two notches, giving 3; the first -60 is
    // half a notch and does not move; the second -60 completes the notch, giving 4; +120 goes back
    // to 3.
    wheel(-120);
    EXPECT_EQ(bar->value(), 1);
    wheel(-240);
    EXPECT_EQ(bar->value(), 3);
    wheel(-60);
    EXPECT_EQ(bar->value(), 3);
    wheel(-60);
    EXPECT_EQ(bar->value(), 4);
    wheel(120);
    EXPECT_EQ(bar->value(), 3);
}

} // namespace
