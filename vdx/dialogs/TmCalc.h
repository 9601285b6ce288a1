/*
 * Declares the calculator dialog. TmCalc owns a CalcEngine and shows the engine's display text in
 * one label. Each private on... member forwards one key to a single engine call, and addKey
 * connects it so that the display is redrawn after the call. confirmed() is true only when the
 * engine's answer is AnswerOk.
 */
#pragma once

#include "VdxDialog.h"
#include "logic/CalcEngine.h"

class QLabel;

namespace tv::vdx {

// The small four-function calculator of MiniCalc and MiniCalcInt; opens at the
// mouse pointer. The arithmetic lives in CalcEngine.
class TmCalc final : public VdxDialog
{
    Q_OBJECT

public:
    TmCalc();

    void setup(const QString& caption, double value, int scheme, bool wholeNumbers);
    const CalcEngine& engine() const { return m_engine; }
    bool confirmed() const { return m_engine.answer() == CalcEngine::AnswerOk; }

private:
    // action points to one of the on... members. It is called on this dialog, and the display is
    // refreshed after it.
    void addKey(const QString& caption, int left, int top, void (TmCalc::*action)());
    void addDigit(int digit, int left, int top);
    void refresh();

    void onPoint() { m_engine.point(); }
    void onSign() { m_engine.toggleSign(); }
    void onPlus() { m_engine.applyOperator(u'+'); }
    void onMinus() { m_engine.applyOperator(u'-'); }
    void onTimes() { m_engine.applyOperator(u'x'); }
    void onDivide() { m_engine.applyOperator(u'/'); }
    void onEquals() { m_engine.equals(); }
    void onPlusOne() { m_engine.plusOne(); }
    void onMinusOne() { m_engine.minusOne(); }
    void onAllClear() { m_engine.allClear(); }

    CalcEngine m_engine;
    QLabel* m_entry = nullptr;
    // Counts the keys created so far, giving the names XiButton1 upward.
    int m_buttons = 0;
};

} // namespace tv::vdx
