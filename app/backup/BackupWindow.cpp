/*
 * Shows the progress of one backup or restore job while runModal runs the job on a worker thread.
 * The worker's progress reports and its final result are posted back to the window's thread. The
 * progress callback's return value tells the job whether to go on, and it turns false once a
 * cancel is requested. The destructor also requests a cancel and joins the thread, so the thread
 * does not outlive the window.
 */
#include "BackupWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
// The whole job spans the bar's range of 0 to 1000.
constexpr int kSteps = 1000;
} // namespace

BackupWindow::BackupWindow(backup::DatabaseBackup& backup, const QString& folder, const QDateTime& stamp,
                           bool automatic, QWidget* parent)
    : BackupWindow(
          Kind::Backup, folder,
          [&backup, folder, stamp, automatic](const backup::DatabaseBackup::ProgressFn& progress) {
              // folder, stamp and automatic are copied into the job; only the DatabaseBackup is
              // held by reference, so it must outlive the window.
              return backup.run(folder, stamp, automatic, progress);
          },
          parent)
{
}

BackupWindow::BackupWindow(Kind kind, const QString& folder, Job job, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_job(std::move(job))
{
    setObjectName(u"BackupWindow"_s);
    setWindowTitle(kind == Kind::Backup ? u"Kopia zapasowa baz danych"_s
                                        : u"Przywracanie z kopii zapasowej"_s);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* folderLabel = new QLabel(u"Folder kopii: "_s + folder, this);
    folderLabel->setObjectName(u"LabelFolder"_s);
    layout->addWidget(folderLabel);
    m_step = new QLabel(u"Przygotowanie…"_s, this);
    m_step->setObjectName(u"LabelStep"_s);
    layout->addWidget(m_step);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar1"_s);
    m_bar->setRange(0, kSteps);
    m_bar->setMinimumWidth(420);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(u"Anuluj"_s, this);
    m_cancel->setObjectName(u"ButtonCancel"_s);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &BackupWindow::cancel);
}

BackupWindow::~BackupWindow()
{
    m_cancelRequested = true;
    if (m_worker.joinable())
        m_worker.join();
}

QString BackupWindow::stepText(Kind kind, const Progress& progress)
{
    const QString which =
        u" ("_s + QString::number(progress.index + 1) + u" z "_s + QString::number(progress.count) + u')';
    const bool check = progress.phase == backup::DatabaseBackup::Phase::Check;
    if (kind == Kind::Restore)
        return (check ? u"Sprawdzanie "_s : u"Przywracanie "_s) + progress.title + which;
    return (check ? u"Sprawdzanie kopii "_s : u"Kopia "_s) + progress.title + which;
}

BackupWindow::Result BackupWindow::runModal()
{
    m_worker = std::thread([this] {
        Result result = m_job([this](const Progress& p) {
            QMetaObject::invokeMethod(
                this, [this, p] { showProgress(p); }, Qt::QueuedConnection);
            // Read on the worker thread while cancel sets it on the window's thread, hence the
            // atomic flag.
            return !m_cancelRequested.load();
        });
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                m_result = result;
                m_finished = true;
                accept();
            },
            Qt::QueuedConnection);
    });
    // exec can return before the result has arrived, so it is entered again until the posted
    // result sets m_finished.
    while (!m_finished)
        exec();
    m_worker.join();
    return m_result;
}

void BackupWindow::showProgress(const Progress& progress)
{
    // Progress that was posted before the cancel keeps arriving, and it is ignored so that
    // "Przerywanie…" stays shown.
    if (m_cancelRequested)
        return;
    m_step->setText(stepText(m_kind, progress));
    // Each database gets an equal share of the bar. Copying fills up to 90% of that share by the
    // bytes done, and the check holds it at 90%. For example, index 1 of 4 with half copied gives
    // 1000 × 0.25 × (1 + 0.45) = 362.
    const double share = 1.0 / qMax(1, progress.count);
    double within = 0.0;
    if (progress.phase == backup::DatabaseBackup::Phase::Copy && progress.expected > 0)
        within = qMin(0.9, 0.9 * double(progress.done) / double(progress.expected));
    else if (progress.phase == backup::DatabaseBackup::Phase::Check)
        within = 0.9;
    m_bar->setValue(int(kSteps * share * (progress.index + within)));
}

void BackupWindow::cancel()
{
    if (m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_cancel->setEnabled(false);
    m_step->setText(u"Przerywanie…"_s);
}

void BackupWindow::reject()
{
    // The window stays until the work has stopped and its files are gone.
    if (!m_finished) {
        cancel();
        return;
    }
    QDialog::reject();
}

} // namespace tv::app
