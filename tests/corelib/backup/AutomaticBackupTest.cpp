/*
 * Tests when the automatic backup is due and how old sets are pruned, using a temporary backup
 * folder and a station INI file in a separate folder. writeSet writes one file per database part
 * for a stamp, named by BackupSet::fileName with the automatic flag, and entries lists what the
 * folder holds. The due test applies changes to one settings object in order and checks isDue
 * after each change. The pruning test fills the folder with automatic sets, a manual set and
 * look-alike files, then checks which files survive.
 */
#include "backup/AutomaticBackup.h"

#include "TempDir.h"
#include "backup/BackupPlan.h"
#include "backup/BackupSet.h"
#include "ini/IniFile.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::backup::AutomaticBackup;
using tv::backup::BackupSet;
using tv::backup::BackupSettings;

namespace {

// The three database parts that each complete set has a file for.
const QStringList kParts = {u"tvk5"_s, u"fotobase"_s, u"bazaplikow"_s};

class AutomaticBackupTest : public ::testing::Test
{
protected:
    void SetUp() override { m_station.setFileName(m_settingsDir.filePath(u"station.ini"_s)); }

    void writeSet(const QDateTime& stamp, bool automatic)
    {
        for (const QString& part : kParts)
            m_folder.writeFile(BackupSet::fileName(stamp, automatic, part), "kopia");
    }

    QStringList entries() const
    {
        // Includes hidden files, so none escape the final count.
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    tv::test::TempDir m_folder;
    tv::test::TempDir m_settingsDir;
    tv::ini::IniFile m_station;
};

TEST_F(AutomaticBackupTest, SettingsAreOffByDefaultAndKeepFourteen)
{
    const BackupSettings settings(m_station);
    EXPECT_FALSE(settings.automatic());
    EXPECT_EQ(settings.keep(), 14);
    EXPECT_EQ(settings.folder(), QString());
    EXPECT_FALSE(AutomaticBackup(settings).isDue(QDateTime::currentDateTime()));
}

TEST_F(AutomaticBackupTest, DueOncePerDayWhenSwitchedOnWithAFolder)
{
    BackupSettings settings(m_station);
    const QDateTime morning(QDate(2026, 4, 2), QTime(7, 30));
    const AutomaticBackup automatic(settings);
    struct Step
    {
        std::function<void()> change;
        bool due;
        const char* why;
    };
    // Each step builds on the ones before it: automatic backup is on but becomes due only once an
    // existing folder is set. Yesterday's automatic set or today's manual set leave it due, and
    // only an automatic set from earlier today stops it.
    const Step steps[] = {
        {[&] { settings.setAutomatic(true); }, false, "no folder"},
        {[&] { settings.setFolder(m_folder.path() + u"brak/"_s); }, false, "a folder that does not exist"},
        {[&] { settings.setFolder(m_folder.path()); }, true, "on, with a folder"},
        {[&] { writeSet(morning.addDays(-1), true); }, true, "yesterday's set only"},
        {[&] { writeSet(morning.addSecs(-3600), false); }, true, "an administrator's set of today"},
        {[&] { writeSet(morning.addSecs(-60), true); }, false, "today's automatic set"},
        {[&] { settings.setAutomatic(false); }, false, "switched off"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        step.change();
        // morning is 07:30, so the sets stamped 06:30 and 07:29 both count as today's.
        EXPECT_EQ(automatic.isDue(morning), step.due);
    }
}

TEST_F(AutomaticBackupTest, PruningKeepsTheNewestOwnSetsAndNothingElseIsTouched)
{
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0));
    // Seventeen daily automatic sets, days 0 to 16, plus one manual set thirty days before the
    // first.
    for (int day = 0; day < 17; ++day)
        writeSet(first.addDays(day), true);
    writeSet(first.addDays(-30), false); // the administrator's own
    // Names close to an automatic set's but not one: an unrelated file, extra suffixes after .fbk,
    // a prefix before the name, and month 13 with day 45; none of them may be removed.
    const QStringList foreign = {
        m_folder.writeFile(u"notatki.txt"_s, "x"),
        m_folder.writeFile(u"tervana-auto_2025-01-01_08-00-00_tvk5.fbk.czesc"_s, "x"),
        m_folder.writeFile(u"tervana-auto_2025-01-01_08-00-00_tvk5.fbk.bak"_s, "x"),
        m_folder.writeFile(u"kopia-tervana-auto_2025-01-01_08-00-00_tvk5.fbk"_s, "x"),
        m_folder.writeFile(u"tervana-auto_2025-13-45_08-00-00_tvk5.fbk"_s, "x"),
    };

    const QStringList removed = AutomaticBackup::prune(m_folder.path(), 14);
    // Keeping 14 of 17 removes the three oldest automatic sets at three files each, which is 9
    // files.
    EXPECT_EQ(removed.size(), 3 * 3);
    QList<QDate> autoDays;
    int manual = 0;
    for (const BackupSet& set : BackupSet::list(m_folder.path())) {
        EXPECT_TRUE(set.hasAll(kParts));
        if (set.automatic)
            autoDays.append(set.stamp.date());
        else
            ++manual;
    }
    // The list runs newest first, from day 16 down to day 3.
    ASSERT_EQ(autoDays.size(), 14);
    EXPECT_EQ(autoDays.first(), first.addDays(16).date());
    EXPECT_EQ(autoDays.last(), first.addDays(3).date());
    EXPECT_EQ(manual, 1);
    for (const QString& file : foreign)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    // 14 kept sets of 3 files, the manual set's 3 files and the 5 look-alikes.
    EXPECT_EQ(entries().size(), 14 * 3 + 3 + foreign.size());

    // Nothing more goes while there are no more than to keep.
    EXPECT_EQ(AutomaticBackup::prune(m_folder.path(), 14), QStringList());
}

} // namespace
