#pragma once

#include "util/PlatformSeam.h"

#include <QString>

class QWidget;

namespace tv::zrforms {

// Platform seam: the picture file choice of the photo loader. The desktop's
// shows QFileDialog; tests install a fake.
class PictureFilePicker : public util::PlatformSeam<PictureFilePicker>
{
public:
    virtual ~PictureFilePicker() = default;
    // The chosen file, or empty when the user cancelled.
    virtual QString pickPicture(QWidget* owner, const QString& filter) = 0;

private:
    friend class util::PlatformSeam<PictureFilePicker>;
    static PictureFilePicker& real();
};

} // namespace tv::zrforms
