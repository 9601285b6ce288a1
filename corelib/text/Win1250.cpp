/*
 * Converts text between QString and Windows-1250, one byte per UTF-16 unit. Bytes below 0x80 pass
 * through unchanged, and the table covers 0x80..0xFF. A table entry of 0 marks an undefined byte,
 * which decodes to the code point of the same value. Encoding searches the same table in reverse,
 * so an undefined byte comes back unchanged. The strict, lossy and checking functions all go
 * through encodeChar and differ only in what they do when it answers -1.
 */
#include "Win1250.h"

#include <array>

namespace tv::text {
namespace {

// Code points of bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

char16_t decodeByte(unsigned char b)
{
    // ASCII maps to itself, for example 0x41 to U+0041.
    if (b < 0x80)
        return b;
    const char16_t c = kHigh[b - 0x80];
    // An undefined byte keeps its own value as a C1 control code point.
    return c != 0 ? c : char16_t(b);
}

// Reverse lookup; -1 when the code point has no byte.
int encodeChar(char16_t c)
{
    if (c < 0x80)
        return c;
    // Linear search over the 128 entries, so encoding costs up to 128 compares per character.
    for (int i = 0; i < 128; ++i) {
        if (kHigh[i] == c)
            return 0x80 + i;
    }
    // Undefined bytes decode to their own C1 code point.
    if (c >= 0x80 && c <= 0x9F && kHigh[c - 0x80] == 0)
        return c;
    // Anything else, including each half of a surrogate pair, has no byte.
    return -1;
}

} // namespace

QString fromWin1250(const QByteArray& bytes)
{
    QString out;
    // The output has one character per byte, so sizing it first lets the loop write in place.
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i])));
    return out;
}

QString fromWin1250(const char* text)
{
    // QByteArray built from a C string stops at its first NUL.
    return text ? fromWin1250(QByteArray(text)) : QString();
}

qsizetype firstUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Checks each UTF-16 unit separately, so the index counts UTF-16 units, not characters.
        if (encodeChar(text[i].unicode()) < 0)
            return i;
    }
    return -1;
}

bool fitsWin1250(const QString& text)
{
    return firstUnencodable(text) < 0;
}

std::optional<QByteArray> toWin1250(const QString& text)
{
    QByteArray out;
    // The output has one byte per UTF-16 unit, and it is dropped entirely as soon as one unit
    // fails.
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar(text[i].unicode());
        if (b < 0)
            return std::nullopt;
        out[i] = static_cast<char>(b);
    }
    return out;
}

QByteArray toWin1250Lossy(const QString& text)
{
    QByteArray out;
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeChar(text[i].unicode());
        // Each unit that fails becomes one '?', so a surrogate pair gives two.
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}

QString unencodableCharacter(const QString& text)
{
    const qsizetype at = firstUnencodable(text);
    if (at < 0)
        return {};
    // A high surrogate followed by a low one is reported as one character, and a lone surrogate as
    // itself.
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    // The code point is written in upper-case hex and padded to at least four digits.
    return text.mid(at, pair ? 2 : 1) + u" (U+" +
           QString::number(quint32(code), 16).toUpper().rightJustified(4, u'0') + u')';
}

QString unencodableMessage(const QString& fieldName, const QString& text)
{
    // The field name is trimmed so that padded labels read cleanly in the message.
    return QStringLiteral("Pole \"%1\" zawiera znak, którego nie można zapisać w bazie danych:\n%2\n"
                          "Usuń go i spróbuj ponownie.")
        .arg(fieldName.trimmed(), unencodableCharacter(text));
}

} // namespace tv::text
