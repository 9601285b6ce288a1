/*
 * Takes a decimal number typed into a line edit. m_text mirrors the edit text through textChanged,
 * and result() converts it through DecimalEntry. setup clears the text and starts a fresh
 * DecimalEntry, so the rules on what may be typed begin anew for each use. previewKey then lets
 * through only printable characters that this entry accepts, and it beeps and swallows the rest.
 */
#include "Tgetnum3.h"

#include "DialogKeys.h"
#include "look/Fonts.h"
#include "look/PointerService.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tgetnum3::Tgetnum3() : VdxDialog(u"Tgetnum3"_s, Frame::ToolWindow)
{
    resize(175, 93);
    setWindowColour(Qt::black);
    addBackdrop();
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(u"Edit1"_s);
    m_edit->setGeometry(8, 8, 161, 45);
    m_edit->setFont(tv::look::arialFont(32, true));
    m_ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(8, 60, 89, 30));
    m_ok->setFont(tv::look::arialFont(13, true));

    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_text = text; });
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    setKeyPreview(true);
}

void Tgetnum3::setup(const QString& caption, int maxLength, int scheme, bool keys)
{
    // The answer and the entry rules start over on each setup, so a "." typed in an earlier use
    // does not count against this one.
    m_text.clear();
    m_entry = DecimalEntry();
    m_ok->setText(keys ? u"OK [Enter]"_s : u"OK"_s);
    applyScheme(scheme);
    m_edit->setMaxLength(EntryRules::editMaxLength(maxLength));
    setWindowTitle(caption);
    centreOnScreen();
    m_edit->setFocus();
}

bool Tgetnum3::previewKey(QKeyEvent* event)
{
    switch (dialogKey(event)) {
    case DialogKey::Enter:
        accept();
        return true;
    case DialogKey::Escape:
        // Clearing the text makes result() give its nothing-typed value after Esc.
        m_text.clear();
        reject();
        return true;
    case DialogKey::Other:
        break;
    }
    const QString typed = event->text();
    // Keys without a character (arrows, Delete, Home) move or edit as usual.
    if (typed.size() != 1 || !typed.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier))
        return false;
    // m_entry decides whether a printable character may go in. A refused one is swallowed after
    // the beep, so the edit never sees it.
    if (m_entry.accepts(typed.at(0)))
        return false;
    tv::look::PointerService::instance().beep();
    return true;
}

} // namespace tv::vdx
