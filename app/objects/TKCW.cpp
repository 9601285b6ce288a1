/*
 * A dialog that forecasts an execution time from four object parameters and a quantity. buduj
 * stores the parameters in m_calculation, shows them, and computes once. After that, changing the
 * basis radio button or the quantity recomputes through policz. policz hands the quantity and the
 * checked basis to TimeCalculation::text and shows the result. resultText returns whatever text is
 * shown last.
 */
#include "TKCW.h"

#include "look/XiButton.h"
#include "util/NumberFormat.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

TKCW::TKCW(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"TKCW"_s);
    setWindowTitle(u"Kalkulator czasu wykonania"_s);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QStringList captions = {u"Ilość produktu na cykl maszyny "_s, u"Optymalny czas cyklu (OCC)"_s,
                                  u"Optymalna wydajność (OW)"_s, u"Optymalny czas przezbrojenia (CP)"_s};
    // The four rows follow buduj's argument order: per cycle, OCC, OW, CP.
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(captions.at(i), this), i, 0);
        auto* value = new QLabel(this);
        value->setObjectName(u"LabelValue"_s + QString::number(i + 1));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        m_values.at(std::size_t(i)) = value;
        grid->addWidget(value, i, 1);
    }
    layout->addLayout(grid);
    m_byCycle = new QRadioButton(u"Podstawą jest optymalny czas cyklu"_s, this);
    m_byCycle->setObjectName(u"RadioButton1"_s);
    m_byThroughput = new QRadioButton(u"Podstawą jest optymalna wydajność"_s, this);
    m_byThroughput->setObjectName(u"RadioButton2"_s);
    // Cycle time is the default basis. The button group makes the two radios exclusive and tags
    // them with TimeCalculation's values, although policz reads the checked state directly.
    m_byCycle->setChecked(true);
    auto* basis = new QButtonGroup(this);
    basis->addButton(m_byCycle, TimeCalculation::CycleTime);
    basis->addButton(m_byThroughput, TimeCalculation::Throughput);
    layout->addWidget(m_byCycle);
    layout->addWidget(m_byThroughput);
    auto* quantityRow = new QGridLayout;
    quantityRow->addWidget(new QLabel(u"Ilość do wykonania"_s, this), 0, 0);
    m_quantity = new QDoubleSpinBox(this);
    m_quantity->setObjectName(u"FloatEdit1"_s);
    m_quantity->setDecimals(2);
    m_quantity->setSingleStep(1);
    // The quantity accepts 0 up to 1e9 with two decimals.
    m_quantity->setRange(0, 1e9);
    // Set before the textChanged connection below, so this value triggers no calculation; the
    // first result normally comes from buduj.
    m_quantity->setValue(100);
    quantityRow->addWidget(m_quantity, 0, 1);
    layout->addLayout(quantityRow);
    layout->addWidget(new QLabel(u"Prognozowany czas wykonania"_s, this));
    m_result = new QLabel(this);
    m_result->setObjectName(u"PanelResult"_s);
    m_result->setFrameShape(QFrame::Panel);
    m_result->setAlignment(Qt::AlignCenter);
    QFont large = m_result->font();
    large.setPointSize(16);
    large.setBold(true);
    m_result->setFont(large);
    layout->addWidget(m_result);
    auto* close = new look::XiButton(u"Zamknij"_s, this);
    close->setObjectName(u"XiButtonClose"_s);
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(basis, &QButtonGroup::idClicked, this, [this] { policz(); });
    // Empty text is skipped, so clearing the field while typing does not recompute.
    connect(m_quantity, &QDoubleSpinBox::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            policz();
    });
}

void TKCW::buduj(float perCycle, float occ, float ow, float cp)
{
    m_calculation.perCycle = perCycle;
    m_calculation.occ = occ;
    m_calculation.ow = ow;
    m_calculation.cp = cp;
    const auto f = [](float v) { return util::NumberFormat::format(double(v), u"0.##"); };
    m_values.at(0)->setText(f(perCycle));
    m_values.at(1)->setText(f(occ) + u" sec."_s);
    m_values.at(2)->setText(f(ow) + u" /h"_s);
    m_values.at(3)->setText(f(cp) + u" min."_s);
    // Until buduj runs, the result panel stays empty, unless the user changes the basis or the
    // quantity first.
    policz();
}

void TKCW::policz()
{
    // Throughput is used only when its radio is checked. Every other state, including neither
    // being checked, falls back to CycleTime.
    const auto basis = m_byThroughput->isChecked() ? TimeCalculation::Throughput : TimeCalculation::CycleTime;
    m_result->setText(m_calculation.text(float(m_quantity->value()), basis));
}

QString TKCW::resultText() const
{
    return m_result->text();
}

} // namespace tv::app
