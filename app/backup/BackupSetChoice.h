#pragma once

#include "backup/BackupSet.h"

#include <QDialog>
#include <QList>

class QListWidget;

namespace tv::app {

// The backup sets of a folder, newest first, one to pick for a restore.
class BackupSetChoice final : public QDialog
{
    Q_OBJECT

public:
    BackupSetChoice(QList<backup::BackupSet> sets, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    // The picked set after OK.
    const backup::BackupSet* chosen() const;

    static QString describe(const backup::BackupSet& set);

private:
    QList<backup::BackupSet> m_sets;
    QListWidget* m_list = nullptr;
};

} // namespace tv::app
