/*
 * Builds a touch keypad for entering one number and keeps the typed entry in a KeypadEngine, which
 * every key press changes before the display panel is redrawn from it. setupFloat or setupInt must
 * run before showing: each seeds the engine, and setupInt also hides the decimal point and sign
 * keys. "OK" closes only when the engine confirms the entry, and "Anuluj" tells the engine to
 * cancel before rejecting.
 */
#include "TCalcGetNum.h"

#include "look/Fonts.h"
#include "look/PointerService.h"
#include "look/XiButton.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using tv::look::ButtonColourSet;
using tv::look::XiButton;

namespace tv::vdx {

namespace {

// Side in pixels of a square key; the wide keys in the right column keep this height.
constexpr int Key = 41;

} // namespace

TCalcGetNum::TCalcGetNum() : VdxDialog(u"TCalcGetNum"_s, Frame::ToolWindow)
{
    resize(243, 304);
    setWindowColour(Qt::black);
    addBackdrop();

    m_panel = new QLabel(this);
    m_panel->setObjectName(u"Panel1"_s);
    m_panel->setGeometry(16, 16, 209, 41);
    m_panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_panel->setFont(tv::look::arialFont(29, true));
    m_panel->setAutoFillBackground(true);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    m_panel->setPalette(pal);

    // The nine digit keys fill three rows in the order 7-8-9, 4-5-6, 1-2-3; for example i = 4 is
    // digit 5 at left lefts[1] = 64 and top 64 + 48 * 1 = 112.
    const int lefts[] = {16, 64, 112};
    const int digits[] = {7, 8, 9, 4, 5, 6, 1, 2, 3};
    for (int i = 0; i < 9; ++i) {
        const int digit = digits[i];
        auto* key = addButton(u"XiButton"_s + QString::number(digit), QString::number(digit),
                              QRect(lefts[i % 3], 64 + 48 * (i / 3), Key, Key));
        connect(key, &QAbstractButton::clicked, this, [this, digit] {
            m_engine.digit(digit);
            refresh();
        });
    }
    // Zero sits alone under the grid at the bottom row's left, next to the point and sign keys.
    auto* zero = addButton(u"XiButton0"_s, u"0"_s, QRect(16, 208, Key, Key));
    connect(zero, &QAbstractButton::clicked, this, [this] {
        m_engine.digit(0);
        refresh();
    });
    addKey(u"XiButtonDot"_s, u"."_s, QRect(64, 208, Key, Key), &KeypadEngine::point);
    addKey(u"XiButtonMinus"_s, u"-"_s, QRect(112, 208, Key, Key), &KeypadEngine::toggleSign);

    // The backspace key's picture is an arrow pointing left.
    addKey(u"XiButtonBack"_s, u"\u2190"_s, QRect(160, 64, 65, Key), &KeypadEngine::backspace);
    addKey(u"XiButtonPlus1"_s, u"+ 1"_s, QRect(160, 112, 65, Key), &KeypadEngine::plusOne);
    addKey(u"XiButtonMinus1"_s, u"- 1"_s, QRect(160, 160, 65, Key), &KeypadEngine::minusOne);
    addKey(u"XiButtonC"_s, u"C"_s, QRect(160, 208, 65, Key), &KeypadEngine::clear);

    // The engine is told of the cancel before the window rejects.
    auto* cancel = addButton(u"XiButtonCancel"_s, u"Anuluj"_s, QRect(160, 255, 65, Key));
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        m_engine.cancel();
        reject();
    });
    auto* ok = addButton(u"XiButtonOK"_s, u"OK"_s, QRect(16, 256, 137, Key));
    connect(ok, &QAbstractButton::clicked, this, [this] {
        // An entry that is no number ("-", ".") keeps the window open.
        if (!m_engine.confirm()) {
            tv::look::PointerService::instance().beep();
            return;
        }
        accept();
    });
    // Runs after every button exists so that each XiButton child, whether made here or through
    // addKey, gets the same 16-point bold face.
    for (XiButton* button : findChildren<XiButton*>())
        button->setFont(tv::look::arialFont(16, true));
}

// Makes a key whose click runs the given engine member through the pointer and then redraws the
// panel, so the display always follows the engine's entry.
XiButton* TCalcGetNum::addKey(const QString& name, const QString& caption, const QRect& at,
                              void (KeypadEngine::*action)())
{
    auto* key = addButton(name, caption, at);
    connect(key, &QAbstractButton::clicked, this, [this, action] {
        (m_engine.*action)();
        refresh();
    });
    return key;
}

void TCalcGetNum::setupFloat(const QString& caption, float value, int scheme)
{
    // The engine is seeded before setupCommon, whose refresh then shows the start value.
    m_engine.startFloat(value);
    setupCommon(caption, scheme);
}

void TCalcGetNum::setupInt(const QString& caption, std::int32_t value, int scheme)
{
    m_engine.startInt(value);
    // An integer entry has no decimal point and no sign key.
    findChild<XiButton*>(u"XiButtonDot"_s)->hide();
    findChild<XiButton*>(u"XiButtonMinus"_s)->hide();
    setupCommon(caption, scheme);
}

void TCalcGetNum::setupCommon(const QString& caption, int scheme)
{
    // applyScheme gives every button the scheme's colour set, so the overrides for "OK", "Anuluj"
    // and "C" must come after it.
    centreOnScreen();
    setWindowTitle(caption);
    applyScheme(scheme);
    // "OK" and "Anuluj" keep the designed set, "C" is always red.
    for (const QString& name : {u"XiButtonOK"_s, u"XiButtonCancel"_s})
        findChild<XiButton*>(name)->setColourSet(ButtonColourSet::csNeoSilver);
    findChild<XiButton*>(u"XiButtonC"_s)->setColourSet(ButtonColourSet::csNeoRose);
    refresh();
}

void TCalcGetNum::refresh()
{
    // The panel only mirrors the engine; it holds no text of its own.
    m_panel->setText(m_engine.entry());
}

} // namespace tv::vdx
