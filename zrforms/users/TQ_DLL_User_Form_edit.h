#pragma once

#include "PersonnelStore.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tv::look {
class XiButton;
} // namespace tv::look

namespace tv::zrforms {

class DepartmentChooser;

// The user editor. The password row only ever holds the stored form: a new
// password is hashed at once and checked against every stored one. OK
// hands the row to the save function; a save the database refuses is
// shown and the editor keeps what was typed.
class TQ_DLL_User_Form_edit final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    static constexpr int kMaskLength = 8;
    using Save = std::function<void(const PersonRow&)>;

    TQ_DLL_User_Form_edit(PersonnelStore& store, const QString& caption, const PersonRow& initial,
                          DepartmentChooser* chooser, int departmentType, Save save,
                          QWidget* parent = nullptr);

    PersonRow row() const;

    // "..." of the password row.
    void newPassword();
    void chooseDepartment();
    void confirm();

    static QString hashOnlyText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPassword();

    PersonnelStore& m_store;
    DepartmentChooser* m_chooser;
    int m_departmentType;
    Save m_save;
    PersonRow m_row;
    QLineEdit* m_surname = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_function = nullptr;
    QLineEdit* m_department = nullptr;
    QCheckBox* m_blocked = nullptr;
    QPlainTextEdit* m_contacts = nullptr;
    QPlainTextEdit* m_remarks = nullptr;
    QLabel* m_passMask = nullptr;
    QLabel* m_passImage = nullptr;
};

} // namespace tv::zrforms
