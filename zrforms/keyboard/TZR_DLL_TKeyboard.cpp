/*
 * A fixed 729 x 369 modal tool window: a line edit above a TKeyboard linked to it, with the
 * keyboard's Tab key disabled. Each change of the edit is re-emitted as typed. OK ends with result
 * 10, and Anuluj clears the text and ends with 0. setup sets the prompt as the title, can switch
 * to password echo, centres the window and focuses the edit.
 */
#include "keyboard/TZR_DLL_TKeyboard.h"

#include "keyboard/TKeyboard.h"
#include "look/XiButton.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

TZR_DLL_TKeyboard::TZR_DLL_TKeyboard(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(u"TZR_DLL_TKeyboard"_s);
    setModal(true);
    setFixedSize(729, 369);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(u"Edit1"_s);
    m_edit->setGeometry(8, 6, 713, 30);
    QFont font = m_edit->font();
    font.setPointSize(14);
    m_edit->setFont(font);
    m_keyboard = new TKeyboard(this);
    m_keyboard->setGeometry(8, 42, 713, 281);
    m_keyboard->setLinkedEdit(m_edit);
    m_keyboard->setTabEnabled(false);
    // The two buttons sit in the bottom row beside the space bar.
    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButton1"_s);
    // The buttons' rows 284..365 overlap the keyboard's last row (266..322 in window terms), which
    // leaves them on either side of the space bar.
    ok->setGeometry(8, 369 - 81 - 4, 113, 81);
    auto* cancel = new look::XiButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"XiButton2"_s);
    cancel->setGeometry(729 - 8 - 113, 369 - 81 - 4, 113, 81);
    for (auto* button : {ok, cancel}) {
        button->setFocusPolicy(Qt::NoFocus);
        // raise() keeps both buttons above the keyboard's key buttons where they overlap.
        button->raise();
    }
    connect(m_edit, &QLineEdit::textChanged, this, &TZR_DLL_TKeyboard::typed);
    connect(ok, &QPushButton::clicked, this, [this] { done(10); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        // Clearing first also emits textChanged with an empty text, so after Anuluj both typed and
        // text() give "".
        m_edit->clear();
        done(0);
    });
    // Enter typed on the keyboard stays in the edit box; only OK confirms.
    connect(m_edit, &QLineEdit::returnPressed, this, [] {});
}

void TZR_DLL_TKeyboard::setup(const QString& prompt, bool passwordMode)
{
    setWindowTitle(prompt);
    if (passwordMode) {
        m_edit->setEchoMode(QLineEdit::Password);
        // The stylesheet property takes the mask character as a Unicode code point. Nothing here
        // turns password mode off again.
        m_edit->setStyleSheet(u"QLineEdit { lineedit-password-character: 35; }"_s);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Focus in the edit lets a hardware keyboard type into the same box.
    m_edit->setFocus();
}

QString TZR_DLL_TKeyboard::text() const
{
    return m_edit->text();
}

} // namespace tv::zrforms
