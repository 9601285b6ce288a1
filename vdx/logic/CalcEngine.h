#pragma once

#include <QChar>
#include <QString>

namespace tv::vdx {

// The four-function calculator behind MiniCalc and MiniCalcInt: accumulator,
// pending operator, fresh flag and the display text.
class CalcEngine final
{
public:
    static constexpr int AnswerOk = 10;

    // Starts over from value: fresh, pending "+", display shows the value.
    void reset(double value);

    void digit(int d);
    void point();
    void toggleSign();
    // One of '+', '-', 'x', '/'.
    void applyOperator(QChar op);
    void equals();
    void plusOne();
    void minusOne();
    void allClear();
    // "OK": takes the display as the answer when it holds a number.
    void confirm();
    void cancel();

    double accumulator() const { return m_accumulator; }
    QChar pendingOperator() const { return m_pending; }
    bool isFresh() const { return m_fresh; }
    QString display() const { return m_display; }
    int answer() const { return m_answer; }

    static QString divisionByZeroText();

private:
    // Returns false when the division met a zero divisor.
    bool apply(QChar newOperator);
    void showAccumulator();

    double m_accumulator = 0.0;
    QChar m_pending = u'+';
    bool m_fresh = true;
    QString m_display = QStringLiteral("0");
    int m_answer = 0;
};

} // namespace tv::vdx
