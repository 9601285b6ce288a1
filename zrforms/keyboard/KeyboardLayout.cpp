/*
 * Builds the keyboard's key table once and keeps it for the process. keyRect turns the table's
 * key-width units into pixels on a grid 14.5 units wide and five rows high. KeyboardState holds
 * shift and caps and decides each key's caption and typed character. TKeyboard matches its buttons
 * to this table by index, so the order of keys() must not change between calls.
 */
#include "keyboard/KeyboardLayout.h"

#include <cmath>

namespace tv::zrforms {

using namespace Qt::StringLiterals;
using Kind = KeyDef::Kind;

namespace {

void addRow(QList<KeyDef>& keys, int row, double left, const QString& normal, const QString& shifted)
{
    // Captions are one character each; the two strings run in step.
    for (int i = 0; i < normal.size(); ++i) {
        KeyDef key;
        key.normal = normal.at(i);
        key.shifted = shifted.at(i);
        key.row = row;
        key.left = left + i;
        // Names count rows from 1 and keys from 0, so the first letter row's Q is "Key2_0".
        key.name = u"Key%1_%2"_s.arg(row + 1).arg(i);
        keys.append(key);
    }
}

KeyDef special(Kind kind, const QString& caption, int row, double left, double width, const QString& name)
{
    return KeyDef{kind, caption, caption, row, left, width, name};
}

QList<KeyDef> makeKeys()
{
    QList<KeyDef> keys;
    // Every row ends at 14.5 units: 13 keys from 0 plus Backspace at 13 (1.5 wide), Tab (1.5) plus
    // 13 keys, Caps (2) plus 11 keys plus Enter (1.5), and Shift (2.5) plus 10 keys plus Shift
    // (2).
    addRow(keys, 0, 0, u"`1234567890-="_s, u"~!@#$%^&*()_+"_s);
    addRow(keys, 1, 1.5, u"QWERTYUIOP[]\\"_s, u"QWERTYUIOP{}|"_s);
    addRow(keys, 2, 2, u"ASDFGHJKL;'"_s, u"ASDFGHJKL:\""_s);
    addRow(keys, 3, 2.5, u"ZXCVBNM,./"_s, u"ZXCVBNM<>?"_s);
    keys.append(special(Kind::Backspace, u"<---"_s, 0, 13, 1.5, u"KeyBack"_s));
    keys.append(special(Kind::Tab, u"Tab"_s, 1, 0, 1.5, u"KeyTab"_s));
    keys.append(special(Kind::Caps, u"Caps"_s, 2, 0, 2, u"KeyCaps"_s));
    keys.append(special(Kind::Enter, u"Enter"_s, 2, 13, 1.5, u"KeyEnter"_s));
    keys.append(special(Kind::ShiftLeft, u"Shift"_s, 3, 0, 2.5, u"KeyShiftL"_s));
    keys.append(special(Kind::ShiftRight, u"Shift"_s, 3, 12.5, 2, u"KeyShiftR"_s));
    keys.append(special(Kind::Space, u" "_s, 4, 3, 8.5, u"KeySpace"_s));
    return keys;
}

} // namespace

const QList<KeyDef>& KeyboardLayout::keys()
{
    static const QList<KeyDef> all = makeKeys();
    return all;
}

QRect KeyboardLayout::keyRect(const KeyDef& key, int usableWidth, int usableHeight)
{
    // The unit is truncated and each edge is rounded. For 713 x 281 the unit is 49 and rows are 56
    // high, so a key at 1.5 starts at lround(73.5) = 74, and the grid ends at about 710 of 713.
    const int u = int(usableWidth / 14.5);
    const int h = usableHeight / 5;
    return {int(std::lround(key.left * u)), key.row * h, int(std::lround(key.width * u)), h};
}

QString KeyboardState::caption(const KeyDef& key) const
{
    return shiftedView() ? key.shifted : key.normal;
}

QChar KeyboardState::typed(const KeyDef& key) const
{
    const QChar first = caption(key).at(0);
    // Captions hold upper-case letters, so the normal view shows "Q" but types "q". With caps and
    // shift both on, the view is normal and Q types "q". Symbols are unchanged by the case step.
    return shiftedView() ? first.toUpper() : first.toLower();
}

void KeyboardState::press(const KeyDef& key)
{
    // Either Shift toggles the one shift state. Caps toggles caps and drops shift. Every other key
    // drops shift, so shift applies to a single key.
    switch (key.kind) {
    case Kind::ShiftLeft:
    case Kind::ShiftRight:
        m_shift = !m_shift;
        break;
    case Kind::Caps:
        m_caps = !m_caps;
        m_shift = false;
        break;
    case Kind::Character:
    case Kind::Enter:
    case Kind::Tab:
    case Kind::Backspace:
    case Kind::Space:
        m_shift = false;
        break;
    }
}

} // namespace tv::zrforms
