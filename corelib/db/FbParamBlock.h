#pragma once

#include <QByteArray>

namespace tv::db {

// Builds the tagged byte blocks the client API takes for attaching,
// starting transactions and opening blobs.
class FbParamBlock final
{
public:
    explicit FbParamBlock(char version);

    FbParamBlock& flag(char tag);
    FbParamBlock& string(char tag, const QByteArray& value);
    FbParamBlock& integer(char tag, int value);

    const char* data() const { return m_bytes.constData(); }
    short size() const { return short(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace tv::db
