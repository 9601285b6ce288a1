#pragma once

#include "backup/DatabaseBackup.h"

#include <QString>
#include <functional>

class QWidget;

namespace tv {
class TVostekPlus;
}

namespace tv::app {

// "Kopia zapasowa baz danych" of the administration menu: administrators
// only (checked here, not only by the menu), the folder asked for and
// remembered in the station settings, the backup shown in its progress
// window and its outcome told and logged.
class BackupCommand final
{
public:
    using Message = std::function<void(const QString& text)>;

    static constexpr int kLogKind = 4; // "Operacje na plikach"

    BackupCommand(TVostekPlus& services, QWidget* parent);

    // How the outcome is told; the dialog library's message box unless set.
    void setMessage(Message message) { m_message = std::move(message); }

    void run();
    // "Ustawienia kopii zapasowych": the folder and the automatic backup.
    void editSettings();

    static QString notAllowedText();

    // The backup of the program's databases into folder, shown in its progress
    // window over parent, logged under the logged-in user.
    static backup::DatabaseBackup::Result runInWindow(TVostekPlus& services, QWidget* parent,
                                                      const QString& folder, const QDateTime& stamp,
                                                      bool automatic);

private:
    TVostekPlus& m_services;
    QWidget* m_parent = nullptr;
    Message m_message;
};

} // namespace tv::app
