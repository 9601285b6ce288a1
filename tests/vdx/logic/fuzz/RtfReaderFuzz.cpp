// libFuzzer target: the RTF reader must survive any bytes.
#include "logic/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Text documents measure fonts, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fuzz inputs need not start like RTF; give most of them the header.
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size > 0 && data[0] != '{')
        bytes.prepend("{\\rtf1 ");
    QTextDocument doc;
    tv::vdx::RtfReader().read(bytes, &doc);
    return 0;
}
