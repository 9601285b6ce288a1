#pragma once

#include <QByteArray>
#include <QString>

namespace tv::users {

class SecretBox;

// The password remembered for automatic login, in the user folder as
// <program>.psg. Written sealed for this user (SecretBox); a file of exactly
// 102 bytes is the older layout: byte 1 the length L (0..100), bytes 2..L+1
// the Windows-1250 characters, each bitwise complemented.
class RememberedPassword final
{
public:
    static constexpr int kOldLayoutSize = 102;
    static constexpr int kOldMaxLength = 100;
    // The sealed password is padded to this many bytes, so the file's size
    // says nothing about it (and can never be the older layout's 102).
    static constexpr int kPaddedSize = 256;

    // Empty when the file is missing, damaged, or sealed for someone else.
    static QString read(const QString& fileName, const SecretBox& box);
    // The same for the file's bytes.
    static QString decode(const QByteArray& bytes, const SecretBox& box);
    // False (with a reason) when it could not be sealed or written, or the
    // password is longer than the padded block allows. The file is replaced
    // whole, owner-only, never through a symbolic link (util::AtomicFile).
    static bool write(const QString& fileName, const QString& password, const SecretBox& box,
                      QString* error = nullptr);

    static QString decodeOldLayout(const QByteArray& bytes);

    static QByteArray magic();
};

} // namespace tv::users
