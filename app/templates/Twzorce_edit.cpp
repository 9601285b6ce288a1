/*
 * Edits one template's name and text, with the description highlighter and memo commands on the
 * text. OK calls the saver if one is set. If the saver throws, its user text is shown and the
 * dialog stays open with the input kept; otherwise the dialog closes with kResultOk.
 */
#include "Twzorce_edit.h"

#include "data/SlotGuard.h"
#include "look/XiButton.h"
#include "objects/DescriptionHighlighter.h"
#include "objects/MemoCommands.h"
#include "ui/VdxSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

Twzorce_edit::Twzorce_edit(QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(this)), m_memo(new QPlainTextEdit(this)),
      m_commands(new MemoCommands(m_memo, false))
{
    setObjectName(u"Twzorce_edit"_s);
    resize(700, 500);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(u"Nazwa"_s, this));
    m_name->setObjectName(u"Edit1"_s);
    top->addWidget(m_name, 1);
    layout->addLayout(top);
    m_memo->setObjectName(u"AdvMemo1"_s);
    DescriptionHighlighter::attach(m_memo);
    layout->addWidget(m_memo, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButtonOK"_s);
    auto* cancel = new look::XiButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"XiButtonCancel"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &Twzorce_edit::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void Twzorce_edit::setName(const QString& name)
{
    m_name->setText(name);
}

void Twzorce_edit::setText(const QString& text)
{
    m_memo->setPlainText(text);
}

QString Twzorce_edit::name() const
{
    return m_name->text();
}

QString Twzorce_edit::text() const
{
    return m_memo->toPlainText();
}

void Twzorce_edit::confirm()
{
    if (m_saver) {
        try {
            m_saver(name(), text());
        } catch (...) {
            ui::VdxSet::Dok1(SlotGuard::userText(std::current_exception()), false, 2);
            return;
        }
    }
    // With no saver set, OK closes at once with kResultOk.
    done(kResultOk);
}

} // namespace tv::app
