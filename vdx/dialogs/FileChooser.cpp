#include "FileChooser.h"

#include <QFileDialog>

namespace tv::vdx {

namespace {

class QtFileChooser final : public FileChooser
{
public:
    QString saveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

FileChooser* replacement = nullptr;

} // namespace

FileChooser& FileChooser::instance()
{
    static QtFileChooser real;
    return replacement ? *replacement : real;
}

void FileChooser::setInstance(FileChooser* chooser)
{
    replacement = chooser;
}

} // namespace tv::vdx
