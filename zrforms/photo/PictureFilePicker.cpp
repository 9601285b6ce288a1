/*
 * Supplies the desktop implementation of the picture-file seam. real() returns one function-local
 * instance that opens a file dialog with the caller's filter and gives an empty name on cancel.
 */
#include "PictureFilePicker.h"

#include <QFileDialog>

namespace tv::zrforms {

namespace {

class DesktopPictureFilePicker final : public PictureFilePicker
{
public:
    QString pickPicture(QWidget* owner, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(owner, QStringLiteral("Wybierz zdjęcie"), QString(), filter);
    }
};

} // namespace

PictureFilePicker& PictureFilePicker::real()
{
    static DesktopPictureFilePicker desktop;
    return desktop;
}

} // namespace tv::zrforms
