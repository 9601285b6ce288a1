#pragma once

#include <QList>

class QTableView;
class QTabWidget;
class QToolButton;

namespace tv::ui {

class TZR_F_DataM;

// The common look of buttons, page controls and grids.
class TZR_Tools final
{
public:
    // The hidden shared-resources form, once the program has created it;
    // not owned.
    void setSharedResources(const TZR_F_DataM* form) { m_sharedResources = form; }
    const TZR_F_DataM* sharedResources() const { return m_sharedResources; }

    // Layout 0 puts the glyph left of the caption, 1 above it; others keep it.
    void StyleButtons(const QList<QToolButton*>& buttons, int layout) const;
    // Style 1 or 2 also takes the tab pictures of the shared-resources form
    // when that form exists.
    void StylePageControl(QTabWidget* pages, int style) const;
    // Styles 1 to 3; highlight paints selected rows white on blue.
    void SetupGrid(QTableView* grid, int style, bool highlight) const;

private:
    const TZR_F_DataM* m_sharedResources = nullptr;
};

} // namespace tv::ui
