#pragma once

#include "util/ProgressDevice.h"

#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tv::ui {

// The progress window of a long file transfer, with its "Anuluj" button.
// It shows itself only when the transfer takes a while.
class TransferProgress final
{
    Q_DISABLE_COPY_MOVE(TransferProgress)

public:
    TransferProgress(const QString& text, QWidget* owner);
    ~TransferProgress();

    // What ProgressDevice calls after each segment: moves the bar, lets the
    // window be redrawn and answers false once "Anuluj" was pressed.
    util::ProgressDevice::Report report();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace tv::ui
