#pragma once

#include "backup/DatabaseBackup.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tv::app {

// The progress of a backup or a restore: which database, how far, and
// "Anuluj". The work runs on a thread of its own so the window stays live;
// closing the window cancels, and it goes away once the work has stopped.
class BackupWindow final : public QDialog
{
    Q_OBJECT

public:
    using Result = backup::DatabaseBackup::Result;
    using Progress = backup::DatabaseBackup::Progress;
    using Job = std::function<Result(const backup::DatabaseBackup::ProgressFn&)>;
    enum class Kind
    {
        Backup,
        Restore
    };

    // folder: shown as where the backup goes or comes from.
    BackupWindow(Kind kind, const QString& folder, Job job, QWidget* parent = nullptr);
    // A backup of these databases into folder.
    BackupWindow(backup::DatabaseBackup& backup, const QString& folder, const QDateTime& stamp,
                 bool automatic, QWidget* parent = nullptr);
    ~BackupWindow() override;

    // Shows the window, runs the work and returns its result once it ended.
    Result runModal();

    QLabel* stepLabel() const { return m_step; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    bool cancelRequested() const { return m_cancelRequested; }

    static QString stepText(Kind kind, const Progress& progress);

    // Esc and the close box: cancels; the window closes when the work stopped.
    void reject() override;

private:
    void showProgress(const backup::DatabaseBackup::Progress& progress);
    void cancel();

    Kind m_kind;
    Job m_job;
    QLabel* m_step = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    std::thread m_worker;
    std::atomic<bool> m_cancelRequested{false};
    bool m_finished = false;
    Result m_result;
};

} // namespace tv::app
