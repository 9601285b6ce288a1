/*
 * A touch keyboard made of one QPushButton per entry of KeyboardLayout::keys(), matched by index.
 * A click runs keyPressed, which sends a synthetic key press and release to the linked edit box,
 * then updates the shift and caps state and redraws every caption and highlight. resizeEvent
 * places the buttons with keyRect inside the frame's contents rectangle.
 */
#include "keyboard/TKeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace tv::zrforms {

using namespace Qt::StringLiterals;
using Kind = KeyDef::Kind;

namespace {
// Pressed keys turn red; nothing depends on hovering, which a finger cannot do.
const QString kKeyStyle = u"QPushButton { font-size: 16pt; }"
                          u" QPushButton:pressed { background: #d00000; color: white; }"_s;
// Shift keys use this style while shift is on, and Caps uses it while caps is on.
const QString kActiveStyle = u"QPushButton { font-size: 16pt; color: #d00000; font-weight: bold; }"
                             u" QPushButton:pressed { background: #d00000; color: white; }"_s;
} // namespace

TKeyboard::TKeyboard(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"TKeyboard1"_s);
    setFrameShape(QFrame::NoFrame);
    const auto& keys = KeyboardLayout::keys();
    for (int i = 0; i < keys.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(keys.at(i).name);
        // Without focus, a tapped key leaves the keyboard focus in the edit box. With auto-default
        // off, no key becomes the enclosing dialog's default button.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setStyleSheet(kKeyStyle);
        // The lambda captures the table index, and keyPressed looks the KeyDef up again by it.
        connect(button, &QPushButton::clicked, this, [this, i] { keyPressed(i); });
        m_buttons.append(button);
    }
    // Captions are set now, but positions wait for the first resize.
    refreshCaptions();
}

void TKeyboard::setTabEnabled(bool enabled)
{
    const auto& keys = KeyboardLayout::keys();
    for (int i = 0; i < keys.size(); ++i)
        if (keys.at(i).kind == Kind::Tab)
            m_buttons.at(i)->setEnabled(enabled);
}

void TKeyboard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeKeys();
}

void TKeyboard::placeKeys()
{
    const QRect area = contentsRect();
    const auto& keys = KeyboardLayout::keys();
    for (int i = 0; i < keys.size(); ++i)
        m_buttons.at(i)->setGeometry(
            KeyboardLayout::keyRect(keys.at(i), area.width(), area.height()).translated(area.topLeft()));
}

void TKeyboard::refreshCaptions()
{
    const auto& keys = KeyboardLayout::keys();
    for (int i = 0; i < keys.size(); ++i) {
        const KeyDef& key = keys.at(i);
        QPushButton* button = m_buttons.at(i);
        // The & is doubled so that the shifted 7 shows "&" instead of being taken as a mnemonic
        // marker.
        button->setText(m_state.caption(key).replace(u'&', u"&&"_s));
        const bool active =
            ((key.kind == Kind::ShiftLeft || key.kind == Kind::ShiftRight) && m_state.shift()) ||
            (key.kind == Kind::Caps && m_state.caps());
        button->setStyleSheet(active ? kActiveStyle : kKeyStyle);
        // The same flag is also kept as the "active" dynamic property.
        button->setProperty("active", active);
    }
}

void TKeyboard::send(int key, const QString& text)
{
    // The QPointer turns null when the edit is destroyed, so nothing is sent then or before an
    // edit is linked.
    if (!m_edit)
        return;
    // sendEvent delivers both events straight to the edit box, whatever has focus. The modifier
    // stays NoModifier even in the shifted view, because the text carries the case.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_edit, &release);
}

void TKeyboard::keyPressed(int index)
{
    const KeyDef& key = KeyboardLayout::keys().at(index);
    switch (key.kind) {
    case Kind::Character:
    case Kind::Space: {
        const QChar typed = key.kind == Kind::Space ? QChar(u' ') : m_state.typed(key);
        // A letter's key code is its upper-case code point, which matches Qt::Key_A..Key_Z, so "q"
        // is sent as Key_Q with text "q". Other characters use their own code point.
        send(typed.isLetter() ? int(typed.toUpper().unicode()) : int(typed.unicode()), QString(typed));
        break;
    }
    case Kind::Enter:
        send(Qt::Key_Return, u"\r"_s);
        break;
    case Kind::Tab:
        send(Qt::Key_Tab, u"\t"_s);
        break;
    case Kind::Backspace:
        send(Qt::Key_Backspace, QString(QChar(8)));
        break;
    case Kind::Caps:
    case Kind::ShiftLeft:
    case Kind::ShiftRight:
        break;
    }
    // The state changes only after sending, so a shifted character comes out shifted and shift is
    // then released.
    m_state.press(key);
    refreshCaptions();
}

} // namespace tv::zrforms
