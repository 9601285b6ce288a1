/*
 * Parses the tips file: a byte stream of TipCount lists, each a ValueList byte, a run of typed
 * strings and a ValueNull terminator. Cursor walks the bytes and refuses any read past the end,
 * and readString decodes one string from its type byte. parse fills m_tips only once every list
 * has been read, so any failure leaves no tips. Error messages name the 1-based tip and the byte
 * offset.
 */
#include "logic/TipsFile.h"

#include "text/Win1250.h"
#include "util/LimitedRead.h"

#include <cstdint>
#include <optional>

namespace tv::vdx {
namespace {

// The type bytes that open each value: parse handles the list start and terminator, and readString
// handles the four string kinds.
enum : std::uint8_t
{
    ValueNull = 0x00,
    ValueList = 0x01,
    ValueString = 0x06,
    ValueLString = 0x0C,
    ValueWString = 0x12,
    ValueUtf8String = 0x14,
};

// Reads the stream strictly inside its bounds.
class Cursor final
{
public:
    explicit Cursor(const QByteArray& data) : m_data(data) {}

    qsizetype offset() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }

    std::optional<std::uint8_t> byte()
    {
        if (remaining() < 1)
            return std::nullopt;
        return static_cast<std::uint8_t>(m_data[m_pos++]);
    }

    // Four bytes taken as a little-endian unsigned length: 0x05 0x01 0x00 0x00 gives 5 | 1 << 8 =
    // 261.
    std::optional<std::uint32_t> length32()
    {
        if (remaining() < 4)
            return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(static_cast<std::uint8_t>(m_data[m_pos + i])) << (8 * i);
        m_pos += 4;
        return v;
    }

    // count is 64-bit, so a length32 value, or twice it for wide strings, is compared with the
    // remaining bytes without overflow; on failure the position does not move.
    std::optional<QByteArray> bytes(std::uint64_t count)
    {
        if (count > std::uint64_t(remaining()))
            return std::nullopt;
        QByteArray out = m_data.mid(m_pos, qsizetype(count));
        m_pos += qsizetype(count);
        return out;
    }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

// The type byte has already been consumed. ValueString has a one-byte length (at most 255 bytes),
// ValueLString and ValueUtf8String a four-byte byte count, and ValueWString a four-byte count of
// UTF-16 units.
std::optional<QString> readString(std::uint8_t kind, Cursor& in)
{
    switch (kind) {
    case ValueString: {
        const auto len = in.byte();
        if (!len)
            return std::nullopt;
        const auto raw = in.bytes(*len);
        return raw ? std::optional(text::fromWin1250(*raw)) : std::nullopt;
    }
    case ValueLString:
    case ValueUtf8String: {
        const auto len = in.length32();
        if (!len)
            return std::nullopt;
        const auto raw = in.bytes(*len);
        if (!raw)
            return std::nullopt;
        return kind == ValueUtf8String ? QString::fromUtf8(*raw) : text::fromWin1250(*raw);
    }
    case ValueWString: {
        const auto len = in.length32();
        if (!len)
            return std::nullopt;
        const auto raw = in.bytes(std::uint64_t(*len) * 2);
        if (!raw)
            return std::nullopt;
        QString s(qsizetype(*len), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i) {
            // Each unit is two bytes, low byte first: 0x41 0x00 becomes 'A'.
            const auto lo = static_cast<std::uint8_t>((*raw)[2 * i]);
            const auto hi = static_cast<std::uint8_t>((*raw)[2 * i + 1]);
            s[i] = QChar(char16_t(lo | (hi << 8)));
        }
        return s;
    }
    default:
        return std::nullopt;
    }
}

QString failure(int tip, qsizetype offset, const QString& what)
{
    return QStringLiteral("Błędny plik porad: porada %1, bajt %2: %3").arg(tip + 1).arg(offset).arg(what);
}

} // namespace

bool TipsFile::parse(const QByteArray& data, QString* error)
{
    m_tips.clear();
    Cursor in(data);
    QList<QStringList> tips;
    tips.reserve(TipCount);
    for (int t = 0; t < TipCount; ++t) {
        // If the data runs out before the start of any tip, including a file holding fewer than
        // TipCount tips, the whole parse fails.
        const auto start = in.byte();
        if (!start) {
            if (error)
                *error = failure(t, in.offset(), QStringLiteral("plik jest za krótki"));
            return false;
        }
        if (*start != ValueList) {
            if (error)
                *error = failure(t, in.offset() - 1, QStringLiteral("brak początku listy"));
            return false;
        }
        QStringList lines;
        for (;;) {
            // Taken before the type byte, so the error names where the bad value starts rather
            // than where reading stopped.
            const qsizetype at = in.offset();
            const auto kind = in.byte();
            if (!kind) {
                if (error)
                    *error = failure(t, at, QStringLiteral("plik jest za krótki"));
                return false;
            }
            if (*kind == ValueNull)
                break;
            const auto line = readString(*kind, in);
            if (!line) {
                if (error)
                    *error = failure(t, at, QStringLiteral("błędny tekst"));
                return false;
            }
            lines.append(*line);
        }
        tips.append(lines);
    }
    // Any bytes after the last tip are ignored.
    m_tips = tips;
    return true;
}

bool TipsFile::load(const QString& path, QString* error)
{
    m_tips.clear();
    QByteArray data;
    if (util::readLimited(path, MaxFileSize, data, error) != util::LimitedRead::Read)
        return false;
    return parse(data, error);
}

int TipsFile::nonEmptyCount() const
{
    int count = 0;
    for (const QStringList& tip : m_tips) {
        if (!tip.isEmpty())
            ++count;
    }
    return count;
}

QString TipsFile::tipText(int n) const
{
    if (n < 1 || n > m_tips.size())
        return {};
    return m_tips[n - 1].join(u'\n');
}

} // namespace tv::vdx
