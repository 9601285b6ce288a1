/*
 * Tests the show-at-start setting, which is kept in an .ini file beside the tips file. The
 * settings path replaces the final extension of the tips path with .ini, or adds .ini if there is
 * none. The flag reads true when nothing is stored yet and is written as key b. shouldShow
 * combines an outside request with the stored flag.
 */
#include "logic/TipsSettings.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using tv::vdx::TipsSettings;
using namespace Qt::StringLiterals;

namespace {

TEST(TipsSettings, SettingsFileSitsBesideTheTipsFile)
{
    EXPECT_EQ(TipsSettings::settingsPath(u"/opt/tervana/porady.dat"_s), u"/opt/tervana/porady.ini"_s);
    EXPECT_EQ(TipsSettings::settingsPath(u"/opt/tervana/porady"_s), u"/opt/tervana/porady.ini"_s);
    // Only the last suffix of the file name is replaced; the dot in the folder name "a.b" and the
    // ".v2" part stay as they are.
    EXPECT_EQ(TipsSettings::settingsPath(u"/a.b/porady.v2.dat"_s), u"/a.b/porady.v2.ini"_s);
    EXPECT_EQ(TipsSettings::settingsPath(u"porady.dat"_s), u"porady.ini"_s);
}

TEST(TipsSettings, ShowsByDefaultAndRemembersTheBox)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tips = dir.filePath(u"porady.dat"_s);
    // No .ini exists yet in the fresh folder, so the default answer is true.
    EXPECT_TRUE(TipsSettings::showAtStart(tips));
    ASSERT_TRUE(TipsSettings::setShowAtStart(tips, false));
    EXPECT_FALSE(TipsSettings::showAtStart(tips));
    QFile ini(dir.filePath(u"porady.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The stored value is checked in the raw file: false is written as b=0.
    EXPECT_TRUE(ini.readAll().contains("b=0"));
    ini.close();
    ASSERT_TRUE(TipsSettings::setShowAtStart(tips, true));
    EXPECT_TRUE(TipsSettings::showAtStart(tips));
}

TEST(TipsSettings, AtStartTheSettingDecides)
{
    // When the first argument is true the result is the stored setting; when it is false the
    // result is true whatever the setting.
    EXPECT_TRUE(TipsSettings::shouldShow(true, true));
    EXPECT_FALSE(TipsSettings::shouldShow(true, false));
    EXPECT_TRUE(TipsSettings::shouldShow(false, false));
    EXPECT_TRUE(TipsSettings::shouldShow(false, true));
}

} // namespace
