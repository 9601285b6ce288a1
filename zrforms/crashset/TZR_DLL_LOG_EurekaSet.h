#pragma once

#include "config/CrashSettings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tv::ini {
class IniFile;
}
namespace tv::users {
class SecretBox;
}

namespace tv::zrforms {

// Crash-report settings: where reports are written and how they are mailed.
// Saving asks first; the result tag is 10 after a save.
class TZR_DLL_LOG_EurekaSet final : public QDialog
{
    Q_OBJECT

public:
    TZR_DLL_LOG_EurekaSet(ini::IniFile& settings, const users::SecretBox& box, QWidget* parent = nullptr);

    config::CrashSettings shown() const;

private:
    void fill(const config::CrashSettings& settings);
    void save();

    ini::IniFile& m_settings;
    const users::SecretBox& m_box;
    QComboBox* m_place = nullptr;
    QLineEdit* m_folder = nullptr;
    QComboBox* m_mailMode = nullptr;
    QLineEdit* m_mail = nullptr;
    QLineEdit* m_senderMail = nullptr;
    QLineEdit* m_host = nullptr;
    QSpinBox* m_port = nullptr;
    QLineEdit* m_login = nullptr;
    QLineEdit* m_password = nullptr;
};

} // namespace tv::zrforms
