#pragma once

#include "backup/BackupSet.h"
#include "backup/DatabaseBackup.h"

#include <QString>
#include <functional>
#include <optional>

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
    using Question = std::function<bool(const QString& question)>;
    // Picks one of the sets found in the folder; null when none was picked.
    using SetPicker = std::function<std::optional<backup::BackupSet>(const QList<backup::BackupSet>& sets)>;

    static constexpr int kLogKind = 4; // "Operacje na plikach"

    BackupCommand(TVostekPlus& services, QWidget* parent);

    // How the outcome is told; the dialog library's message box unless set.
    void setMessage(Message message) { m_message = std::move(message); }
    // The yes/no question before a restore; the dialog library's unless set.
    void setQuestion(Question question) { m_question = std::move(question); }
    // The list of sets to restore from; a window of its own unless set.
    void setSetPicker(SetPicker picker) { m_pickSet = std::move(picker); }

    void run();
    // "Ustawienia kopii zapasowych": the folder and the automatic backup.
    void editSettings();
    // "Przywróć z kopii zapasowej" (single station): a set picked from the
    // folder and confirmed replaces the databases, which are attached again.
    // True when they were replaced: the caller returns to the login window.
    bool restore();

    static QString restoreQuestion(const backup::BackupSet& set);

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
    Question m_question;
    SetPicker m_pickSet;
};

} // namespace tv::app
