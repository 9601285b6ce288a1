#pragma once

#include <QString>

namespace tv::vdx {

// Texts handed back to the host. Each export has one slot; its pointer stays
// valid until the same export stores again, and all are freed at unload.
class TextResults final
{
public:
    // Stores text for the export (as Windows-1250) and returns the slot's pointer.
    static const char* store(const char* exportName, const QString& text);
    // The export's current text ("" when nothing was stored yet).
    static const char* current(const char* exportName);
};

} // namespace tv::vdx
