/*
 * Each axis flips on its own: pointer x 1800, width 200 and screen width 1920 give 2000 > 1920, so
 * x becomes 1600.
 */
#include "logic/CalcPlacement.h"

namespace tv::vdx {

QPoint calculatorPosition(const QPoint& pointer, const QSize& window, const QSize& screen)
{
    QPoint at = pointer;
    if (at.x() + window.width() > screen.width())
        at.setX(pointer.x() - window.width());
    if (at.y() + window.height() > screen.height())
        at.setY(pointer.y() - window.height());
    return at;
}

} // namespace tv::vdx
