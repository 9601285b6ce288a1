/*
 * Tests the library's exported C entry points MyVer and DllSetPath, and ZrFrame's settings file.
 * That file stays closed until setPath() gives a folder and a host name. It is named folder + host
 * + "Sets.ini", and it is the same file TZRConfig opens as its station file, so either side reads
 * what the other wrote.
 */
#include "frame/ZrFrame.h"

#include "TempDir.h"
#include "config/TZRConfig.h"
#include "text/Win1250.h"
#include "zrforms.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::zrforms::ZrFrame;

TEST(ZrFormsExports, MyVerIsTwo)
{
    EXPECT_EQ(MyVer(), 2);
}

TEST(ZrFormsExports, DllSetPathTakesWindows1250AndNull)
{
    tv::test::TempDir dir;
    // The folder name contains non-ASCII letters and is handed over as Windows-1250 bytes, as a
    // host would send it.
    const QByteArray folder = tv::text::toWin1250(dir.path() + u"Łódź/"_s).value();
    DllSetPath(0, folder.constData());
    DllSetPath(0, nullptr); // a null text is empty text, never a crash
    // The library still answers after both calls.
    EXPECT_EQ(MyVer(), 2);
}

TEST(ZrFrame, SettingsFileIsNotOpenBeforeSetPath)
{
    ZrFrame frame;
    EXPECT_FALSE(frame.settingsOpen());
    EXPECT_TRUE(frame.zri().folder().isEmpty());
}

TEST(ZrFrame, SettingsFileIsTheHostsStationFile)
{
    ZrFrame frame;
    // The arguments are the application window number, the settings folder and the host program's
    // name.
    frame.setPath(7, u"/data/quorixsoft/tvk51s/"_s, u"tervana"_s);
    EXPECT_TRUE(frame.settingsOpen());
    EXPECT_EQ(frame.zri().folder(), u"/data/quorixsoft/tvk51s/"_s);
    EXPECT_EQ(frame.zri().appWindow(), 7);
    EXPECT_EQ(frame.settings().fileName(), u"/data/quorixsoft/tvk51s/tervanaSets.ini"_s);

    // Named after the running program when the host is not named.
    frame.setPath(0, u"/x"_s);
    // A folder given without a trailing slash gets one added.
    EXPECT_EQ(frame.settings().fileName(),
              u"/x/"_s + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                  u"Sets.ini"_s);
}

TEST(ZrFrame, SharesTheStationFileWithTheProgram)
{
    tv::test::TempDir dir;
    // TMPDIR points into the temporary folder while the config prepares its folders, and the old
    // value is restored at the end.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    tv::config::TZRConfig config;
    config.ProgramFile = dir.filePath(u"tervana"_s);
    config.ServerMode = true;
    config.Prepare(); // empty SubFolder: the program's own folder

    ZrFrame frame;
    frame.setPath(0, config.UserFolder, config.ExeBaseName);
    EXPECT_EQ(frame.settings().fileName(), config.StationIni.fileName());
    // Keys written through one object are read back through the other with different letter case,
    // so sections and keys match case-insensitively.
    ASSERT_TRUE(frame.settings().writeBool(u"EurekaSets"_s, u"on"_s, true));
    ASSERT_TRUE(config.StationIni.writeString(u"set"_s, u"g1"_s, u"A"_s));
    EXPECT_TRUE(config.StationIni.readBool(u"eurekasets"_s, u"ON"_s));
    EXPECT_EQ(frame.settings().readString(u"SET"_s, u"G1"_s), u"A"_s);
    qputenv("TMPDIR", oldTmp);
}
