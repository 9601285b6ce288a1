#pragma once

#include "TimeCalculation.h"

#include <QDialog>
#include <array>

class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace tv::app {

// The production time calculator: the object's four parameters, the basis
// (cycle time or throughput) and the quantity give the predicted time.
class TKCW final : public QDialog
{
    Q_OBJECT

public:
    explicit TKCW(QWidget* parent = nullptr);

    // Takes the parameters, shows them and computes.
    void buduj(float perCycle, float occ, float ow, float cp);
    void policz();

    QString resultText() const;

private:
    TimeCalculation m_calculation;
    std::array<QLabel*, 4> m_values{};
    QRadioButton* m_byCycle = nullptr;
    QRadioButton* m_byThroughput = nullptr;
    QDoubleSpinBox* m_quantity = nullptr;
    QLabel* m_result = nullptr;
};

} // namespace tv::app
