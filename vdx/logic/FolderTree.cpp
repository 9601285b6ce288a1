/*
 * Builds a tree of folder names under a root down to MaxDepth levels, and turns a node's path of
 * texts into a slash-joined path. Symbolic links and folders whose names start with a dot or with
 * RECYCLE in any case are left out. Children are ordered by name, ignoring case.
 */
#include "logic/FolderTree.h"

#include <QDir>
#include <algorithm>

namespace tv::vdx {

namespace {

void scanInto(const QString& folder, FolderNode& node, int depth)
{
    // The root is scanned at depth 0, so the tree holds MaxDepth levels of children below the root
    // label.
    if (depth >= FolderTree::MaxDepth)
        return;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (!FolderTree::isListed(entry.fileName()))
            continue;
        FolderNode child{entry.fileName(), {}};
        scanInto(entry.absoluteFilePath(), child, depth + 1);
        node.children.append(std::move(child));
    }
}

} // namespace

FolderNode FolderTree::scan(const QString& rootFolder, const QString& rootLabel)
{
    FolderNode root{rootLabel, {}};
    // An empty root folder gives the label alone, with no children.
    if (!rootFolder.isEmpty())
        scanInto(rootFolder, root, 0);
    return root;
}

bool FolderTree::isListed(const QString& folderName)
{
    return !folderName.startsWith(u'.') &&
           !folderName.startsWith(QStringLiteral("RECYCLE"), Qt::CaseInsensitive);
}

QString FolderTree::shownPath(const QStringList& nodeTexts)
{
    return nodeTexts.join(u'/');
}

QString FolderTree::relativePath(const QStringList& nodeTexts, const QString& rootLabel)
{
    QString path = shownPath(nodeTexts);
    if (!rootLabel.isEmpty())
        path.remove(rootLabel, Qt::CaseInsensitive);
    return path;
}

} // namespace tv::vdx
