#pragma once

#include <QSpinBox>

namespace tv::vdx {

// Spin box of the time pickers: always two digits ("05"), as the pattern "00".
class TwoDigitSpinBox final : public QSpinBox
{
    Q_OBJECT

public:
    explicit TwoDigitSpinBox(QWidget* parent = nullptr);

protected:
    QString textFromValue(int value) const override;
};

} // namespace tv::vdx
