#pragma once

#include <QByteArray>

namespace tv::db {

// Database and transaction parameter blocks: tag, length byte, bytes.
class Dpb final
{
public:
    explicit Dpb(char version);

    Dpb& flag(char tag);
    Dpb& string(char tag, const QByteArray& value);
    Dpb& integer(char tag, int value);

    const char* data() const { return m_bytes.constData(); }
    short size() const { return static_cast<short>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

} // namespace tv::db
