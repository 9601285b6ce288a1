/*
 * Helpers that compare cell values held as QVariant. compareValues tries a numeric comparison,
 * then a date-time one, and falls back to comparing text; NULL on either side gives no result.
 * compareForSort orders NULLs first and sorts pairs of strings with a Polish collator. likeMatch
 * implements LIKE patterns, and comparableText gives the text form the comparisons use.
 */
#include "ValueCompare.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace tv::db {

namespace {

// Bool counts as a number, so true compares as 1.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isTemporal(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
}

// Any other value is read as trimmed text: " 12.5 " gives 12.5, and "abc" gives nullopt.
std::optional<double> toNumber(const QVariant& v)
{
    if (isNumber(v))
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A date becomes midnight of that day and a time is placed on one fixed date, so values of one
// kind compare among themselves. Text is tried against the formats in order, including a
// double-space form.
std::optional<QDateTime> toDateTime(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    default:
        break;
    }
    const QString text = v.toString().trimmed();
    for (const QString& format :
         {u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-dd  HH:mm:ss"_s, u"yyyy-MM-dd HH:mm"_s}) {
        const QDateTime dt = QDateTime::fromString(text, format);
        if (dt.isValid())
            return dt;
    }
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (date.isValid())
        return QDateTime(date, QTime(0, 0));
    const QTime time = QTime::fromString(text, u"HH:mm:ss"_s);
    if (time.isValid())
        return QDateTime(QDate(1899, 12, 30), time);
    return std::nullopt;
}

template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

const QCollator& polishCollator()
{
    // Built once; numeric mode is off, so "10" sorts before "9".
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Polish, QLocale::Poland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

} // namespace

QString comparableText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    case QMetaType::QDate:
        return value.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QTime:
        return value.toTime().toString(u"HH:mm:ss"_s);
    default:
        return value.toString();
    }
}

std::optional<int> compareValues(const QVariant& a, const QVariant& b, Qt::CaseSensitivity cs)
{
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return std::nullopt;
    // Only one side needs to be numeric. If the other does not parse, the comparison falls
    // through: 5 against "abc" ends up comparing "5" with "abc" as text.
    if (isNumber(a) || isNumber(b)) {
        const auto x = toNumber(a);
        const auto y = toNumber(b);
        if (x && y)
            return threeWay(*x, *y);
    }
    if (isTemporal(a) || isTemporal(b)) {
        const auto x = toDateTime(a);
        const auto y = toDateTime(b);
        if (x && y)
            return threeWay(*x, *y);
    }
    const int c = QString::compare(comparableText(a), comparableText(b), cs);
    // QString::compare may return any magnitude; this folds it to -1, 0 or 1.
    return threeWay(c, 0);
}

int compareForSort(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return threeWay(!aNull, !bNull);
    if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString) {
        const int c = polishCollator().compare(a.toString(), b.toString());
        // Ties in the case-insensitive collator, such as "abc" and "ABC", are broken by a
        // case-sensitive code-unit comparison so the order is always the same.
        return c != 0 ? threeWay(c, 0) : threeWay(QString::compare(a.toString(), b.toString()), 0);
    }
    // Values that cannot be compared count as equal.
    return compareValues(a, b, Qt::CaseSensitive).value_or(0);
}

bool likeMatch(QStringView text, QStringView pattern, Qt::CaseSensitivity cs, bool underscoreAny,
               QChar escape)
{
    // A case-insensitive match compares upper-case forms.
    auto same = [cs](QChar x, QChar y) {
        return x == y || (cs == Qt::CaseInsensitive && x.toUpper() == y.toUpper());
    };
    const bool escapes = !escape.isNull();
    // Greedy matching with one back-tracking point: the last "%".
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        // An escape counts only when a character follows it; an escape at the pattern's end is
        // matched literally.
        const bool escaped = escapes && p + 1 < pattern.size() && pattern[p] == escape;
        if (!escaped && p < pattern.size() && pattern[p] == u'%') {
            starP = p++;
            starT = t;
        } else if (escaped && same(pattern[p + 1], text[t])) {
            p += 2;
            ++t;
        } else if (!escaped && p < pattern.size() &&
                   ((underscoreAny && pattern[p] == u'_') || same(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // A pattern's trailing %s match an empty rest, so "abc" matches "abc%%". An empty pattern
    // matches only empty text.
    while (p < pattern.size() && pattern[p] == u'%')
        ++p;
    return p == pattern.size();
}

} // namespace tv::db
