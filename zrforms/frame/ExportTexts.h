#pragma once

#include <QString>

namespace tv::zrforms {

// Texts the exports hand back to the host: one slot per export, valid until
// the same export stores again; freed when the library unloads.
class ExportTexts final
{
public:
    ExportTexts() = delete;

    // Stores text (as Windows-1250) for the export and returns the slot's pointer.
    static const char* store(const char* exportName, const QString& text);
};

} // namespace tv::zrforms
