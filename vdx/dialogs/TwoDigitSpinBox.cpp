/*
 * Spin box that shows every value padded to two digits with a leading zero: 5 shows as "05", 12 as
 * "12".
 */
#include "TwoDigitSpinBox.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

TwoDigitSpinBox::TwoDigitSpinBox(QWidget* parent) : QSpinBox(parent) {}

QString TwoDigitSpinBox::textFromValue(int value) const
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace tv::vdx
