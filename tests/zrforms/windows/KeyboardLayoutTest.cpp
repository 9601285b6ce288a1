/*
 * Checks the on-screen keyboard's static key table, the per-key geometry for a given size, and how
 * KeyboardState's shift and caps change captions and typed characters. keyNamed looks keys up by
 * name in the table, and rowCaptions joins the character captions of one row in table order.
 */
#include "keyboard/KeyboardLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::zrforms::KeyboardLayout;
using tv::zrforms::KeyboardState;
using tv::zrforms::KeyDef;

namespace {

QString rowCaptions(const KeyboardState& state, int row)
{
    QString captions;
    for (const KeyDef& key : KeyboardLayout::keys())
        if (key.row == row && key.kind == KeyDef::Kind::Character)
            captions += state.caption(key);
    return captions;
}

const KeyDef& keyNamed(const QString& name)
{
    for (const KeyDef& key : KeyboardLayout::keys())
        if (key.name == name)
            return key;
    // An unknown name throws, so a misspelt key fails the test instead of matching nothing.
    throw std::out_of_range(name.toStdString());
}

} // namespace

TEST(KeyboardLayout, CaptionsOfEveryRowNormalAndShifted)
{
    struct Row
    {
        int row;
        QString normal;
        QString shifted;
    };
    const Row rows[] = {{0, u"`1234567890-="_s, u"~!@#$%^&*()_+"_s},
                        {1, u"QWERTYUIOP[]\\"_s, u"QWERTYUIOP{}|"_s},
                        {2, u"ASDFGHJKL;'"_s, u"ASDFGHJKL:\""_s},
                        {3, u"ZXCVBNM,./"_s, u"ZXCVBNM<>?"_s}};
    KeyboardState normal;
    KeyboardState shifted;
    // Shift stays set for the whole loop, since only captions are read and no character is
    // pressed.
    shifted.press(keyNamed(u"KeyShiftL"_s));
    for (const Row& r : rows) {
        EXPECT_EQ(rowCaptions(normal, r.row), r.normal) << r.row;
        EXPECT_EQ(rowCaptions(shifted, r.row), r.shifted) << r.row;
    }
}

TEST(KeyboardLayout, ShiftAndCapsDecideTheCaseOfTypedCharacters)
{
    const KeyDef& q = keyNamed(u"Key2_0"_s);
    const KeyDef& one = keyNamed(u"Key1_1"_s);
    KeyboardState state;
    EXPECT_EQ(state.typed(q), u'q');
    EXPECT_EQ(state.typed(one), u'1');

    state.press(keyNamed(u"KeyShiftR"_s));
    EXPECT_TRUE(state.shift());
    EXPECT_EQ(state.typed(q), u'Q');
    EXPECT_EQ(state.typed(one), u'!');
    state.press(q); // a character clears shift
    EXPECT_FALSE(state.shift());

    state.press(keyNamed(u"KeyCaps"_s));
    EXPECT_TRUE(state.caps());
    EXPECT_EQ(state.typed(q), u'Q');
    EXPECT_EQ(state.typed(one), u'!');
    // Shift under caps gives the normal form again.
    state.press(keyNamed(u"KeyShiftL"_s));
    EXPECT_EQ(state.typed(q), u'q');
    EXPECT_EQ(state.typed(one), u'1');
    // Caps clears a set shift.
    state.press(keyNamed(u"KeyCaps"_s));
    EXPECT_FALSE(state.caps());
    EXPECT_FALSE(state.shift());
}

TEST(KeyboardLayout, EnterTabAndBackspaceClearShift)
{
    // Space clears shift just like the three keys in the test's name.
    for (const QString& name : {u"KeyEnter"_s, u"KeyTab"_s, u"KeyBack"_s, u"KeySpace"_s}) {
        KeyboardState state;
        state.press(keyNamed(u"KeyShiftL"_s));
        state.press(keyNamed(name));
        EXPECT_FALSE(state.shift()) << name.toStdString();
    }
}

TEST(KeyboardLayout, GeometryInKeyWidthsAndRowHeights)
{
    // 711 usable: u = 49, h = 56.
    struct Case
    {
        QString key;
        QRect rect;
    };
    // Row 0 holds 13 keys of width 49 that end at 637, and Backspace fills the rest up to 711.
    // Enter and the right Shift also end at 711. Tab, Caps and left Shift measure 74, 98 and 123,
    // and each row starts 56 lower than the one above.
    const Case cases[] = {{u"Key1_0"_s, {0, 0, 49, 56}},       {u"KeyBack"_s, {637, 0, 74, 56}},
                          {u"KeyTab"_s, {0, 56, 74, 56}},      {u"Key2_0"_s, {74, 56, 49, 56}},
                          {u"KeyCaps"_s, {0, 112, 98, 56}},    {u"KeyEnter"_s, {637, 112, 74, 56}},
                          {u"KeyShiftL"_s, {0, 168, 123, 56}}, {u"KeyShiftR"_s, {613, 168, 98, 56}},
                          {u"KeySpace"_s, {147, 224, 417, 56}}};
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardLayout::keyRect(keyNamed(c.key), 711, 281), c.rect) << c.key.toStdString();
    // 54 keys in all.
    EXPECT_EQ(KeyboardLayout::keys().size(), 13 + 13 + 11 + 10 + 7);
}
