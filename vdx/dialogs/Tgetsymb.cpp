/*
 * Asks for a short text with a title, a prompt and OK and Anuluj buttons. m_result follows the
 * edit text through textChanged, so accept keeps whatever the box holds. cancel, reached by Anuluj
 * or Esc, empties both the box and the answer before rejecting. setup stores the initial text as
 * the answer and fills the box. With m_filter set, previewKey refuses single characters that
 * EntryRules marks as not allowed in a symbol.
 */
#include "Tgetsymb.h"

#include "DialogKeys.h"
#include "logic/EntryRules.h"
#include "look/Fonts.h"
#include "look/PointerService.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tgetsymb::Tgetsymb() : VdxDialog(u"Tgetsymb"_s, Frame::NoBorderIcons)
{
    resize(201, 92);
    setWindowColour(Qt::black);
    addBackdrop();
    m_title = addLabel(u"Label2"_s, QPoint(8, 1), tv::look::arialFont(11, true));
    m_edit = new tv::look::TxiEdit(this);
    m_edit->setObjectName(u"xiEdit1"_s);
    m_edit->setGeometry(8, 16, 185, 21);
    m_prompt = addLabel(u"Label1"_s, QPoint(8, 39), tv::look::arialFont(11));
    addSchemeLabel(m_title);
    addSchemeLabel(m_prompt);
    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(16, 54, 81, 27));
    auto* cancel = addButton(u"XiButton2"_s, u"Anuluj"_s, QRect(104, 54, 81, 27));
    for (auto* button : {ok, cancel})
        button->setFont(tv::look::arialFont(12, true));

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_result = text; });
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(cancel, &QAbstractButton::clicked, this, &Tgetsymb::cancel);
    setKeyPreview(true);
    setPointerWarp(QPoint(115, 30));
}

void Tgetsymb::setup(const QString& title, const QString& prompt, const QString& initial, bool filter,
                     int maxLength, int scheme)
{
    // The answer is set here because an empty initial text skips setText below, and then no
    // textChanged would set it.
    m_result = initial;
    m_filter = filter;
    centreOnPlacement();
    m_edit->setMaxLength(EntryRules::editMaxLength(maxLength));
    m_prompt->setText(prompt);
    m_prompt->adjustSize();
    m_title->setText(title);
    m_title->adjustSize();
    applyScheme(scheme);
    m_edit->applyScheme(scheme);
    if (!initial.isEmpty())
        m_edit->setText(initial);
    m_edit->setFocus();
}

bool Tgetsymb::previewKey(QKeyEvent* event)
{
    switch (dialogKey(event)) {
    case DialogKey::Enter:
        accept();
        return true;
    case DialogKey::Escape:
        cancel();
        return true;
    case DialogKey::Other:
        break;
    }
    const QString typed = event->text();
    // Only key texts of one character are tested. Keys with no text, or with longer text, pass to
    // the edit untouched even with the filter on.
    if (m_filter && typed.size() == 1 && EntryRules::refusedInSymbol(typed.at(0))) {
        tv::look::PointerService::instance().beep();
        return true;
    }
    return false;
}

void Tgetsymb::cancel()
{
    // Clearing the box empties m_result through textChanged. Clearing m_result again covers a box
    // that was already empty, where no signal fires.
    m_edit->clear();
    m_result.clear();
    reject();
}

} // namespace tv::vdx
