/*
 * Describes the three databases of an installation and reads their creation scripts from Qt
 * resources. schemaScript loads a script as UTF-8, schemaStatements splits it into statements, and
 * schemaObjects picks from those the names of the tables, generators, triggers, procedures and
 * indexes the script creates.
 */
#include "DatabaseDef.h"

#include "SqlScript.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

// The resources live in a static library: make sure they are registered.
static void initSchemaResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this file-scope
    // helper.
    Q_INIT_RESOURCE(schema);
}

namespace tv::schema {

const std::array<DatabaseDef, 3>& databaseDefs()
{
    // The order must follow the DatabaseKind values, as databaseDef indexes this array by the
    // enum.
    static const std::array<DatabaseDef, 3> defs{{
        {DatabaseKind::Main, u"tvk5.fdb"_s, 3, u":/tervana/schema/main.sql"_s},
        {DatabaseKind::Photo, u"fotobase.fdb"_s, 1, u":/tervana/schema/photo.sql"_s},
        {DatabaseKind::File, u"bazaplikow.fdb"_s, 1, u":/tervana/schema/file.sql"_s},
    }};
    return defs;
}

const DatabaseDef& databaseDef(DatabaseKind kind)
{
    return databaseDefs()[static_cast<std::size_t>(kind)];
}

QString settingsTable()
{
    return u"USTAWIENIA"_s;
}
QString settingsKeyColumn()
{
    return u"KLUCZ"_s;
}
QString settingsValueColumn()
{
    return u"WARTOSC"_s;
}
QString passwordSaltKey()
{
    return u"PASS_SALT"_s;
}

QString schemaScript(DatabaseKind kind)
{
    // A function-local static runs the registration once, on the first script read.
    static const bool registered = (initSchemaResources(), true);
    Q_UNUSED(registered);
    QFile file(databaseDef(kind).scriptResource);
    // A missing resource gives an empty script and so no statements and no objects.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QStringList schemaStatements(DatabaseKind kind)
{
    return SqlScript::split(schemaScript(kind));
}

SchemaObjects schemaObjects(DatabaseKind kind)
{
    // Example: "create unique descending index IX_A on T(A)" matches INDEX and IX_A; a statement
    // not starting with CREATE is skipped.
    static const QRegularExpression re(
        u"^CREATE\\s+(?:UNIQUE\\s+)?(?:ASC\\w*\\s+|DESC\\w*\\s+)?(TABLE|GENERATOR|SEQUENCE|TRIGGER|PROCEDURE|INDEX)\\s+(\\w+)"_s,
        QRegularExpression::CaseInsensitiveOption);
    SchemaObjects objects;
    for (const QString& statement : schemaStatements(kind)) {
        const auto m = re.match(statement);
        if (!m.hasMatch())
            continue;
        // Upper-cased so the names compare with the upper-cased system-table names.
        const QString what = m.captured(1).toUpper();
        const QString name = m.captured(2).toUpper();
        if (what == u"TABLE")
            objects.tables.append(name);
        else if (what == u"GENERATOR" || what == u"SEQUENCE")
            objects.generators.append(name);
        else if (what == u"TRIGGER")
            objects.triggers.append(name);
        else if (what == u"PROCEDURE")
            objects.procedures.append(name);
        else
            objects.indexes.append(name);
    }
    return objects;
}

} // namespace tv::schema
