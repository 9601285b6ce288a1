/*
 * Tests MysysUtil helpers: duration and moment formatting, Polish month and day names, file sizes
 * and program folders, thousands grouping and event pumping. Moments are passed as DayCount day
 * numbers. FixedClock installs a FakeClock at 2024-03-06 16:08:10, so anything that measures time
 * up to now gives fixed results. Only tests written with TEST_F on it get that clock.
 */
#include "util/MysysUtil.h"

#include "FakeClock.h"
#include "util/DayCount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::util::DayCount;
using tv::util::MysysUtil;

namespace {

// m_clock is built from m_now, so m_now must stay declared first; members are initialised in
// declaration order.
class FixedClock : public ::testing::Test
{
protected:
    const QDateTime m_now{QDate(2024, 3, 6), QTime(16, 8, 10)};
    tv::test::FakeClock m_clock{m_now};
};

TEST(MysysUtilDuration, FormatDurationTable)
{
    // Negative seconds clamp to 00:00:00, exactly 86400 stays as 24:00:00, and only more than one
    // day gets the "nD" prefix, e.g. 2*86400+3*3600+4*60+5 gives 2D 03:04:05.
    const std::pair<qint64, QString> cases[] = {
        {-5, u"00:00:00"_s},        {0, u"00:00:00"_s},
        {1, u"00:00:01"_s},         {59, u"00:00:59"_s},
        {61, u"00:01:01"_s},        {3661, u"01:01:01"_s},
        {86399, u"23:59:59"_s},     {86400, u"24:00:00"_s},
        {86401, u"1D 00:00:01"_s},  {2 * 86400 + 3 * 3600 + 4 * 60 + 5, u"2D 03:04:05"_s},
        {172800, u"2D 00:00:00"_s},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MysysUtil::FormatDuration(seconds), text) << seconds;
}

TEST(MysysUtilDuration, FormatHmsCapsHoursAt999)
{
    // Hours stop at 999 while minutes and seconds still come from the remainder: 3600000+61
    // seconds is 1000 h 1 min 1 s, shown as 999:01:01.
    EXPECT_EQ(MysysUtil::FormatHms(3600000), u"999:00:00"_s);
    EXPECT_EQ(MysysUtil::FormatHms(999 * 3600 + 59 * 60 + 59), u"999:59:59"_s);
    EXPECT_EQ(MysysUtil::FormatHms(3600000 + 61), u"999:01:01"_s);
    EXPECT_EQ(MysysUtil::FormatHms(100 * 3600 + 5), u"100:00:05"_s);
    EXPECT_EQ(MysysUtil::FormatHms(0), u"00:00:00"_s);
}

TEST_F(FixedClock, SecondsSinceUsesTheOriginalSecondLength)
{
    EXPECT_EQ(MysysUtil::SecondsSince(DayCount::fromDateTime(m_now)), 0);
    EXPECT_EQ(MysysUtil::SecondsSince(DayCount::fromDateTime(m_now.addSecs(-86400))), 86400);
    // A moment after the fake now gives a negative count rather than zero.
    EXPECT_EQ(MysysUtil::SecondsSince(DayCount::fromDateTime(m_now.addSecs(90))), -90);
    // 100 days: the slightly long second loses four of them.
    EXPECT_EQ(MysysUtil::SecondsSince(DayCount::fromDateTime(m_now.addDays(-100))), 8639996);
}

TEST_F(FixedClock, FormatMomentEveryStyle)
{
    // This moment is 1 day, 2 h, 1 min and 1 s before the fake now (16:08:10 on the 6th), which is
    // the bracketed duration expected in styles 9 and 10.
    const double moment = DayCount::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QString expected[] = {
        u"2024-03-05  14:07:09"_s,
        u"05-03/14:07"_s,
        u"05-03 14:07"_s,
        u"05-03_14:07"_s,
        u"2024-03-05(Wt) 14:07:09"_s,
        u"05-03 [Wtorek] 14:07"_s,
        u"Marzec  2024"_s,
        u"2024-03-05(Wt)"_s,
        u"05-03(Wt) 14:07:09"_s,
        u"05-03(Wt) 14:07:09  [ 1D 02:01:01 ]"_s,
        u"2024-03-05(Wt) 14:07:09  [ 1D 02:01:01 ]"_s,
    };
    // The array index is the style number; outside 0 to 10, as the next two checks show, the
    // result is an empty string.
    for (int style = 0; style <= 10; ++style)
        EXPECT_EQ(MysysUtil::FormatMoment(style, moment), expected[style]) << "style " << style;
    EXPECT_EQ(MysysUtil::FormatMoment(11, moment), QString());
    EXPECT_EQ(MysysUtil::FormatMoment(-1, moment), QString());
}

TEST_F(FixedClock, FutureMomentShowsZeroDuration)
{
    const double future = DayCount::fromDateTime(m_now.addSecs(3600));
    // A moment an hour ahead of the fake now shows a zero duration rather than a negative one.
    EXPECT_EQ(MysysUtil::FormatMoment(9, future), u"06-03(Śr) 17:08:10  [ 00:00:00 ]"_s);
    EXPECT_EQ(MysysUtil::FormatMoment(10, future), u"2024-03-06(Śr) 17:08:10  [ 00:00:00 ]"_s);
}

TEST(MysysUtilNames, MonthsAndDays)
{
    const char16_t* months[] = {u"Styczeń",  u"Luty",        u"Marzec",   u"Kwiecień",
                                u"Maj",      u"Czerwiec",    u"Lipiec",   u"Sierpień",
                                u"Wrzesień", u"Październik", u"Listopad", u"Grudzień"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MysysUtil::MonthName(m), QString::fromUtf16(months[m - 1]));
    // An out-of-range month returns the fallback text given as the second argument.
    EXPECT_EQ(MysysUtil::MonthName(0, u"bez zmian"_s), u"bez zmian"_s);
    EXPECT_EQ(MysysUtil::MonthName(13, u"x"_s), u"x"_s);

    // 2024-03-03 is a Sunday: day 1.
    const char16_t* names[] = {u"Niedziela", u"Poniedziałek", u"Wtorek", u"Środa",
                               u"Czwartek",  u"Piątek",       u"Sobota"};
    const char16_t* shorts[] = {u"Nd", u"Pn", u"Wt", u"Śr", u"Cz", u"Pt", u"So"};
    for (int d = 0; d < 7; ++d) {
        // DayNumber counts Sunday as 1 through Saturday as 7; numbers outside that range give
        // empty names, as checked below.
        const int number = MysysUtil::DayNumber(QDate(2024, 3, 3).addDays(d));
        EXPECT_EQ(number, d + 1);
        EXPECT_EQ(MysysUtil::DayName(number), QString::fromUtf16(names[d]));
        EXPECT_EQ(MysysUtil::DayShort(number), QString::fromUtf16(shorts[d]));
    }
    EXPECT_EQ(MysysUtil::DayName(8), QString());
    EXPECT_EQ(MysysUtil::DayShort(0), QString());
}

TEST(MysysUtilFiles, FileSizeOfAndFolders)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(u"plik.bin"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(12345, 'x'));
    file.close();
    EXPECT_EQ(MysysUtil::FileSizeOf(path), 12345);
    // A missing file reports size 0, and so does an unreadable one below.
    EXPECT_EQ(MysysUtil::FileSizeOf(dir.filePath(u"brak.bin"_s)), 0);

    // Clearing every permission makes the file unreadable, but root bypasses permissions, so the
    // zero-size check is skipped when running as root.
    ASSERT_TRUE(file.setPermissions(QFileDevice::Permissions()));
    if (::geteuid() != 0) {
        EXPECT_EQ(MysysUtil::FileSizeOf(path), 0);
    }

    EXPECT_TRUE(MysysUtil::ProgramFolder().endsWith(u'/'));
    EXPECT_EQ(MysysUtil::ProgramSubFolder(u"skrypty"_s), MysysUtil::ProgramFolder() + u"skrypty/"_s);
    // An unknown folder number gives an empty string.
    EXPECT_EQ(MysysUtil::SpecialFolder(12345), QString());
}

TEST(MysysUtilFiles, CommonDataFolderFollowsTheDataDirSetting)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray old = qgetenv("TERVANA_DATA_DIR");
    qputenv("TERVANA_DATA_DIR", QFile::encodeName(dir.path()));
    // The folder from TERVANA_DATA_DIR comes back with a trailing slash added.
    EXPECT_EQ(MysysUtil::CommonDataFolder(), dir.path() + u'/');
    qputenv("TERVANA_DATA_DIR", old);
}

TEST(MysysUtilNumbers, FormatThousands)
{
    EXPECT_EQ(MysysUtil::FormatThousands(0), u"0"_s);
    // Groups are separated by a no-break space (U+00A0), and a fraction is rounded away: 1234.5
    // becomes "1 235".
    EXPECT_EQ(MysysUtil::FormatThousands(19999999), u"19\u00a0999\u00a0999"_s);
    EXPECT_EQ(MysysUtil::FormatThousands(1234.5), u"1\u00a0235"_s);
}

} // namespace

namespace {

TEST(MysysUtilEvents, WaitStepsHandlesPendingEvents)
{
    QObject context;
    int runs = 0;
    // A zero-delay timer fires only when events are processed: WaitSteps(0) processes none, and
    // WaitSteps(1) lets it run once.
    QTimer::singleShot(0, &context, [&] { ++runs; });
    MysysUtil::WaitSteps(0);
    EXPECT_EQ(runs, 0);
    MysysUtil::WaitSteps(1);
    EXPECT_EQ(runs, 1);
}

} // namespace
