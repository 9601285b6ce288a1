#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace tv::backup {

// BLAKE2b-512 of a backup file, as b2sum computes it (libsodium's, several
// times faster than Qt's SHA-256 on a file of a gigabyte).
class Checksum final
{
public:
    Checksum();

    void add(const char* data, qsizetype size);
    void add(const QByteArray& data) { add(data.constData(), data.size()); }
    QByteArray result(); // 64 bytes; ends the sum

    // The sum of a whole file; nothing when it cannot be read.
    static std::optional<QByteArray> ofFile(const QString& fileName);

private:
    alignas(64) std::array<unsigned char, 384> m_state{}; // crypto_generichash_state
};

} // namespace tv::backup
