#pragma once

#include <QDateTime>

namespace tv::test {

// A local moment, written as the tests read it.
inline QDateTime at(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss, ms));
}

} // namespace tv::test
