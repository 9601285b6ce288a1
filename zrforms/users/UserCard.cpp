/*
 * Renders one user's card as a printable page. code39 has libzint encode a Code 39 vector symbol
 * and turns its rectangles into bars sorted by x. paint lays out the frame, name, bars, function,
 * department and page number in units scaled to millimetres. preview and savePdf both drive paint
 * through a high-resolution A4 printer prepared by setupPrinter, so screen preview and PDF share
 * one layout. libzint failures surface as util::AppError.
 */
#include "UserCard.h"

#include "util/AppError.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>
#include <algorithm>
#include <memory>
#include <zint.h>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {

// A4 is 210 mm wide, so portrait with 10 mm margins leaves the 190 mm printable width that paint
// divides by.
void setupPrinter(QPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Paints at the viewport's size with origin 0,0, and always as page number 1.
void paintOn(QPrinter& printer, const PersonRow& row)
{
    QPainter painter(&printer);
    const QRect area = painter.viewport();
    UserCard::paint(painter, QRectF(0, 0, area.width(), area.height()), row, 1);
}

} // namespace

QString UserCard::barcodeText(int userId)
{
    // Adding in 64-bit avoids int overflow for large ids; for example, id 42 gives "100041".
    return QString::number(99999 + qint64(userId));
}

UserCard::Symbol UserCard::code39(const QString& text)
{
    // The deleter frees the symbol on every exit, including both throws below.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                          &ZBarcode_Delete);
    if (!symbol)
        throw util::AppError(u"Brak pamięci na kod kreskowy."_s);
    symbol->symbology = BARCODE_CODE39;
    // Turns off libzint's human-readable text under the bars.
    symbol->show_hrt = 0;
    symbol->whitespace_width = 0;
    const QByteArray data = text.toLatin1();
    // Return codes below ZINT_ERROR are warnings and are accepted. Anything at or above it throws
    // with libzint's error text.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(),
                                          reinterpret_cast<const unsigned char*>(data.constData()),
                                          int(data.size()), 0) >= ZINT_ERROR)
        throw util::AppError(u"Nie udało się utworzyć kodu kreskowego: "_s +
                             QString::fromLatin1(symbol->errtxt));
    Symbol result;
    // The width and every bar are in the same module units, so paint scales them all by one
    // factor.
    result.width = symbol->vector->width;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        result.bars.push_back({r->x, r->width});
    std::sort(result.bars.begin(), result.bars.end(), [](const Bar& a, const Bar& b) { return a.x < b.x; });
    return result;
}

void UserCard::paint(QPainter& painter, const QRectF& page, const PersonRow& row, int pageNumber)
{
    painter.save();
    painter.fillRect(page, Qt::white);
    // For example, a viewport 1900 px wide gives 10 px per mm, making the card 1500 px wide and
    // 750 px tall, inset 200 px.
    const double unit = page.width() / 190.0; // millimetres of the printable width
    const QRectF card(page.left() + 20 * unit, page.top() + 10 * unit, page.width() - 40 * unit, 75 * unit);
    painter.setPen(QPen(Qt::black, 0.5 * unit));
    painter.drawRect(card);

    QFont big(u"Liberation Sans"_s);
    // qMax keeps the pixel size at least 1 when the page is tiny.
    big.setPixelSize(qMax(1, int(8 * unit)));
    big.setBold(true);
    painter.setFont(big);
    painter.drawText(QRectF(card.left(), card.top() + 5 * unit, card.width(), 12 * unit), Qt::AlignCenter,
                     row.firstName + u' ' + row.surname);

    const Symbol symbol = code39(barcodeText(row.id));
    const double barsWidth = card.width() * 0.7;
    // With the card at 1500 px, the bars get 1050 px; a symbol 150 modules wide then gives 7 px
    // per module, centred 225 px in from the card edge.
    const double module = barsWidth / symbol.width;
    const double left = card.left() + (card.width() - barsWidth) / 2;
    const QRectF barArea(left, card.top() + 22 * unit, barsWidth, 25 * unit);
    for (const Bar& bar : symbol.bars)
        painter.fillRect(QRectF(left + bar.x * module, barArea.top(), bar.width * module, barArea.height()),
                         Qt::black);

    QFont normal(u"Liberation Sans"_s);
    normal.setPixelSize(qMax(1, int(5 * unit)));
    painter.setFont(normal);
    painter.drawText(QRectF(card.left(), card.top() + 53 * unit, card.width(), 10 * unit), Qt::AlignCenter,
                     row.function + u"     "_s + row.department);
    // The page number sits in the bottom 10 mm strip of the page, right-aligned and outside the
    // card.
    painter.drawText(QRectF(page.left(), page.bottom() - 10 * unit, page.width(), 8 * unit),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(pageNumber));
    // Restoring leaves the caller's pen and font as they were before paint.
    painter.restore();
}

void UserCard::preview(QWidget* owner, const PersonRow& row)
{
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setObjectName(u"frxPreview"_s);
    dialog.setWindowTitle(u"Karta użytkownika"_s);
    // The lambdas capture row and dialog by reference. This only holds because exec blocks until
    // the dialog closes, before either goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&row](QPrinter* target) { paintOn(*target, row); });
    // The PDF action is added only if the preview has a QToolBar child; otherwise the preview
    // offers no PDF saving.
    if (auto* toolbar = dialog.findChild<QToolBar*>()) {
        QAction* pdf = toolbar->addAction(u"Zapisz jako PDF"_s);
        pdf->setObjectName(u"SavePdf"_s);
        QObject::connect(pdf, &QAction::triggered, &dialog, [&dialog, &row] {
            const QString fileName =
                QFileDialog::getSaveFileName(&dialog, u"Zapisz jako PDF"_s, QString(), u"PDF (*.pdf)"_s);
            // A cancelled file dialog returns an empty name, so nothing is written.
            if (!fileName.isEmpty())
                savePdf(fileName, row);
        });
    }
    dialog.exec();
}

void UserCard::savePdf(const QString& fileName, const PersonRow& row)
{
    QPrinter printer(QPrinter::HighResolution);
    setupPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    // The PDF file is finished when paintOn's painter is destroyed.
    paintOn(printer, row);
}

} // namespace tv::zrforms
