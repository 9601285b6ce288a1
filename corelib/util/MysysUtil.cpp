/*
 * Formats moments, durations, month and weekday names, fits pictures into images, waits while
 * processing events, and maps folder numbers to Qt standard locations. Moments arrive as day
 * counts and are converted with DayCount; elapsed time is measured against Clock, so tests that
 * install a clock get exact texts.
 */
#include "util/MysysUtil.h"

#include "util/Clock.h"
#include "util/DayCount.h"
#include "util/NumberFormat.h"
#include "util/Rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QThread>
#include <array>

using namespace Qt::StringLiterals;

namespace tv::util {

namespace {

// Length of one second in days as the original computed it (slightly more
// than 1/86400, which long spans show).
constexpr double SecondInDays = 1.1574079E-5;

QString twoDigits(qint64 n)
{
    return NumberFormat::format(static_cast<double>(n), u"00");
}

QString dayMonth(const QDateTime& m)
{
    return twoDigits(m.date().day()) % u'-' % twoDigits(m.date().month());
}

QString hourMinute(const QDateTime& m)
{
    return twoDigits(m.time().hour()) % u':' % twoDigits(m.time().minute());
}

QString shortDate(const QDateTime& m)
{
    return m.date().toString(u"yyyy-MM-dd"_s);
}

QString shortTime(const QDateTime& m)
{
    return m.time().toString(u"HH:mm:ss"_s);
}

// Appends the time elapsed since moment, for example "  [ 1D 02:03:04 ]".
QString withElapsed(const QString& head, double moment)
{
    return head % u"  [ "_s % MysysUtil::FormatDuration(MysysUtil::SecondsSince(moment)) % u" ]"_s;
}

} // namespace

qint64 MysysUtil::SecondsSince(double moment)
{
    // The day-count difference is divided by the constant length of one second and rounded; a
    // moment in the future gives a negative count, which FormatDuration shows as "00:00:00".
    return roundHalfEvenToInt((Clock::nowDays() - moment) / SecondInDays);
}

QString MysysUtil::FormatHms(qint64 seconds)
{
    // For 3725 seconds: h = 1, m = 2, s = 5, so "01:02:05"; hours are capped at 999 only after
    // minutes and seconds have been taken from the true hours.
    qint64 h = seconds / 3600;
    const qint64 m = (seconds - h * 3600) / 60;
    const qint64 s = seconds - h * 3600 - m * 60;
    if (h > 999)
        h = 999;
    return twoDigits(h) % u':' % twoDigits(m) % u':' % twoDigits(s);
}

QString MysysUtil::FormatDuration(qint64 seconds)
{
    if (seconds <= 0)
        return u"00:00:00"_s;
    // More than one full day splits off the days: 90061 gives "1D 01:01:01", while exactly 86400
    // stays "24:00:00".
    if (seconds > 86400)
        return QString::number(seconds / 86400) % u"D "_s % FormatHms(seconds % 86400);
    return FormatHms(seconds);
}

QString MysysUtil::FormatMoment(int style, double moment)
{
    const QDateTime m = DayCount::toDateTime(moment);
    // The weekday number is taken from the converted local date, so the names match the date
    // shown.
    const int day = DayNumber(m.date());
    switch (style) {
    case 0:
        // For example "2024-03-05  14:07:09", with two spaces between the date and the time.
        return shortDate(m) % u"  "_s % shortTime(m);
    case 1:
        // Styles 1 to 3 differ only in the separator: "05-03/14:07", "05-03 14:07" and
        // "05-03_14:07".
        return dayMonth(m) % u'/' % hourMinute(m);
    case 2:
        return dayMonth(m) % u' ' % hourMinute(m);
    case 3:
        return dayMonth(m) % u'_' % hourMinute(m);
    case 4:
        return shortDate(m) % u'(' % DayShort(day) % u") "_s % shortTime(m);
    case 5:
        return dayMonth(m) % u" ["_s % DayName(day) % u"] "_s % hourMinute(m);
    case 6:
        return MonthName(m.date().month()) % u"  "_s % QString::number(m.date().year());
    case 7:
        return shortDate(m) % u'(' % DayShort(day) % u')';
    case 8:
        return dayMonth(m) % u'(' % DayShort(day) % u") "_s % shortTime(m);
    case 9:
        return withElapsed(dayMonth(m) % u'(' % DayShort(day) % u") "_s % shortTime(m), moment);
    case 10:
        return withElapsed(shortDate(m) % u'(' % DayShort(day) % u") "_s % shortTime(m), moment);
    // Any style outside 0 to 10 gives an empty text.
    default:
        return {};
    }
}

QString MysysUtil::MonthName(int month, const QString& unchanged)
{
    static const std::array<QString, 12> names = {
        u"Styczeń"_s, u"Luty"_s,     u"Marzec"_s,   u"Kwiecień"_s,    u"Maj"_s,      u"Czerwiec"_s,
        u"Lipiec"_s,  u"Sierpień"_s, u"Wrzesień"_s, u"Październik"_s, u"Listopad"_s, u"Grudzień"_s};
    // A month outside 1 to 12 returns the caller's unchanged text instead of a name.
    return month >= 1 && month <= 12 ? names[month - 1] : unchanged;
}

QString MysysUtil::DayName(int day)
{
    static const std::array<QString, 7> names = {u"Niedziela"_s, u"Poniedziałek"_s, u"Wtorek"_s, u"Środa"_s,
                                                 u"Czwartek"_s,  u"Piątek"_s,       u"Sobota"_s};
    // The numbering is DayNumber's: 1 is Sunday through 7 Saturday, and anything else is empty.
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}

QString MysysUtil::DayShort(int day)
{
    static const std::array<QString, 7> names = {u"Nd"_s, u"Pn"_s, u"Wt"_s, u"Śr"_s,
                                                 u"Cz"_s, u"Pt"_s, u"So"_s};
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}

int MysysUtil::DayNumber(const QDate& date)
{
    // Qt numbers Monday 1 to Sunday 7; % 7 + 1 turns Sunday into 1, Monday into 2 and Saturday
    // into 7, and an invalid date gives 0.
    return date.isValid() ? date.dayOfWeek() % 7 + 1 : 0;
}

QSize MysysUtil::FittedSize(QSize picture, QSize box)
{
    // 64-bit values keep the products below from overflowing int.
    qint64 w = picture.width();
    qint64 h = picture.height();
    // Only shrinks, first to the width and then to the height, keeping the aspect ratio with
    // integer division: 400x200 in a 100x100 box gives 100x50.
    if (w > box.width()) {
        h = h * box.width() / w;
        w = box.width();
    }
    if (h > box.height()) {
        w = w * box.height() / h;
        h = box.height();
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

void MysysUtil::FitImage(const QImage& picture, QImage& image, const QColor& colour)
{
    if (image.isNull())
        return;
    // Filled before the picture is checked, so a null picture leaves a plain background.
    image.fill(colour);
    if (picture.isNull())
        return;
    const QSize size = FittedSize(picture.size(), image.size());
    // Centres the fitted size: 100x50 in a 100x100 image starts at (0, 25).
    const QRect target(QPoint((image.width() - size.width()) / 2, (image.height() - size.height()) / 2),
                       size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}

void MysysUtil::WaitSteps(int count)
{
    // Each step sleeps 100 ms and then processes events; a count of zero or less returns at once.
    for (int i = 0; i < count; ++i) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
}

QString MysysUtil::SpecialFolder(int number)
{
    QString path;
    // A number that is not listed gives an empty path.
    switch (number) {
    case 0:  // desktop
    case 16: // desktop directory
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case 5: // personal documents
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case 13: // music
        path = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        break;
    case 14: // video
        path = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        break;
    case 26: // user application data
    case 28: // local application data
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 35: // machine-wide application data
        // For 35 the environment variable overrides the location; when it is empty, the same
        // generic data location as for 26 and 28 is used.
        path = qEnvironmentVariable("TERVANA_DATA_DIR");
        if (path.isEmpty())
            path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        break;
    case 39: // pictures
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    default:
        break;
    }
    // Trailing slashes are stripped, but a root "/" is kept.
    while (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    return path;
}

QString MysysUtil::CommonDataFolder()
{
    // Exactly one slash is appended, so callers can add a file name directly.
    return SpecialFolder(35) % u'/';
}

QString MysysUtil::ProgramFolder()
{
    return QCoreApplication::applicationDirPath() % u'/';
}

QString MysysUtil::ProgramSubFolder(const QString& name)
{
    return ProgramFolder() % name % u'/';
}

QString MysysUtil::FormatThousands(double number)
{
    return NumberFormat::format(number, u"#,###,##0");
}

qint64 MysysUtil::FileSizeOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reports 0, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

} // namespace tv::util
