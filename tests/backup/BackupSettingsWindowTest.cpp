/*
 * Tests the backup settings window, which edits a BackupSettings object backed by a station INI
 * file in a temporary folder. runWindow opens the window modally and waits for a zero-delay timer,
 * which fires once the modal loop is running. The timer then performs the test's steps, optionally
 * saves a screenshot and presses OK. Any message the window reports is collected in m_told. One
 * test checks that the chosen folder, the automatic flag and the number of sets to keep are saved
 * and then shown again. The other checks that automatic backup is refused for an empty or a
 * missing folder.
 */
#include "backup/BackupSettingsWindow.h"

#include "TempDir.h"
#include "backup/BackupPlan.h"
#include "ini/IniFile.h"
#include "ui/FakeFolderPicker.h"

#include <QCheckBox>
#include <QLineEdit>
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
    void SetUp() override { m_station.setFileName(m_dir.filePath(u"station.ini"_s)); }

    // Runs the window modally with the given steps done inside it; true when it was accepted.
    bool runWindow(BackupSettings& settings, const std::function<void(BackupSettingsWindow&)>& steps)
    {
        BackupSettingsWindow window(settings);
        window.setMessage([this](const QString& text) { m_told.append(text); });
        // The timer fires inside exec()'s event loop, so the steps act on the shown window; called
        // before exec, the steps would run on a window that is not yet open, and exec would then
        // block.
        QTimer::singleShot(0, &window, [&] {
            steps(window);
            const QString shots = qEnvironmentVariable("TERVANA_SCREENSHOTS");
            // A screenshot is saved only when the TERVANA_SCREENSHOTS variable names a folder.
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
    tv::ui::FakeFolderPicker m_picker;
    QStringList m_told;
};

TEST_F(BackupSettingsWindowTest, ChosenFolderAutomaticBackupAndKeptSetsAreSaved)
{
    BackupSettings settings(m_station);
    // The fake picker answers with the temporary folder, so clicking ButtonChoose fills the folder
    // without a real dialog; the title check below shows that the window asked the picker.
    m_picker.setAnswer(m_dir.path());
    const bool accepted = runWindow(settings, [](BackupSettingsWindow& w) {
        EXPECT_FALSE(w.automaticBox()->isChecked());
        // Defaults before any change: automatic backup off and 14 sets kept.
        EXPECT_EQ(w.keepBox()->value(), 14);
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
    // An empty folder and a path that does not exist are both refused: OK leaves the window open,
    // runWindow rejects it, and the message is reported once per case, hence two copies.
    for (const QString& folder : QStringList{QString(), m_dir.path() + u"brak"_s}) {
        const bool accepted = runWindow(settings, [&](BackupSettingsWindow& w) {
            w.folderEdit()->setText(folder);
            w.automaticBox()->setChecked(true);
        });
        EXPECT_FALSE(accepted);
    }
    EXPECT_EQ(m_told, QStringList(2, u"Automatyczna kopia potrzebuje istniejącego folderu kopii."_s));
    EXPECT_FALSE(settings.automatic());
    // A refused OK writes nothing, so the station file is never created.
    EXPECT_FALSE(m_station.exists());
}

} // namespace
