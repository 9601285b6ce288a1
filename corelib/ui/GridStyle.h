#pragma once

namespace tv::ui {

// What one grid style of TZR_Tools::SetupGrid sets (sizes in pixels).
struct GridStyle
{
    int dataRowSpacing = 2;
    int headerRowSpacing = 2;
    int titleMargin = 4;
    int titleRowSpacing = 6;
    bool border = true;
    bool fixedColumns = true;
    bool whiteFixedColour = false;
    bool scrollBars = true;
    bool onlyLinesAndRowSelect = false;
    bool colourPlainTitles = false; // titles in the button-face colour get 0xCEE0DF

    // Styles 1, 2, 3; any other gives the common defaults.
    static GridStyle of(int style);
};

} // namespace tv::ui
