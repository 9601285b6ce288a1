#pragma once

#include <QObject>

class QAbstractItemView;

namespace tv::ui {

// Makes the mouse wheel move a grid by one row per notch, whatever the
// desktop's wheel setting is.
class GridWheelStep final : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the grid's viewport and lives as the grid's child.
    explicit GridWheelStep(QAbstractItemView* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_grid = nullptr;
    int m_pendingDelta = 0;
};

} // namespace tv::ui
