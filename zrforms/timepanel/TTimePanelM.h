#pragma once

#include "timepanel/PeriodRange.h"

#include <QDateTime>
#include <QFrame>
#include <array>

class QLabel;

namespace tv::look {
class XiButton;
}

namespace tv::zrforms {

// One-line panel with which a list window chooses its period: the first and
// last day shown, a free range, the current month, a month of the period's
// year and the current year. The active button is rose, the others sky.
class TTimePanelM final : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QDateTime datestart READ datestart)
    Q_PROPERTY(QDateTime datestop READ datestop)

public:
    enum Button
    {
        FreeRange = 1,
        CurrentMonth = 2,
        ChosenMonth = 3,
        CurrentYear = 4
    };

    explicit TTimePanelM(QWidget* parent = nullptr);

    QDateTime datestart() const { return m_period.start; }
    QDateTime datestop() const { return m_period.stop; }
    const Period& period() const { return m_period; }
    // 0 until a button chose the period.
    int activeButton() const { return m_active; }

    // The reset: the current month, as its button does.
    void setCurrentMonth();

Q_SIGNALS:
    // After every change of the period.
    void Ontchanged();

private:
    void pickRange();
    void pickMonth();
    void setCurrentYear();
    void choose(const Period& period, Button button);
    void display();

    Period m_period;
    int m_active = 0;
    QLabel* m_startLabel = nullptr;
    QLabel* m_stopLabel = nullptr;
    std::array<look::XiButton*, 4> m_buttons{};
};

} // namespace tv::zrforms
