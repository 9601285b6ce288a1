/*
 * Checks each of the three databases of an installation and collects the findings in an
 * InstallationReport: a missing file, a failed attach, a wrong SQL dialect, forced writes turned
 * off, objects the creation script makes that are absent, and for the main database a structure
 * version other than kDatabaseVersion. Each database is attached, checked and detached in turn,
 * and one that adds no error gets an "OK" line.
 */
#include "InstallationChecker.h"

#include "DatabasePaths.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "sql/MysysSql.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace tv::schema {

namespace {

QSet<QString> readNames(db::FbQuery& query, const QString& sql)
{
    QSet<QString> names;
    query.setSql(sql);
    query.exec();
    while (!query.eof()) {
        // System-table names are fixed-width and blank-padded, hence the trim; upper-casing
        // matches schemaObjects.
        names.insert(query.field(0).toString().trimmed().toUpper());
        query.next();
    }
    return names;
}

// Keeps the expected order so the error lists names as the script creates them.
QStringList missing(const QStringList& expected, const QSet<QString>& present)
{
    QStringList out;
    for (const QString& name : expected) {
        if (!present.contains(name))
            out.append(name);
    }
    return out;
}

} // namespace

InstallationChecker::InstallationChecker(QString prefix, QString user, QString password)
    : m_prefix(std::move(prefix)), m_user(std::move(user)), m_password(std::move(password))
{
}

InstallationReport InstallationChecker::check() const
{
    InstallationReport report;
    for (const DatabaseDef& def : databaseDefs())
        checkDatabase(def, report);
    return report;
}

void InstallationChecker::checkDatabase(const DatabaseDef& def, InstallationReport& report) const
{
    const QString name = databaseName(m_prefix, def.fileName);
    // A server path skips the file test, as the file lives on the server.
    if (!isServerPath(name) && !QFileInfo::exists(name)) {
        report.error(u"brak pliku bazy: "_s + name);
        return;
    }
    db::FbConnection connection;
    try {
        connection.attach(name, m_user, m_password);
    } catch (const db::FbError& e) {
        // Without a connection the remaining checks of this database are skipped.
        report.error(u"nie można otworzyć bazy "_s + name + u": "_s + e.message());
        return;
    }
    const bool wasOk = report.ok;
    // report.ok is set true so the OK test below sees only what this database adds; the earlier
    // value is folded back in afterwards.
    report.ok = true;
    try {
        if (connection.dialect() != def.dialect)
            report.error(name + u": dialekt SQL "_s + QString::number(connection.dialect()) +
                         u", oczekiwany "_s + QString::number(def.dialect));
        if (!connection.info().forcedWrites)
            report.warning(name + u": wymuszony zapis (forced writes) jest wyłączony"_s);
        checkObjects(connection, def.kind, name, report);
        if (def.kind == DatabaseKind::Main)
            checkVersion(connection, name, report);
    } catch (const db::FbError& e) {
        // A database error stops the remaining checks of this database; detach still runs below.
        report.error(name + u": "_s + e.message());
    }
    if (report.ok)
        report.info(name + u": OK"_s);
    report.ok = report.ok && wasOk;
    connection.detach();
}

void InstallationChecker::checkObjects(db::FbConnection& connection, DatabaseKind kind, const QString& name,
                                       InstallationReport& report) const
{
    const SchemaObjects expected = schemaObjects(kind);
    // One read-only transaction and one query serve all five lookups.
    db::FbTransaction transaction(connection, {.readOnly = true});
    db::FbQuery query(connection, transaction);
    transaction.start();
    // names refers into expected, which lives until the end of the method.
    const struct
    {
        QString what;
        const QStringList& names;
        QString sql;
    } kinds[] = {
        {u"tabel"_s, expected.tables,
         u"select rdb$relation_name from rdb$relations where coalesce(rdb$system_flag, 0) = 0"_s},
        {u"generatorów"_s, expected.generators,
         u"select rdb$generator_name from rdb$generators where coalesce(rdb$system_flag, 0) = 0"_s},
        {u"wyzwalaczy"_s, expected.triggers,
         u"select rdb$trigger_name from rdb$triggers where coalesce(rdb$system_flag, 0) = 0"_s},
        {u"procedur"_s, expected.procedures, u"select rdb$procedure_name from rdb$procedures"_s},
        {u"indeksów"_s, expected.indexes, u"select rdb$index_name from rdb$indices"_s},
    };
    // Extra objects in the database are not reported, so the unfiltered procedure and index lists
    // only ever add names that are then unused.
    for (const auto& k : kinds) {
        const QStringList absent = missing(k.names, readNames(query, k.sql));
        if (!absent.isEmpty())
            report.error(name + u": brak "_s + k.what + u": "_s + absent.join(u", "_s));
    }
    transaction.commit();
}

void InstallationChecker::checkVersion(db::FbConnection& connection, const QString& name,
                                       InstallationReport& report) const
{
    db::FbTransaction transaction(connection, {.readOnly = true});
    db::FbQuery query(connection, transaction);
    sql::MysysSql sql;
    const int version = sql.ReadIntById(query, kVersionRowId, u"nrv"_s, u"Kver"_s);
    if (version != kDatabaseVersion)
        report.error(name + u": wersja struktury bazy (KVER "_s + QString::number(kVersionRowId) + u") "_s +
                     QString::number(version) + u", oczekiwana "_s + QString::number(kDatabaseVersion));
    // Rolled back only when the read left the transaction active.
    if (transaction.isActive())
        transaction.rollback();
}

} // namespace tv::schema
