#pragma once

#include <QString>

namespace tv::config {

// Where the program keeps its files on Linux. Every folder ends with "/".
namespace AppFolders {

// Machine-wide application data: $TERVANA_DATA_DIR when set, otherwise the
// user's XDG data folder (~/.local/share).
QString applicationData();

// The system temporary folder ($TMPDIR or /tmp).
QString systemTemp();

// Folder of a file path, with the trailing "/".
QString folderOf(const QString& filePath);

// Appends "/" when missing; empty stays empty.
QString withSlash(const QString& folder);

// Creates one folder level private to this user (0700), or accepts an
// existing one that is a real folder owned by this user, tightening its mode
// to 0700. False (with a reason) for a symbolic link, a file, or a folder of
// another user, so that nothing is written where someone else controls it.
bool ensurePrivateFolder(const QString& folder, QString* error = nullptr);

// The program's temporary folder: the system temporary folder +
// "quorix_temporary/" when that is a real folder of this user into which no
// one else could write (its mode is made 0700); otherwise, since the name may
// be someone else's, a new folder the program makes itself under the system
// temporary folder ("quorix_temporary-XXXXXX/", mode 0700). Empty (with a
// reason) only when neither can be had.
QString temporaryFolder(QString* error = nullptr);

} // namespace AppFolders
} // namespace tv::config
