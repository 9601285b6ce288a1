/*
 * Re-reads the product list in the browse dataset, using either the filter and sort query built
 * from the state source's current values or a quick search by code. It tracks whether a quick
 * search is active and whether "Usuń filtry" is enabled, and reports changes through signals.
 * Every re-read goes through reread: it closes a fetch still in progress, commits an open
 * transaction, applies the query, reopens the dataset and emits listRead.
 */
#include "ProductBrowser.h"

#include "db/BrowseDataset.h"
#include "db/DisabledControls.h"
#include "db/FbTransaction.h"
#include "ui/WaitCursor.h"

namespace tv::app {

ProductBrowser::ProductBrowser(db::BrowseDataset& dataset, StateSource state, QObject* parent)
    : QObject(parent), m_dataset(dataset), m_state(std::move(state))
{
}

void ProductBrowser::sort()
{
    if (m_listSuppressed)
        return;
    if (m_quickSearch) {
        setQuickSearch(false);
        setClearEnabled(false);
    }
    // Without a state source the defaults apply: no filters, no archived products and sort index
    // 0.
    const ProductListState state = m_state ? m_state() : ProductListState{};
    reread(ProductQueryBuilder::listQuery(state.filters, state.archived, state.sortIndex));
}

bool ProductBrowser::quickSearch(const QString& code)
{
    if (code.isEmpty())
        return false;
    m_quickCode = code;
    setQuickSearch(true);
    setClearEnabled(true);
    const ProductListState state = m_state ? m_state() : ProductListState{};
    reread(ProductQueryBuilder::quickSearchQuery(code, state.sortIndex));
    return true;
}

void ProductBrowser::clearFilters()
{
    if (m_quickSearch) {
        setQuickSearch(false);
        setClearEnabled(false);
        sort();
        return;
    }
    // Outside a quick search only the dataset's own filter is dropped; nothing is re-read.
    m_dataset.setFiltered(false);
    setClearEnabled(false);
    Q_EMIT filterBoxFilterCleared();
}

bool ProductBrowser::escape()
{
    if (!m_quickSearch)
        return false;
    clearFilters();
    return true;
}

void ProductBrowser::filterBoxClosed()
{
    setClearEnabled(m_dataset.isFiltered());
}

void ProductBrowser::reread(const ProductQuery& query)
{
    // The wait cursor and the disabled controls last until reread returns or throws.
    const ui::WaitCursor wait;
    const db::DisabledControls hold(m_dataset);
    // The rows still arriving are replaced anyway: no need to read them first.
    if (m_dataset.isFetching())
        m_dataset.close();
    // Each re-read sees the latest committed data.
    if (m_dataset.transaction().isActive())
        m_dataset.transaction().commit();
    // apply closes the dataset again and sets the statement and its parameters before the open.
    ProductQueryBuilder::apply(query, m_dataset);
    m_dataset.open();
    Q_EMIT listRead();
}

void ProductBrowser::setQuickSearch(bool active)
{
    // Emits only on a real change, while setClearEnabled below emits on every call.
    if (m_quickSearch == active)
        return;
    m_quickSearch = active;
    Q_EMIT quickSearchChanged(active);
}

void ProductBrowser::setClearEnabled(bool enabled)
{
    m_clearEnabled = enabled;
    Q_EMIT clearEnabledChanged(enabled);
}

} // namespace tv::app
