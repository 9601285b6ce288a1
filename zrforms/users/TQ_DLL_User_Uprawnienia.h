#pragma once

#include "PermissionForm.h"
#include "UserAdminSettings.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tv::zrforms {

class PersonnelStore;

// The permission editor of one user: 30 ticks, up to four level lists and
// the alternative login password (a badge code), stored hashed like the
// login password. The editor never shows a stored alternative password;
// an empty field keeps it.
class TQ_DLL_User_Uprawnienia final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;

    TQ_DLL_User_Uprawnienia(PersonnelStore& store, const UserAdminSettings& settings, int userId,
                            const QString& heading, QWidget* parent = nullptr);

    PermissionForm form() const;
    QString encoded() const;

    void tickAll(bool on);
    void copyToClipboard();
    void pasteFromClipboard();
    void showInfo();
    void confirm();

    // The process-wide permission clipboard (ticks of rows 1..count).
    static std::array<bool, PermissionForm::kRows>& clipboard();

private:
    void load();

    PersonnelStore& m_store;
    const UserAdminSettings& m_settings;
    int m_userId;
    std::array<int, PermissionForm::kLists> m_choiceCounts{};
    QListWidget* m_list = nullptr;
    std::array<QComboBox*, PermissionForm::kLists> m_levels{};
    QLineEdit* m_pass2 = nullptr;
};

} // namespace tv::zrforms
