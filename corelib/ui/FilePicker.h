#pragma once

#include "util/PlatformSeam.h"

#include <QString>

class QWidget;

namespace tv::ui {

// Platform seam: the file-open chooser. The desktop's shows QFileDialog;
// tests install a fake.
class FilePicker : public util::PlatformSeam<FilePicker>
{
public:
    virtual ~FilePicker() = default;

    // The chosen file's full path, or empty when the user cancelled.
    virtual QString openFile(QWidget* owner, const QString& title, const QString& filter) = 0;

private:
    friend class util::PlatformSeam<FilePicker>;
    // The desktop's.
    static FilePicker& real();
};

} // namespace tv::ui
