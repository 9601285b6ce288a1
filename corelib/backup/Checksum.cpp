/*
 * Incremental BLAKE2b with a 64-byte result through libsodium's generic hash, its state kept in a
 * fixed byte array inside the object. add takes data in any number of pieces and result finalises
 * it; ofFile runs the whole cycle over one file.
 */
#include "Checksum.h"

#include "util/AppError.h"

#include <QFile>
#include <sodium.h>

namespace tv::backup {

namespace {

constexpr size_t kBytes = 64;

crypto_generichash_state* state(std::array<unsigned char, 384>& storage)
{
    // Fails the build if the state outgrows the buffer.
    static_assert(sizeof(crypto_generichash_state) <= 384);
    return reinterpret_cast<crypto_generichash_state*>(storage.data());
}

} // namespace

Checksum::Checksum()
{
    // The fastest implementation for this processor is chosen at initialisation.
    if (sodium_init() < 0)
        throw util::AppError::cryptoUnavailable();
    // No key is given, so the sum is the plain unkeyed hash.
    crypto_generichash_init(state(m_state), nullptr, 0, kBytes);
}

void Checksum::add(const char* data, qsizetype size)
{
    crypto_generichash_update(state(m_state), reinterpret_cast<const unsigned char*>(data),
                              static_cast<unsigned long long>(size));
}

QByteArray Checksum::result()
{
    QByteArray out(kBytes, Qt::Uninitialized);
    crypto_generichash_final(state(m_state), reinterpret_cast<unsigned char*>(out.data()), kBytes);
    return out;
}

std::optional<QByteArray> Checksum::ofFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Checksum sum;
    QByteArray buffer(qsizetype(4) * 1024 * 1024, Qt::Uninitialized);
    for (;;) {
        // Read in 4 MiB pieces; a read error gives nothing, end of file gives the sum.
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return sum.result();
        sum.add(buffer.constData(), read);
    }
}

} // namespace tv::backup
