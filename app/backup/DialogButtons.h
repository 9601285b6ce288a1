#pragma once

class QBoxLayout;
class QDialog;

namespace tv::app {

// The "OK" / "Anuluj" row at the foot of a window of ours (ButtonOk,
// ButtonCancel), wired to its accept() and reject().
void addOkCancelRow(QDialog* dialog, QBoxLayout* layout);

} // namespace tv::app
