/*
 * Appends tag entries after a version byte: a bare tag, a tag with a length byte and text, or a
 * tag with a four-byte integer.
 */
#include "FbParamBlock.h"

namespace tv::db {

FbParamBlock::FbParamBlock(char version)
{
    m_bytes.append(version);
}

FbParamBlock& FbParamBlock::flag(char tag)
{
    m_bytes.append(tag);
    return *this;
}

FbParamBlock& FbParamBlock::string(char tag, const QByteArray& value)
{
    m_bytes.append(tag);
    // The length fits in one byte, so longer values are cut to 255 bytes.
    m_bytes.append(char(qMin<qsizetype>(value.size(), 255)));
    m_bytes.append(value.left(255));
    return *this;
}

FbParamBlock& FbParamBlock::integer(char tag, int value)
{
    m_bytes.append(tag);
    m_bytes.append(char(4));
    // 8192 is written as length 4 and bytes 00 20 00 00.
    for (int i = 0; i < 4; ++i)
        m_bytes.append(char((value >> (8 * i)) & 0xff)); // little-endian, as the API expects
    return *this;
}

} // namespace tv::db
