#pragma once

#include "PersonRow.h"

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace tv::zrforms {

// The printed card of one user: an A4 page with a framed card holding the
// name, a Code 39 bar code of 99999 + id (no text under it), the function
// and department, and the page number at the bottom right.
class UserCard final
{
public:
    // Bars of a Code 39 symbol in module units.
    struct Bar
    {
        double x = 0;
        double width = 0;
    };
    struct Symbol
    {
        std::vector<Bar> bars;
        double width = 0;
    };

    static QString barcodeText(int userId);
    // Encoded by libzint; throws util::AppError when it refuses the text.
    static Symbol code39(const QString& text);

    // Draws the page into page (device units of the painter).
    static void paint(QPainter& painter, const QRectF& page, const PersonRow& row, int pageNumber);
    // Qt's print preview of the card, with printing and saving as PDF.
    static void preview(QWidget* owner, const PersonRow& row);
    static void savePdf(const QString& fileName, const PersonRow& row);
};

} // namespace tv::zrforms
