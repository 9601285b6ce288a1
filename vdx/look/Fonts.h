#pragma once

#include <QFont>

namespace tv::look {

// The dialogs were designed in Arial; Liberation Sans has the same metrics, so
// text widths (and the window sizes computed from them) come out as designed.
QFont arialFont(int pixelSize, bool bold = false);

// Courier New's metric twin, for editors of plain files.
QFont courierFont(int pixelSize);

} // namespace tv::look
