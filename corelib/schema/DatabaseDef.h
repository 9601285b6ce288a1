#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace tv::schema {

enum class DatabaseKind
{
    Main,
    Photo,
    File
};

// One of the three databases of an installation.
struct DatabaseDef
{
    DatabaseKind kind = DatabaseKind::Main;
    QString fileName; // "tvk5.fdb", "fotobase.fdb", "bazaplikow.fdb"
    int dialect = 3;
    QString scriptResource; // Qt resource holding its creation script
};

const std::array<DatabaseDef, 3>& databaseDefs();
const DatabaseDef& databaseDef(DatabaseKind kind);

// The structure version the program expects in KVER row 555.
inline constexpr int kDatabaseVersion = 5;
inline constexpr int kVersionRowId = 555;

// Installation values kept in the main database (table USTAWIENIA).
// The password-hash salt is 16 random bytes written as 32 lower-case hex digits.
QString settingsTable();
QString settingsKeyColumn();
QString settingsValueColumn();
QString passwordSaltKey();

// The objects a creation script makes, read from the script itself.
struct SchemaObjects
{
    QStringList tables;
    QStringList generators;
    QStringList triggers;
    QStringList procedures;
    QStringList indexes;
};

QString schemaScript(DatabaseKind kind);
QStringList schemaStatements(DatabaseKind kind);
SchemaObjects schemaObjects(DatabaseKind kind);

} // namespace tv::schema
