/*
 * Desktop folder picker behind the FolderPicker seam. QFileDialog shows directories only, starting
 * at startFolder.
 */
#include "FolderPicker.h"

#include <QFileDialog>

namespace tv::ui {

namespace {

class DesktopFolderPicker final : public FolderPicker
{
public:
    std::optional<QString> pickFolder(QWidget* owner, const QString& title,
                                      const QString& startFolder) override
    {
        const QString folder =
            QFileDialog::getExistingDirectory(owner, title, startFolder, QFileDialog::ShowDirsOnly);
        // QFileDialog answers an empty string on cancel, which becomes nullopt here.
        if (folder.isEmpty())
            return std::nullopt;
        return folder;
    }
};

} // namespace

FolderPicker& FolderPicker::real()
{
    static DesktopFolderPicker desktop;
    return desktop;
}

} // namespace tv::ui
