#pragma once

#include "PersonnelStore.h"
#include "UserAdminSettings.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace tv::zrforms {

class DepartmentChooser;

// The user administration window: the personnel list with adding, editing,
// blocking, deleting, permissions and the user card; or, without its
// administration buttons, only picking a user.
class TQ_DLL_User_Form final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;

    TQ_DLL_User_Form(db::DbHandle mainDb, UserAdminSettings settings, DepartmentChooser* chooser,
                     QWidget* parent = nullptr);
    ~TQ_DLL_User_Form() override;

    // Re-reads the list and stands on the id (the first row when absent).
    void reload(int locateId);
    void resort();
    void addUser();
    void editUser();
    void deleteUser();
    void editPermissions();
    void printCard();
    void chooseDepartment();
    void clearDepartment();
    void pick();

    // The current row; nullptr when the list is empty.
    const PersonRow* current() const;
    const std::vector<PersonRow>& rows() const { return m_rows; }
    // The pick after OK (id 0 when none).
    const PersonRow& picked() const { return m_picked; }

    // A user's permissions, also right after adding.
    void openPermissions(const PersonRow& row);

private:
    void build();
    void fill(int locateId);
    void showCurrent();
    bool mayAdminister() const { return m_settings.showAdminButtons; }

    db::FbConnection m_connection;
    db::FbTransaction m_transaction{m_connection};
    db::FbQuery m_query{m_connection, m_transaction};
    PersonnelStore m_store{m_query};
    UserAdminSettings m_settings;
    DepartmentChooser* m_chooser;
    std::vector<PersonRow> m_rows;
    PersonRow m_picked;
    QCheckBox* m_showBlocked = nullptr;
    QComboBox* m_sort = nullptr;
    QLineEdit* m_department = nullptr;
    QTableWidget* m_grid = nullptr;
    QPlainTextEdit* m_contacts = nullptr;
    QPlainTextEdit* m_remarks = nullptr;
};

} // namespace tv::zrforms
