/*
 * Checks FolderTree, which builds a FolderNode tree of subfolders under a root path and turns a
 * chain of node names into shown and relative paths. Scanning runs on a real temporary folder that
 * holds nested folders, a file and a symbolic link. The path helpers are driven by a table of
 * cases.
 */
#include "logic/FolderTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tv::vdx::FolderNode;
using tv::vdx::FolderTree;
using namespace Qt::StringLiterals;

namespace {

// Child names in order, so a whole level can be compared in one expectation.
QStringList names(const FolderNode& node)
{
    QStringList out;
    for (const FolderNode& child : node.children)
        out.append(child.name);
    return out;
}

TEST(FolderTree, ScansFoldersOnlySkippingDotAndRecycleNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    for (const char16_t* folder : {u"Rok 2006", u"archiwum", u"Rok 2006/Styczeń", u".ukryty", u"RECYCLER",
                                   u"Recycle.Bin", u"recycled stuff", u"Zdjęcia"})
        ASSERT_TRUE(root.mkpath(QString::fromUtf16(folder)));
    QFile file(root.filePath(u"plik.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A link to a sibling folder; it must not show up among the children.
    ASSERT_TRUE(QFile::link(root.filePath(u"Rok 2006"_s), root.filePath(u"petla"_s)));

    const FolderNode tree = FolderTree::scan(dir.path(), u"Dane"_s);
    EXPECT_EQ(tree.name, u"Dane"_s);
    // Only folders are kept, and no dot or recycle names. They are sorted without regard to case:
    // archiwum comes before Rok 2006, although capitals sort first by code. The root takes the
    // label passed in, not the folder's own name.
    EXPECT_EQ(names(tree), (QStringList{u"archiwum"_s, u"Rok 2006"_s, u"Zdjęcia"_s}));
    ASSERT_EQ(tree.children.size(), 3);
    EXPECT_EQ(names(tree.children[1]), QStringList{u"Styczeń"_s});
    EXPECT_TRUE(tree.children[0].children.isEmpty());
}

TEST(FolderTree, MissingRootGivesTheRootNodeAlone)
{
    const FolderNode tree = FolderTree::scan(u"/nie/ma/takiego/katalogu"_s, u"Dane"_s);
    EXPECT_EQ(tree.name, u"Dane"_s);
    EXPECT_TRUE(tree.children.isEmpty());
}

TEST(FolderTree, RelativePathRemovesEveryOccurrenceOfTheLabel)
{
    const struct
    {
        QStringList nodes;
        const char16_t* label;
        const char16_t* shown;
        const char16_t* relative;
    } cases[] = {
        {{u"Dane"_s, u"Rok 2006"_s}, u"Dane", u"Dane/Rok 2006", u"/Rok 2006"},
        {{u"Dane"_s, u"Stare Dane"_s}, u"Dane", u"Dane/Stare Dane", u"/Stare "},
        {{u"Dane"_s, u"stare dane"_s, u"x"_s}, u"Dane", u"Dane/stare dane/x", u"/stare /x"},
        {{u"Dane"_s}, u"Dane", u"Dane", u""},
        {{u"Katalog"_s, u"A"_s}, u"", u"Katalog/A", u"Katalog/A"},
    };
    // Every match of the label is cut, and the match is case-sensitive. For example, Dane/Stare
    // Dane loses both copies of Dane and leaves /Stare with its trailing space, while a lowercase
    // dane stays. An empty label leaves the shown path unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(FolderTree::shownPath(c.nodes), QString::fromUtf16(c.shown));
        EXPECT_EQ(FolderTree::relativePath(c.nodes, QString::fromUtf16(c.label)),
                  QString::fromUtf16(c.relative))
            << c.nodes.join(u'|').toStdString();
    }
}

} // namespace
