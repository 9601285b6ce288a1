// Stored picture bytes of any shape through the decoding the frames and the
// viewer use: no crash, no hang, no overflow.
#include "photo/PhotoDecoder.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_photo";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)tv::records::PhotoDecoder::canvas(bytes, {160, 120});
    (void)tv::records::PhotoDecoder::decode(bytes);
    return 0;
}
