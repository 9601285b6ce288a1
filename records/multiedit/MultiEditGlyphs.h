#pragma once

#include <QPixmap>
#include <QString>

namespace tv::records {

// The small button pictures of the input, by their resource names
// ("MEBMP_STR", "MEBMP_DOWN", "MEBMP_CALC", "MEBMP_BOOL", "MEBMP_CALENDAR",
// "MEBMP_CLOCK"). Drawn, so nothing depends on picture files.
class MultiEditGlyphs final
{
public:
    MultiEditGlyphs() = delete;

    static constexpr int Size = 14;
    // An empty pixmap for an unknown name.
    static QPixmap glyph(const QString& name);
};

} // namespace tv::records
