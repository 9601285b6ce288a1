/*
 * Asks for a one-line comment in an edit that copies each change into m_result, which the caller
 * reads after the dialog closes. "Anuluj", and Esc when keys are on, clear the result and reject.
 * "OK" and Enter accept with the text as typed. setup decides whether Enter and Esc are caught, by
 * turning on key preview, and labels the buttons to match.
 */
#include "Tgetcoment.h"

#include "Artwork.h"
#include "DialogKeys.h"
#include "look/Fonts.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tgetcoment::Tgetcoment() : VdxDialog(u"Tgetcoment"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Komentarz"_s);
    resize(558, 69);
    addBackdrop();
    m_edit = new tv::look::TxiEdit(this);
    m_edit->setObjectName(u"xiEdit1"_s);
    m_edit->setGeometry(16, 4, 529, 24);
    m_edit->setFont(tv::look::arialFont(13));
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(16, 32, 129, 33));
    m_cancel = addButton(u"XiButton2"_s, u"Anuluj"_s, QRect(152, 32, 129, 33));
    for (auto* button : {m_ok, m_cancel})
        button->setFont(tv::look::arialFont(12, true));
    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setGeometry(288, 32, 32, 32);
    picture->setPixmap(Artwork::questionSmall(32));

    // The result tracks the edit on every change, so whichever way the dialog closes it holds the
    // last text unless cancel clears it.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_result = text; });
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QAbstractButton::clicked, this, &Tgetcoment::cancel);
    setPointerWarp(QPoint(150, 20));
}

void Tgetcoment::setup(const QString& caption, int scheme, bool keys)
{
    // Clears the result but not the edit, so the edit's old text does not reach the result unless
    // it is changed again.
    m_result.clear();
    setWindowTitle(caption);
    setKeyPreview(keys);
    applyScheme(scheme);
    m_ok->setText(keys ? u"[Enter] OK"_s : u"OK"_s);
    m_cancel->setText(keys ? u"[Esc] Anuluj"_s : u"Anuluj"_s);
    centreOnScreen();
}

bool Tgetcoment::previewKey(QKeyEvent* event)
{
    // Returning true marks the key as handled. Other keys return false and go on to the focused
    // control.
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
    return false;
}

void Tgetcoment::changeEvent(QEvent* event)
{
    VdxDialog::changeEvent(event);
    // Focus returns to the edit each time the window becomes active, so typing goes straight into
    // it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_edit->setFocus();
}

void Tgetcoment::cancel()
{
    // Clears the result before rejecting, so the caller reads an empty comment after a cancel.
    m_result.clear();
    reject();
}

} // namespace tv::vdx
