/*
 * Builds a parameter block: a version byte, then clusters of tag, length byte and value. Each call
 * appends one cluster and returns the block for chaining.
 */
#include "Dpb.h"

#include "DbError.h"

namespace tv::db {

Dpb::Dpb(char version)
{
    m_bytes.append(version);
}

Dpb& Dpb::flag(char tag)
{
    m_bytes.append(tag);
    return *this;
}

Dpb& Dpb::string(char tag, const QByteArray& value)
{
    // The length must fit one byte. The check throws before anything is appended.
    if (value.size() > 255)
        throw DbError(DbError::Kind::Usage, QStringLiteral("Parameter value too long"));
    m_bytes.append(tag);
    m_bytes.append(static_cast<char>(value.size()));
    m_bytes.append(value);
    return *this;
}

Dpb& Dpb::integer(char tag, int value)
{
    m_bytes.append(tag);
    m_bytes.append(char(4));
    // The value is written little-endian, so 8192 becomes 00 20 00 00.
    for (int i = 0; i < 4; ++i)
        m_bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return *this;
}

} // namespace tv::db
