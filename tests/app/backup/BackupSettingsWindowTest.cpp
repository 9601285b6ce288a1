/*
 * Tests the backup settings dialog and the backup set chooser through their widgets. Each modal
 * dialog is driven from a zero-delay timer that runs inside its exec loop.
 */
#include "backup/BackupSettingsWindow.h"

#include "FakeFolderPicker.h"
#include "TempDir.h"
#include "backup/BackupPlan.h"
#include "backup/BackupSetChoice.h"
#include "ini/IniFile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::BackupSettingsWindow;
using tv::backup::BackupSettings;

namespace {

class BackupSettingsWindowTest : public ::testing::Test
{
protected:
    // The station file lives in the temporary folder; the refusal test expects it never to be
    // created.
    void SetUp() override { m_station.setFileName(m_dir.filePath(u"station.ini"_s)); }

    // Runs the window modally with the given steps done inside it; true when it was accepted.
    bool runWindow(BackupSettings& settings, const std::function<void(BackupSettingsWindow&)>& steps)
    {
        BackupSettingsWindow window(settings);
        window.setMessage([this](const QString& text) { m_told.append(text); });
        // Runs the steps, presses OK, and rejects the window if OK refused to close it, so exec
        // always returns.
        QTimer::singleShot(0, &window, [&] {
            steps(window);
            const QString shots = qEnvironmentVariable("TERVANA_SCREENSHOTS");
            if (!shots.isEmpty())
                window.grab().save(shots + u"/backup-settings.png"_s);
            window.findChild<QPushButton*>(u"ButtonOk"_s)->click();
            // Still open after a refusal: close it as the user would.
            if (window.isVisible())
                window.reject();
        });
        return window.exec() == QDialog::Accepted;
    }

    tv::test::TempDir m_dir;
    tv::ini::IniFile m_station;
    tv::test::FakeFolderPicker m_picker;
    QStringList m_told;
};

TEST_F(BackupSettingsWindowTest, ChosenFolderAutomaticBackupAndKeptSetsAreSaved)
{
    BackupSettings settings(m_station);
    m_picker.setAnswer(m_dir.path());
    const bool accepted = runWindow(settings, [](BackupSettingsWindow& w) {
        EXPECT_FALSE(w.automaticBox()->isChecked());
        // The defaults: automatic backup off and 14 kept sets.
        EXPECT_EQ(w.keepBox()->value(), 14);
        // The choose button asks m_picker, which answers the temporary folder and records the
        // title it was given.
        w.findChild<QPushButton*>(u"ButtonChoose"_s)->click();
        w.automaticBox()->setChecked(true);
        w.keepBox()->setValue(5);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(m_told, QStringList());
    EXPECT_EQ(m_picker.title(), u"Folder kopii zapasowych"_s);
    EXPECT_EQ(settings.folder(), m_dir.path());
    EXPECT_TRUE(settings.automatic());
    EXPECT_EQ(settings.keep(), 5);
    // The window shows what is saved.
    runWindow(settings, [&](BackupSettingsWindow& w) {
        EXPECT_EQ(w.folderEdit()->text(), m_dir.path());
        EXPECT_TRUE(w.automaticBox()->isChecked());
        EXPECT_EQ(w.keepBox()->value(), 5);
    });
}

TEST_F(BackupSettingsWindowTest, TheAutomaticBackupIsRefusedWithoutAnExistingFolder)
{
    BackupSettings settings(m_station);
    // An empty folder and a folder that does not exist are each refused with the same message.
    for (const QString& folder : QStringList{QString(), m_dir.path() + u"brak"_s}) {
        const bool accepted = runWindow(settings, [&](BackupSettingsWindow& w) {
            w.folderEdit()->setText(folder);
            w.automaticBox()->setChecked(true);
        });
        EXPECT_FALSE(accepted);
    }
    EXPECT_EQ(m_told, QStringList(2, u"Automatyczna kopia potrzebuje istniejącego folderu kopii."_s));
    EXPECT_FALSE(settings.automatic());
    // Neither refusal wrote anything, so the station file was never created.
    EXPECT_FALSE(m_station.exists());
}

} // namespace

namespace {

TEST(BackupSetChoice, ListsTheSetsNewestFirstAndHandsBackThePickedOne)
{
    using tv::backup::BackupSet;
    const QList<BackupSet> sets = {
        {QDateTime(QDate(2026, 3, 2), QTime(7, 0, 5)), true, {}, {}},
        {QDateTime(QDate(2026, 3, 1), QTime(15, 30, 0)), false, {}, {}},
    };
    // Sets are listed newest first, and the first row is chosen before anything is clicked.
    tv::app::BackupSetChoice choice(sets);
    QStringList shown;
    for (int row = 0; row < choice.list()->count(); ++row)
        shown.append(choice.list()->item(row)->text());
    EXPECT_EQ(shown, (QStringList{u"02.03.2026 07:00:05 (kopia automatyczna)"_s,
                                  u"01.03.2026 15:30:00 (kopia administratora)"_s}));
    ASSERT_NE(choice.chosen(), nullptr);
    EXPECT_EQ(choice.chosen()->stamp, sets.at(0).stamp);
    // Choosing row 1 and pressing OK hands back the older set.
    choice.list()->setCurrentRow(1);
    QTimer::singleShot(0, &choice, [&] { choice.findChild<QPushButton*>(u"ButtonOk"_s)->click(); });
    EXPECT_EQ(choice.exec(), QDialog::Accepted);
    EXPECT_EQ(choice.chosen()->stamp, sets.at(1).stamp);
}

} // namespace
