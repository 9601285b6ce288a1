#pragma once

#include "PersonRow.h"

#include <QString>
#include <optional>
#include <vector>

namespace tv::db {
class FbQuery;
} // namespace tv::db

namespace tv::zrforms {

// The personnel table behind the administration window: reading, sorting,
// saving and the password rules. Every statement runs on the given query
// after the fresh start; a refused save is rolled back and thrown
// (db::FbError) so that the window can show it.
class PersonnelStore final
{
public:
    enum class Sort
    {
        Surname,
        DepartmentSurname,
        FunctionSurname,
        Id,
    };

    explicit PersonnelStore(db::FbQuery& query);

    // All users (blocked ones only when asked), in the department when not empty.
    std::vector<PersonRow> load(bool showBlocked, const QString& department);
    // Active users by surname, for the compact list.
    std::vector<PersonRow> loadActive();
    static void sort(std::vector<PersonRow>& rows, Sort order);

    // The new row's id.
    int insert(const PersonRow& row);
    void update(const PersonRow& row);
    void remove(int id);

    // The stored form of a password (the login's hash); throws util::AppError
    // when it cannot be made.
    QString hash(const QString& password);
    // Whether a password is somebody's login or alternative password
    // already, the editing user's own included.
    bool passwordTaken(const QString& password);

    // The user's permission string and stored alternative password.
    QString permissionString(int userId);
    QString alternativePassword(int userId);
    // Writes the permission string; the alternative password (stored form)
    // only when given.
    void savePermissions(int userId, const QString& permissions, const std::optional<QString>& pass2);

private:
    void bindRow(const PersonRow& row);
    QString rightsColumn(int userId, const QString& column);
    db::FbQuery& m_query;
};

} // namespace tv::zrforms
