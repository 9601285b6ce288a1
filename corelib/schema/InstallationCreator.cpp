/*
 * Creates each database that databaseDefs() lists under the prefix, stops at the first failure and
 * collects every finding in an InstallationReport. For a local prefix it first makes the folder.
 * Under Refuse it checks all the files before creating any, so an installation that is only partly
 * present is left untouched. Under Keep it skips the files that are already there. A server prefix
 * skips the folder and file checks and goes straight to creation.
 */
#include "InstallationCreator.h"

#include "DatabaseDef.h"
#include "DatabasePaths.h"
#include "SchemaInstaller.h"
#include "util/AppError.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tv::schema {

InstallationCreator::InstallationCreator(QString prefix, QString user, QString password)
    : m_prefix(std::move(prefix)), m_user(std::move(user)), m_password(std::move(password))
{
}

InstallationReport InstallationCreator::create(Existing existing) const
{
    InstallationReport report;
    const bool local = !isServerPath(m_prefix);
    if (local) {
        // The name "x" serves only to learn the folder that databaseName puts files in; no file of
        // that name is created.
        const QString folder = QFileInfo(databaseName(m_prefix, u"x"_s)).absolutePath();
        if (!QDir().mkpath(folder)) {
            report.error(u"nie można utworzyć folderu baz danych "_s + folder);
            return report;
        }
        if (existing == Existing::Refuse) {
            for (const DatabaseDef& def : databaseDefs()) {
                const QString name = databaseName(m_prefix, def.fileName);
                if (QFileInfo::exists(name))
                    report.error(u"plik bazy już istnieje: "_s + name);
            }
            // Every clashing file has been reported before this return, so the user sees all of
            // them at once.
            if (!report.ok)
                return report;
        }
    }
    for (const DatabaseDef& def : databaseDefs()) {
        const QString name = databaseName(m_prefix, def.fileName);
        if (local && existing == Existing::Keep && QFileInfo::exists(name)) {
            report.info(u"baza już istnieje, bez zmian: "_s + name);
            continue;
        }
        try {
            SchemaInstaller::createDatabase(def.kind, name, m_user, m_password);
            report.info(u"utworzono bazę "_s + name + u" (dialekt "_s + QString::number(def.dialect) + u')');
        } catch (const util::AppError& e) {
            // The first failure ends the run; databases created before it stay in place.
            report.error(u"nie można utworzyć bazy "_s + name + u": "_s + e.message());
            return report;
        }
    }
    return report;
}

} // namespace tv::schema
