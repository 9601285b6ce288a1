/*
 * Supplies the QFileDialog-based FileChooser that real() returns as one function-local static.
 * Both methods build a dialog on the stack, owned by owner, set it up for saving or opening, and
 * return the first selected path, or an empty string on cancel.
 */
#include "FileChooser.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

class QtFileChooser final : public FileChooser
{
public:
    QString saveFileName(QWidget* owner, const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which saving needs.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(defaultSuffix);
        return chosen(dialog);
    }

    QString openFileName(QWidget* owner, const QString& folder, const QStringList& nameFilters,
                         const QString& defaultSuffix) override
    {
        QFileDialog dialog(owner);
        dialog.setObjectName(u"OpenDialog1"_s);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile limits the choice to a file that is already there.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(nameFilters);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setDirectory(folder);
        return chosen(dialog);
    }

private:
    static QString chosen(QFileDialog& dialog)
    {
        // A rejected dialog and an empty selection both give an empty string, which callers take
        // as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

FileChooser& FileChooser::real()
{
    static QtFileChooser chooser;
    return chooser;
}

} // namespace tv::vdx
