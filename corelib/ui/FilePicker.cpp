/*
 * Desktop file picker behind the FilePicker seam. It shows QFileDialog, starting in the dialog's
 * default folder.
 */
#include "FilePicker.h"

#include <QFileDialog>

namespace tv::ui {

namespace {

class DesktopFilePicker final : public FilePicker
{
public:
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(owner, title, QString(), filter);
    }
};

} // namespace

FilePicker& FilePicker::real()
{
    static DesktopFilePicker desktop;
    return desktop;
}

} // namespace tv::ui
