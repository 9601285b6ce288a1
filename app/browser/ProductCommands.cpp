/*
 * Runs add, edit, clone and delete on the product list. Each command first checks the user's
 * permissions through allowed. It then gets the saved id from the host's editor, or for delete a
 * yes/no answer from the host. Next it re-reads the list through the browser and tries to place
 * the current row on the product. Last, it writes a log entry with the product's name read from
 * the database. Without a host no editor or question is shown, so each command returns false.
 */
#include "ProductCommands.h"

#include "BrowserHost.h"
#include "ProductBrowser.h"
#include "db/BrowseDataset.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
constexpr int kPermissionAdmin = 1;
constexpr int kPermissionEdit = 2;
} // namespace

ProductCommands::ProductCommands(TVostekPlus& services, ProductBrowser& browser, db::FbQuery& query)
    : m_services(services), m_browser(browser), m_query(query)
{
}

bool ProductCommands::canAdd() const
{
    return m_services.Users.HasPermission(kPermissionAdmin) &&
           m_services.Users.HasPermission(kPermissionEdit);
}

bool ProductCommands::canChange() const
{
    return m_services.Users.HasPermission(kPermissionAdmin) ||
           m_services.Users.HasPermission(kPermissionEdit);
}

bool ProductCommands::allowed(bool granted)
{
    // Hidden buttons are not enough: a command may be reached another way.
    if (!granted && m_host)
        m_host->refuse(u"Brak uprawnień do zmiany danych produktów."_s);
    return granted;
}

bool ProductCommands::add()
{
    if (!allowed(canAdd()))
        return false;
    const std::optional<int> id = openEditor(Add);
    if (!id)
        return false;
    // The re-read comes before the name is read, and its return value says whether the list shows
    // the new product.
    const bool listed = rereadAt(*id);
    const QString name = savedName(*id);
    log(u"Dodanie produktu "_s, name);
    if (!listed && m_hiddenNotice)
        m_hiddenNotice(name);
    return true;
}

bool ProductCommands::edit()
{
    if (!allowed(canChange()) || m_browser.dataset().isEmpty())
        return false;
    const std::optional<int> id = openEditor(Edit);
    if (!id)
        return false;
    {
        // The flag stays set while the list is re-read and the entry logged, and the guard clears
        // it even when they throw. The tab refresh then runs once, after both.
        m_tabRefreshSuppressed = true;
        const auto release = qScopeGuard([this] { m_tabRefreshSuppressed = false; });
        rereadAt(*id);
        log(u"Edycja produktu "_s, savedName(*id));
    }
    if (m_tabRefresh)
        m_tabRefresh();
    return true;
}

bool ProductCommands::clone()
{
    db::BrowseDataset& dataset = m_browser.dataset();
    if (!allowed(canChange()) || dataset.isEmpty())
        return false;
    // Taken from the current row before the editor runs.
    const int oldId = dataset.asInt(u"ID"_s);
    const std::optional<int> saved = openEditor(Clone);
    if (!saved)
        return false;
    const int newId = *saved;
    // The stored procedure gets the source product's id and the id the editor just saved.
    m_query.runFresh(u"execute procedure klonuj_ob(:oldid,:newid)"_s, [&](db::FbQuery& q) {
        q.param(u"oldid"_s).setValue(oldId);
        q.param(u"newid"_s).setValue(newId);
    });
    const bool listed = rereadAt(newId);
    const QString name = savedName(newId);
    log(u"Klonowanie produktu "_s, name);
    if (!listed && m_hiddenNotice)
        m_hiddenNotice(name);
    return true;
}

bool ProductCommands::remove()
{
    db::BrowseDataset& dataset = m_browser.dataset();
    if (!allowed(canChange()) || dataset.isEmpty() || !m_host)
        return false;
    const int id = dataset.asInt(u"ID"_s);
    // The question names the current row's product.
    if (!m_host->confirm(u"Usunąć rekord "_s + currentName()))
        return false;
    const std::optional<QString> name = deleteProduct(id);
    // The list is re-read even when no product had the id, so a row deleted elsewhere disappears.
    m_browser.sort();
    if (!name)
        return false;
    log(u"Kasowanie produktu "_s, *name);
    return true;
}

std::optional<QString> ProductCommands::deleteProduct(int id)
{
    // Another station may have deleted it since the list was read.
    std::optional<QString> name;
    try {
        // The name is read first, so a product already gone yields nothing and nothing is deleted.
        m_query.beginFresh(u"select nazwa from p_prod where id = :id"_s);
        m_query.param(u"id"_s).setValue(id);
        m_query.exec();
        if (!m_query.eof()) {
            name = m_query.field(0).toString();
            m_query.setSql(u"execute procedure kasuj_prod(:idd)"_s);
            m_query.param(u"idd"_s).setValue(id);
            m_query.exec();
        }
        // One commit covers the select and the delete; on a database error the transaction is
        // rolled back if active and the error passed on, so remove neither re-reads nor logs.
        m_query.transaction().commit();
    } catch (const db::FbError&) {
        if (m_query.transaction().isActive())
            m_query.transaction().rollback();
        throw;
    }
    return name;
}

std::optional<int> ProductCommands::openEditor(int mode)
{
    if (!m_host)
        return std::nullopt;
    return m_host->editProduct(m_browser.dataset(), mode);
}

bool ProductCommands::rereadAt(qint64 id)
{
    m_browser.sort();
    // True when the product's id is found in the re-read rows.
    return sql::MysysSql().LocateId(m_browser.dataset(), id);
}

void ProductCommands::log(const QString& text, const QString& name)
{
    // The entry holds the log kind, the user's full name, and the command text followed by the
    // product name.
    m_services.Log.Write(kLogKind, m_services.Users.FullName, text + name);
}

QString ProductCommands::savedName(int id)
{
    // Filters or the archive may hide the saved product, so the list's
    // current row can be another one.
    const bool idle = !m_query.transaction().isActive();
    QString name = sql::MysysSql().ReadStringById(m_query, id, u"ID"_s, u"NAZWA"_s, u"P_PROD"_s);
    if (idle)
        m_query.transaction().commit();
    return name;
}

QString ProductCommands::currentName() const
{
    const db::BrowseDataset& dataset = m_browser.dataset();
    // An empty list gives an empty name.
    return dataset.isEmpty() ? QString() : dataset.asString(u"NAZWA"_s);
}

} // namespace tv::app
