#pragma once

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

    static QString notAllowedText();

private:
    TVostekPlus& m_services;
    QWidget* m_parent = nullptr;
    Message m_message;
};

} // namespace tv::app
