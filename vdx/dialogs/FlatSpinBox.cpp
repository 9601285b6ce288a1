/*
 * Creates a named, frameless spin box at a fixed geometry, with the given range and an Arial font
 * of the given pixel size.
 */
#include "FlatSpinBox.h"

#include "look/Fonts.h"

#include <QSpinBox>

namespace tv::vdx {

QSpinBox* flatSpinBox(QWidget* parent, const QString& name, const QRect& geometry, int pixelSize, int minimum,
                      int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setRange(minimum, maximum);
    box->setFont(tv::look::arialFont(pixelSize));
    box->setFrame(false);
    return box;
}

} // namespace tv::vdx
