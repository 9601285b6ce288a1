#pragma once

#include <QRect>
#include <QString>
#include <limits>

class QSpinBox;
class QWidget;

namespace tv::vdx {

// A spin box drawn flat; by default without limits, as the designed boxes
// whose limits are both 0.
QSpinBox* flatSpinBox(QWidget* parent, const QString& name, const QRect& geometry, int pixelSize,
                      int minimum = std::numeric_limits<int>::min(),
                      int maximum = std::numeric_limits<int>::max());

} // namespace tv::vdx
