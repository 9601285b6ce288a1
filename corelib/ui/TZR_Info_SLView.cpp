/*
 * Builds the memo dialog: a read-only plain-text memo fills the window above a button row, and the
 * OK button on its right ends the dialog with ResultOk.
 */
#include "TZR_Info_SLView.h"

#include "look/XiButton.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::ui {

TZR_Info_SLView::TZR_Info_SLView(QWidget* parent)
    : QDialog(parent), m_memo(new QPlainTextEdit(this)), m_ok(new look::XiButton(u"OK"_s, this))
{
    setObjectName(u"ZR_Info_SLView"_s);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setReadOnly(true);
    m_ok->setObjectName(u"XiButton1"_s);
    resize(560, 420);

    auto* buttons = new QHBoxLayout;
    // The stretch before the button pushes OK to the right edge.
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(buttons);

    // Uses done(ResultOk) instead of accept(), so exec() returns 10, not QDialog::Accepted, and
    // callers must compare against ResultOk.
    connect(m_ok, &QAbstractButton::clicked, this, [this] { done(ResultOk); });
}

} // namespace tv::ui
