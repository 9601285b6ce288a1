#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace tv::backup {
class BackupSettings;
}

namespace tv::app {

// "Ustawienia kopii zapasowych": the backup folder, the automatic backup at
// the first login of a day (off unless switched on) and how many of its sets
// are kept. Saved on OK; a refused save is told and the window stays.
class BackupSettingsWindow final : public QDialog
{
    Q_OBJECT

public:
    BackupSettingsWindow(backup::BackupSettings& settings, QWidget* parent = nullptr);

    void setMessage(std::function<void(const QString&)> message) { m_message = std::move(message); }

    QLineEdit* folderEdit() const { return m_folder; }
    QCheckBox* automaticBox() const { return m_automatic; }
    QSpinBox* keepBox() const { return m_keep; }

    void accept() override;

private:
    void chooseFolder();

    backup::BackupSettings& m_settings;
    QLineEdit* m_folder = nullptr;
    QCheckBox* m_automatic = nullptr;
    QSpinBox* m_keep = nullptr;
    std::function<void(const QString&)> m_message;
};

} // namespace tv::app
