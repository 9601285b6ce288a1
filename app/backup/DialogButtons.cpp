/*
 * Adds a right-aligned OK and Anuluj row to a dialog's layout. OK is the default button, so Enter
 * accepts. The buttons call the dialog's virtual accept and reject, so an override such as the
 * settings window's accept is what runs.
 */
#include "DialogButtons.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tv::app {

void addOkCancelRow(QDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(u"OK"_s, dialog);
    ok->setObjectName(u"ButtonOk"_s);
    ok->setDefault(true);
    auto* cancel = new QPushButton(u"Anuluj"_s, dialog);
    cancel->setObjectName(u"ButtonCancel"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace tv::app
