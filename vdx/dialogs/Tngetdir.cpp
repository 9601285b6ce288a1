/*
 * Lets the user pick a folder from a tree of the subfolders under a root. setup stores the root
 * and its label. The first showEvent queues scan on a zero timer, so the scanning notice is
 * painted before FolderTree::scan runs under a wait cursor. The scanned nodes become tree items
 * recursively, and the tree is expanded and shown in place of the notice. Each change of current
 * item rebuilds the path from that item up to the top, shows one form of it and keeps the form
 * relative to the root label as the result.
 */
#include "Tngetdir.h"

#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tngetdir::Tngetdir() : VdxDialog(u"Tngetdir"_s, Frame::ToolWindow)
{
    resize(712, 479);
    setWindowColour(Qt::black);
    addBackdrop();

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(u"TreeView1"_s);
    m_tree->setGeometry(8, 8, 697, 409);
    m_tree->setHeaderHidden(true);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stays hidden until the scan fills it.
    m_tree->hide();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { select(item); });

    m_scanning = addLabel(u"Label3"_s, QPoint(80, 120), tv::look::arialFont(19, true));
    m_scanning->setText(u"SKANUJE PODKATALOGI !"_s);
    m_scanning->adjustSize();

    auto* chosen = addLabel(u"Label2"_s, QPoint(16, 424), tv::look::arialFont(11));
    chosen->setText(u"Wybrany katalog: "_s);
    chosen->adjustSize();
    QFont underlined = tv::look::arialFont(11);
    underlined.setUnderline(true);
    m_path = addLabel(u"Label1"_s, QPoint(104, 424), underlined);
    m_path->resize(600, 16);

    auto* yes = addButton(u"XiButton1"_s, u"Tak"_s, QRect(8, 444, 89, 30));
    connect(yes, &QAbstractButton::clicked, this, &QDialog::accept);
    auto* expand = addButton(u"XiButton2"_s, u"rozwiń wszystko"_s, QRect(488, 444, 105, 30));
    connect(expand, &QAbstractButton::clicked, m_tree, &QTreeView::expandAll);
    auto* collapse = addButton(u"XiButton3"_s, u"zwiń wszystko"_s, QRect(592, 444, 105, 30));
    connect(collapse, &QAbstractButton::clicked, m_tree, &QTreeView::collapseAll);
}

void Tngetdir::setup(const QString& caption, const QString& rootFolder, const QString& rootLabel, int scheme)
{
    setWindowTitle(caption);
    // Cleared so that accepting before any item is chosen answers an empty path.
    m_result.clear();
    m_root = rootFolder;
    m_rootLabel = rootLabel;
    addSchemeLabel(m_path);
    addSchemeLabel(m_scanning);
    applyScheme(scheme);
    centreOnScreen();
}

void Tngetdir::showEvent(QShowEvent* event)
{
    VdxDialog::showEvent(event);
    // The scanning notice shows first; the scan runs once the window is up.
    if (!m_scanned) {
        m_scanned = true;
        QTimer::singleShot(0, this, &Tngetdir::scan);
    }
}

void Tngetdir::scan()
{
    // The wait cursor stays over both the scan and the building of items, and is restored before
    // the focus moves.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const FolderNode root = FolderTree::scan(m_root, m_rootLabel);
    auto* top = new QTreeWidgetItem(m_tree, QStringList{root.name});
    top->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    addChildren(top, root);
    m_tree->expandAll();
    m_scanning->hide();
    m_tree->show();
    QApplication::restoreOverrideCursor();
    m_tree->setFocus();
}

void Tngetdir::addChildren(QTreeWidgetItem* item, const FolderNode& node)
{
    // One icon is fetched per level and shared by all children at that level.
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    for (const FolderNode& child : node.children) {
        auto* childItem = new QTreeWidgetItem(item, QStringList{child.name});
        childItem->setIcon(0, folder);
        // The recursion goes as deep as the folder tree does.
        addChildren(childItem, child);
    }
}

void Tngetdir::select(QTreeWidgetItem* item)
{
    // currentItemChanged can pass null, for example when the tree is cleared.
    if (!item)
        return;
    QStringList texts;
    // Walking up the parents and prepending gives the texts from the top item down. For item B
    // under A, under the top item, the list is top, A, B.
    for (QTreeWidgetItem* at = item; at; at = at->parent())
        texts.prepend(at->text(0));
    m_path->setText(FolderTree::shownPath(texts));
    m_result = FolderTree::relativePath(texts, m_rootLabel);
}

} // namespace tv::vdx
