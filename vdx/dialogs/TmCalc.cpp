/*
 * Builds the calculator window: a green-on-black display label above a grid of 33x25 keys, then OK
 * and Anuluj. Each key forwards to one CalcEngine call and then redraws the display from
 * m_engine.display(). OK and Anuluj tell the engine to confirm or cancel before closing. setup
 * places the window by the pointer and applies the scheme while keeping three buttons' own
 * colours. It can also disable the point key, and it resets the engine to the start value.
 */
#include "TmCalc.h"

#include "logic/CalcPlacement.h"
#include "look/Fonts.h"
#include "look/Placement.h"
#include "look/PointerService.h"
#include "look/XiButton.h"

#include <QLabel>

using namespace Qt::StringLiterals;
using tv::look::XiButton;

namespace tv::vdx {

namespace {

constexpr int KeyWidth = 33;
constexpr int KeyHeight = 25;

} // namespace

TmCalc::TmCalc() : VdxDialog(u"TmCalc"_s, Frame::ToolWindow)
{
    resize(154, 205);
    setWindowColour(Qt::black);
    addBackdrop();

    m_entry = new QLabel(u"0"_s, this);
    m_entry->setObjectName(u"Entry"_s);
    m_entry->setGeometry(8, 4, 140, 25);
    m_entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_entry->setFont(tv::look::arialFont(19, true));
    m_entry->setAutoFillBackground(true);
    QPalette pal = m_entry->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    m_entry->setPalette(pal);

    // addKey and addDigit number the keys in the order they are created, so AC becomes XiButton1
    // and "." becomes XiButton18. setup finds these keys by name, so reordering these calls breaks
    // it.
    addKey(u"AC"_s, 8, 32, &TmCalc::onAllClear);
    addKey(u"+1"_s, 44, 32, &TmCalc::onPlusOne);
    addKey(u"-1"_s, 80, 32, &TmCalc::onMinusOne);
    addKey(u"/"_s, 116, 32, &TmCalc::onDivide);
    addDigit(7, 8, 60);
    addDigit(8, 44, 60);
    addDigit(9, 80, 60);
    addKey(u"x"_s, 116, 60, &TmCalc::onTimes);
    addDigit(4, 8, 88);
    addDigit(5, 44, 88);
    addDigit(6, 80, 88);
    addKey(u"+"_s, 116, 88, &TmCalc::onPlus);
    addDigit(1, 8, 116);
    addDigit(2, 44, 116);
    addDigit(3, 80, 116);
    addKey(u"-"_s, 116, 116, &TmCalc::onMinus);
    addDigit(0, 8, 144);
    addKey(u"."_s, 44, 144, &TmCalc::onPoint);
    addKey(u"- / +"_s, 80, 144, &TmCalc::onSign);
    addKey(u"="_s, 116, 144, &TmCalc::onEquals);

    // Named XiButton21 and XiButton22 directly, to follow the twenty numbered keys.
    auto* ok = addButton(u"XiButton21"_s, u"OK"_s, QRect(8, 176, 81, KeyHeight));
    connect(ok, &QAbstractButton::clicked, this, [this] {
        m_engine.confirm();
        accept();
    });
    auto* cancel = addButton(u"XiButton22"_s, u"Anuluj"_s, QRect(93, 176, 57, KeyHeight));
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        m_engine.cancel();
        reject();
    });
}

void TmCalc::addKey(const QString& caption, int left, int top, void (TmCalc::*action)())
{
    // The pre-increment makes the first key XiButton1.
    auto* key = addButton(u"XiButton"_s + QString::number(++m_buttons), caption,
                          QRect(left, top, KeyWidth, KeyHeight));
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &QAbstractButton::clicked, this, [this, action] {
        (this->*action)();
        refresh();
    });
}

void TmCalc::addDigit(int digit, int left, int top)
{
    auto* key = addButton(u"XiButton"_s + QString::number(++m_buttons), QString::number(digit),
                          QRect(left, top, KeyWidth, KeyHeight));
    key->setFocusPolicy(Qt::NoFocus);
    key->setProperty("tag", digit);
    connect(key, &QAbstractButton::clicked, this, [this, digit] {
        m_engine.digit(digit);
        refresh();
    });
}

void TmCalc::setup(const QString& caption, double value, int scheme, bool wholeNumbers)
{
    // Read the pointer before the window exists anywhere on screen.
    const QPoint pointer = tv::look::PointerService::instance().position();
    move(calculatorPosition(pointer, size(), tv::look::screenRect().size()));
    setWindowTitle(caption);

    // "AC", "OK" and "Anuluj" keep their designed colours.
    QList<QPair<XiButton*, tv::look::ButtonColourSet>> kept;
    // Each colour set is saved before applyScheme and put back after it, so the scheme recolours
    // every other button only.
    for (const QString& name : {u"XiButton1"_s, u"XiButton21"_s, u"XiButton22"_s}) {
        if (auto* button = findChild<XiButton*>(name))
            kept.append({button, button->colourSet()});
    }
    applyScheme(scheme);
    for (const auto& [button, set] : kept)
        button->setColourSet(set);

    if (wholeNumbers) {
        if (auto* point = findChild<XiButton*>(u"XiButton18"_s))
            point->setEnabled(false);
    }
    // The engine is reset before refresh so that the display shows the start value.
    m_engine.reset(value);
    refresh();
}

void TmCalc::refresh()
{
    m_entry->setText(m_engine.display());
}

} // namespace tv::vdx
