#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tv::text {

// The one place where text crosses between QString and Windows-1250 bytes
// (database columns, export boundaries, files of the Windows layout).

// Decodes Windows-1250 bytes; undefined bytes map to the C1 code point of the
// same value so that they survive a round trip.
QString fromWin1250(const QByteArray& bytes);
QString fromWin1250(const char* text); // null pointer is empty text

// Encodes into Windows-1250; nullopt when a character has no Windows-1250 form.
std::optional<QByteArray> toWin1250(const QString& text);

// Encodes, replacing characters without a Windows-1250 form by '?'.
// Only for texts that are shown, never for data that is stored.
QByteArray toWin1250Lossy(const QString& text);

// True when every character of text has a Windows-1250 form.
bool fitsWin1250(const QString& text);

// First character of text that has no Windows-1250 form, or -1.
qsizetype firstUnencodable(const QString& text);

// The first character of text that Windows-1250 cannot hold (a surrogate
// pair whole), followed by its code point: "😀 (U+1F600)"; empty when none.
QString unencodableCharacter(const QString& text);

// The message shown when text cannot be stored: names the field and shows
// the character, so the user sees what to remove.
QString unencodableMessage(const QString& fieldName, const QString& text);

} // namespace tv::text
