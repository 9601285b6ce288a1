#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace tv::zrforms {

// The keys of the on-screen keyboard (a US layout) and where each one sits.
struct KeyDef
{
    enum class Kind
    {
        Character,
        Tab,
        Caps,
        ShiftLeft,
        ShiftRight,
        Enter,
        Backspace,
        Space
    };
    Kind kind = Kind::Character;
    QString normal;  // caption while shift equals caps
    QString shifted; // caption otherwise
    int row = 0;     // 0..4
    double left = 0; // in key widths
    double width = 1;
    QString name; // objectName of the key
};

class KeyboardLayout final
{
public:
    KeyboardLayout() = delete;

    static const QList<KeyDef>& keys();
    // The key's rectangle inside an area of usable width and height.
    static QRect keyRect(const KeyDef& key, int usableWidth, int usableHeight);
};

// Shift and caps states and what a key types or shows under them.
class KeyboardState final
{
public:
    bool shift() const { return m_shift; }
    bool caps() const { return m_caps; }
    // Shifted captions while the two states differ.
    bool shiftedView() const { return m_shift != m_caps; }
    QString caption(const KeyDef& key) const;
    // The character a character key types: its caption's first character,
    // lower-cased in the normal view and upper-cased in the shifted one.
    QChar typed(const KeyDef& key) const;
    // Updates the states after the key was pressed.
    void press(const KeyDef& key);

private:
    bool m_shift = false;
    bool m_caps = false;
};

} // namespace tv::zrforms
