/*
 * Stores and reads back the password for automatic login. write puts the UTF-8 text behind a
 * two-byte big-endian length in a fixed 256-byte block, seals it with SecretBox, and writes the
 * magic followed by the sealed bytes. decode reverses this, or reads the older complemented layout
 * when the size is exactly 102. Every buffer that holds the password is wiped after use.
 */
#include "RememberedPassword.h"

#include "SecretBox.h"
#include "text/Win1250.h"
#include "util/AtomicFile.h"
#include "util/LimitedRead.h"

#include <cstring>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace tv::users {

namespace {

constexpr qint64 kMaxFileSize = 4096;

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

void wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), std::size_t(bytes.size()));
}

} // namespace

QByteArray RememberedPassword::magic()
{
    return QByteArrayLiteral("TVPSG1\n");
}

QString RememberedPassword::decodeOldLayout(const QByteArray& bytes)
{
    if (bytes.size() != kOldLayoutSize)
        return {};
    // Byte 0 of the older layout is not used.
    const int length = quint8(bytes.at(1));
    if (length > kOldMaxLength)
        return {};
    QByteArray plain = bytes.mid(2, length);
    // Complementing again restores the Windows-1250 bytes.
    for (char& c : plain)
        c = char(~quint8(c));
    const QString password = text::fromWin1250(plain);
    wipe(plain);
    return password;
}

QString RememberedPassword::read(const QString& fileName, const SecretBox& box)
{
    QByteArray bytes;
    // Any outcome other than a complete read of at most 4096 bytes yields an empty password.
    if (util::readLimited(fileName, kMaxFileSize, bytes) != util::LimitedRead::Read)
        return {};
    const QString password = decode(bytes, box);
    wipe(bytes);
    return password;
}

QString RememberedPassword::decode(const QByteArray& bytes, const SecretBox& box)
{
    if (bytes.size() == kOldLayoutSize)
        return decodeOldLayout(bytes);
    if (!bytes.startsWith(magic()))
        return {};
    auto plain = box.open(bytes.mid(magic().size()));
    // A block of any other size was not written by write.
    if (!plain || plain->size() != kPaddedSize)
        return {};
    // Big-endian: bytes 0x01 0x02 give 258.
    const int length = (quint8(plain->at(0)) << 8) | quint8(plain->at(1));
    QString password;
    // A length over 254 leaves the password empty, but the buffer is still wiped.
    if (length <= kPaddedSize - 2)
        password = QString::fromUtf8(plain->constData() + 2, length);
    wipe(*plain);
    return password;
}

bool RememberedPassword::write(const QString& fileName, const QString& password, const SecretBox& box,
                               QString* error)
{
    QByteArray utf8 = password.toUtf8();
    if (utf8.size() > kPaddedSize - 2) {
        wipe(utf8);
        return fail(error, u"the password is too long to remember"_s);
    }
    QByteArray plain(kPaddedSize, '\0');
    // At most 254 bytes of text fit, so the high byte is 0 for any accepted password.
    plain[0] = char(utf8.size() >> 8);
    plain[1] = char(utf8.size() & 0xff);
    std::memcpy(plain.data() + 2, utf8.constData(), std::size_t(utf8.size()));
    wipe(utf8);
    const auto sealed = box.seal(plain, error);
    wipe(plain);
    if (!sealed)
        return false;
    return util::AtomicFile::write(fileName, magic() + *sealed, error, util::AtomicFile::Access::OwnerOnly);
}

} // namespace tv::users
