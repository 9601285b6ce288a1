#pragma once

#include "backup/DatabaseBackup.h"

#include <QDialog>
#include <atomic>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tv::app {

// The progress of a backup: which database, how far, and "Anuluj". The
// backup runs on a thread of its own so the window stays live; closing the
// window cancels, and it goes away once the work has stopped.
class BackupWindow final : public QDialog
{
    Q_OBJECT

public:
    BackupWindow(backup::DatabaseBackup& backup, QString folder, QDateTime stamp, bool automatic,
                 QWidget* parent = nullptr);
    ~BackupWindow() override;

    // Shows the window, runs the backup and returns its result once it ended.
    backup::DatabaseBackup::Result runModal();

    QLabel* stepLabel() const { return m_step; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool cancelRequested() const { return m_cancelRequested; }

    static QString stepText(const backup::DatabaseBackup::Progress& progress);

    // Esc and the close box: cancels; the window closes when the work stopped.
    void reject() override;

private:
    void showProgress(const backup::DatabaseBackup::Progress& progress);
    void cancel();

    backup::DatabaseBackup& m_backup;
    QString m_folder;
    QDateTime m_stamp;
    bool m_automatic = false;
    QLabel* m_step = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    std::thread m_worker;
    std::atomic<bool> m_cancelRequested{false};
    bool m_finished = false;
    backup::DatabaseBackup::Result m_result;
};

} // namespace tv::app
