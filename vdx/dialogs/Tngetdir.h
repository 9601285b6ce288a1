#pragma once

#include "VdxDialog.h"
#include "logic/FolderTree.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tv::vdx {

// Folder tree picker of Dngetdir: scans the root folder when first shown and
// answers the chosen folder's path below the root.
class Tngetdir final : public VdxDialog
{
    Q_OBJECT

public:
    Tngetdir();

    void setup(const QString& caption, const QString& rootFolder, const QString& rootLabel, int scheme);
    QString result() const { return m_result; }
    bool scanned() const { return m_scanned; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scan();
    void addChildren(QTreeWidgetItem* item, const FolderNode& node);
    void select(QTreeWidgetItem* item);

    QTreeWidget* m_tree = nullptr;
    QLabel* m_scanning = nullptr;
    QLabel* m_path = nullptr;
    QString m_root;
    QString m_rootLabel;
    QString m_result;
    bool m_scanned = false;
};

} // namespace tv::vdx
