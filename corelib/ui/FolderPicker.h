#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tv::ui {

// Platform seam: the folder chooser. The desktop's shows QFileDialog; tests
// install a fake.
class FolderPicker
{
public:
    virtual ~FolderPicker() = default;

    // The chosen folder's full path, or nullopt when the user cancelled.
    virtual std::optional<QString> pickFolder(QWidget* owner, const QString& title,
                                              const QString& startFolder) = 0;

    // The picker in use (the desktop's unless a test replaced it).
    static FolderPicker& instance();
    // Replaces it; nullptr restores the desktop's. Not owned.
    static void setInstance(FolderPicker* picker);
};

} // namespace tv::ui
