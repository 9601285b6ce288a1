#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace tv::vdx {

// A small RTF reader for the viewer: paragraphs, bold, italic, underline,
// strike-out, font size, colours from the colour table, alignment, escapes
// (\'xx) in the code page of the current font's character set or of the
// document (\ansicpg; Windows-1250 when it names none) and Unicode escapes
// (\uN). Pictures, fields' instructions, style sheets and other destinations
// are skipped, and so is whatever follows the document's closing brace.
class RtfReader final
{
public:
    static constexpr int MaxDepth = 200;
    // Documents for the viewer, RTF or plain text; larger files are refused.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

    static bool looksLikeRtf(const QByteArray& data);

    // Fills doc from data; false with a message when the data is not RTF or
    // nests deeper than MaxDepth (what was read so far stays in doc).
    bool read(const QByteArray& data, QTextDocument* doc, QString* error = nullptr);

    // Loads a file as RTF, or as Windows-1250 plain text when it is not RTF;
    // false with a message when it cannot be read or is over MaxFileSize.
    static bool loadFile(const QString& path, QTextDocument* doc, QString* error = nullptr);
};

} // namespace tv::vdx
