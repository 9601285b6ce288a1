/*
 * Wraps a window-modal QProgressDialog running from 0 to 1000 and gives ProgressDevice a callback
 * that maps bytes done onto that scale. Reaching the maximum neither closes nor resets the dialog,
 * which lives as long as this object.
 */
#include "TransferProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace tv::ui {

namespace {
constexpr int kShowAfterMs = 400;
// A fixed scale keeps the bar's value within int whatever the byte count.
constexpr int kScale = 1000;
} // namespace

TransferProgress::TransferProgress(const QString& text, QWidget* owner)
    : m_dialog(std::make_unique<QProgressDialog>(text, u"Anuluj"_s, 0, kScale, owner))
{
    m_dialog->setObjectName(u"TransferProgress"_s);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(kShowAfterMs);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0);
}

TransferProgress::~TransferProgress() = default;

util::ProgressDevice::Report TransferProgress::report()
{
    // The callback keeps a raw pointer, so it must not be called after this object is destroyed.
    QProgressDialog* dialog = m_dialog.get();
    return [dialog](qint64 done, qint64 total) {
        if (total > 0)
            dialog->setValue(int(qMin<qint64>(kScale, done * kScale / total)));
        // Processing events lets a click on "Anuluj" register before wasCanceled is read.
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
}

} // namespace tv::ui
