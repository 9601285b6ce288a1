/*
 * Builds a grid style's settings by starting from the defaults in GridStyle and changing only the
 * fields that style needs.
 */
#include "GridStyle.h"

namespace tv::ui {

GridStyle GridStyle::of(int style)
{
    GridStyle s;
    switch (style) {
    case 1:
        s.colourPlainTitles = true;
        break;
    case 2:
        s.headerRowSpacing = 5;
        s.titleMargin = 0;
        s.border = false;
        s.fixedColumns = false;
        s.whiteFixedColour = true;
        s.scrollBars = false;
        break;
    case 3:
        s.onlyLinesAndRowSelect = true;
        break;
    // Unknown style numbers, including 0 and negatives, keep every default.
    default:
        break;
    }
    return s;
}

} // namespace tv::ui
