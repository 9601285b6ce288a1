#pragma once

#include "DocumentOpener.h"

namespace tv::ui {

// Opens through QDesktopServices (xdg-open and friends).
class DesktopDocumentOpener final : public DocumentOpener
{
public:
    bool open(const QString& target) override;
};

} // namespace tv::ui
