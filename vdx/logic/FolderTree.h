#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tv::vdx {

// The folder tree of the folder picker: every sub-folder below a root, files
// left out, names starting with "." or (in any case) "RECYCLE" skipped.
struct FolderNode
{
    QString name;
    QList<FolderNode> children;
};

class FolderTree final
{
public:
    // Deeper folders are not scanned (a guard against absurd trees).
    static constexpr int MaxDepth = 64;

    // The root node carries rootLabel; children are sorted by name, case ignored.
    // Symbolic links to folders are not followed, so a loop cannot hang the scan.
    static FolderNode scan(const QString& rootFolder, const QString& rootLabel);

    static bool isListed(const QString& folderName);

    // The node texts from the root down joined by "/" (shown to the user).
    static QString shownPath(const QStringList& nodeTexts);
    // The same with every occurrence of the root label removed, case ignored:
    // the chosen folder below the root ("" for the root itself).
    static QString relativePath(const QStringList& nodeTexts, const QString& rootLabel);
};

} // namespace tv::vdx
