#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QString>

namespace tv::util {

// Formatting and folder utilities of the generic helper (no widgets).
// Moments are day counts (day 0 = 1899-12-30); "now" comes from Clock.
class MysysUtil
{
public:
    // Whole seconds from the moment to now; negative for a future moment.
    static qint64 SecondsSince(double moment);
    // "hhh:mm:ss", hours capped at 999.
    static QString FormatHms(qint64 seconds);
    // "00:00:00" for none, "1D 00:00:01" beyond one day.
    static QString FormatDuration(qint64 seconds);
    // Styles 0 to 10; other styles give an empty text.
    static QString FormatMoment(int style, double moment);

    // Month 1..12; any other number gives back `unchanged`.
    static QString MonthName(int month, const QString& unchanged = QString());
    // Day 1 = Sunday .. 7 = Saturday; others give an empty text.
    static QString DayName(int day);
    static QString DayShort(int day);
    // Our QDate::dayOfWeek (Monday = 1) in the numbering above.
    static int DayNumber(const QDate& date);

    // The size a picture is drawn at inside box by FitImage: shrunk to the
    // box's width, then to its height, keeping its shape (whole pixels).
    static QSize FittedSize(QSize picture, QSize box);
    // Fills image with colour and draws picture centred in it, shrunk to fit
    // (never enlarged).
    static void FitImage(const QImage& picture, QImage& image, const QColor& colour);

    // count times: wait 100 ms, then handle pending events.
    static void WaitSteps(int count);

    // Folders end with "/". Numbers are the shell's special-folder numbers;
    // one that has no Linux counterpart gives an empty text.
    static QString SpecialFolder(int number);
    static QString CommonDataFolder();
    static QString ProgramFolder();
    static QString ProgramSubFolder(const QString& name);

    static QString FormatThousands(double number);
    // Size in bytes; 0 when the file cannot be opened.
    static qint64 FileSizeOf(const QString& path);
};

} // namespace tv::util
