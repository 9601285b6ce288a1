#pragma once

#include <QString>
#include <optional>

namespace tv::records {

// The name a stored file is written under. The stored original name comes
// from whoever stored the file, so only its last part counts, and a part that
// could reach another folder or that the file system cannot hold is refused.
class StoredFileName final
{
public:
    StoredFileName() = delete;

    // Longest name a Linux file system holds, in bytes of its UTF-8 form.
    static constexpr int kMaxBytes = 255;

    // The part after the last "/" or "\"; nothing when it is refused, with
    // the user's text in *why.
    static std::optional<QString> baseName(const QString& stored, QString* why = nullptr);
};

} // namespace tv::records
