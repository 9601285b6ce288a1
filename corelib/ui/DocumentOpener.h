#pragma once

#include "util/PlatformSeam.h"

#include <QString>

namespace tv::ui {

// Platform seam: opens a document, folder or address with the application
// the desktop associates with it. Tests install a fake.
class DocumentOpener : public util::PlatformSeam<DocumentOpener>
{
public:
    virtual ~DocumentOpener() = default;

    // The target as the user or the data wrote it (address, path).
    virtual bool open(const QString& target) = 0;

private:
    friend class util::PlatformSeam<DocumentOpener>;
    // The desktop's.
    static DocumentOpener& real();
};

} // namespace tv::ui
