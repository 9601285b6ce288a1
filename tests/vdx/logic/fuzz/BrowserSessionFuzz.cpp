// libFuzzer target: the session store reader must refuse or read any bytes,
// whether they come as the compressed store or as its JSON.
#include "logic/BrowserSession.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const auto json = tv::vdx::BrowserSession::decodeMozLz4(bytes, &error);
    if (json && json->size() > tv::vdx::BrowserSession::MaxDecodedSize)
        __builtin_trap();
    if (!json && error.isEmpty())
        __builtin_trap(); // every refusal says why
    for (const tv::vdx::BrowserTab& tab : tv::vdx::BrowserSession::tabsFromJson(json ? *json : bytes)) {
        if (tab.address.isEmpty())
            __builtin_trap();
    }
    return 0;
}
