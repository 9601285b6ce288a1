#pragma once

#include "util/PlatformSeam.h"

#include <QString>
#include <optional>

class QWidget;

namespace tv::ui {

// Platform seam: the folder chooser. The desktop's shows QFileDialog; tests
// install a fake.
class FolderPicker : public util::PlatformSeam<FolderPicker>
{
public:
    virtual ~FolderPicker() = default;

    // The chosen folder's full path, or nullopt when the user cancelled.
    virtual std::optional<QString> pickFolder(QWidget* owner, const QString& title,
                                              const QString& startFolder) = 0;

private:
    friend class util::PlatformSeam<FolderPicker>;
    // The desktop's.
    static FolderPicker& real();
};

} // namespace tv::ui
