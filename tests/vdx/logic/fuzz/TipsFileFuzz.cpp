// libFuzzer target: the tips file reader must refuse or read any bytes
// without reading past their end.
#include "logic/TipsFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    tv::vdx::TipsFile tips;
    QString error;
    if (tips.parse(bytes, &error)) {
        const int count = tips.nonEmptyCount();
        for (int n = 0; n <= count + 1; ++n)
            tips.tipText(n);
    }
    return 0;
}
