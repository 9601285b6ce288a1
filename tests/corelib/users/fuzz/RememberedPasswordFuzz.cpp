// libFuzzer target: the remembered-password reader must give a password or
// nothing for any bytes, in either layout, with a real per-user key.
#include "users/RememberedPassword.h"
#include "users/SecretBox.h"

#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

const tv::users::SecretBox& box()
{
    static QTemporaryDir folder;
    static const tv::users::SecretBox secretBox(folder.filePath(QStringLiteral("keys/secret.key")));
    return secretBox;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The key is made once, as the first remembered password would make it.
    if (!box().seal("x"))
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tv::users::RememberedPassword;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString password = RememberedPassword::decode(bytes, box());
    // The older layout holds at most 100 characters; the sealed one at most
    // its padded block of UTF-8.
    if (password.size() > RememberedPassword::kPaddedSize)
        __builtin_trap();
    return 0;
}
