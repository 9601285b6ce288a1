#pragma once

#include "ProductQueryBuilder.h"

#include <QObject>
#include <QString>
#include <functional>

namespace tv::db {
class BrowseDataset;
}

namespace tv::app {

// What the sort and filter bar shows when the list is re-read.
struct ProductListState
{
    ProductFilterValues filters;
    bool archived = false;
    int sortIndex = 0;
};

// The product list's re-reads and the quick search, apart from the window:
// the window hands in the bar's state and follows the signals.
class ProductBrowser final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProductBrowser)

public:
    using StateSource = std::function<ProductListState()>;

    ProductBrowser(db::BrowseDataset& dataset, StateSource state, QObject* parent = nullptr);

    db::BrowseDataset& dataset() const { return m_dataset; }

    // Set while the window initialises: sort() does nothing.
    void setListSuppressed(bool on) { m_listSuppressed = on; }
    bool listSuppressed() const { return m_listSuppressed; }

    // The list query; ends a quick search. Database errors throw db::FbError.
    void sort();
    // Starts a quick search for the code; an empty code changes nothing.
    bool quickSearch(const QString& code);
    // "Usuń filtry": ends the quick search or drops the filter box's filter.
    void clearFilters();
    // Esc: "Usuń filtry" while a quick search is active; false otherwise.
    bool escape();
    // After the filter box: "Usuń filtry" follows whether the list is filtered.
    void filterBoxClosed();

    bool quickSearchActive() const { return m_quickSearch; }
    const QString& quickSearchCode() const { return m_quickCode; }
    bool clearEnabled() const { return m_clearEnabled; }

Q_SIGNALS:
    void quickSearchChanged(bool active);
    void clearEnabledChanged(bool enabled);
    void filterBoxFilterCleared();
    // After each re-read of the list.
    void listRead();

private:
    void reread(const ProductQuery& query);
    void setQuickSearch(bool active);
    void setClearEnabled(bool enabled);

    db::BrowseDataset& m_dataset;
    StateSource m_state;
    bool m_listSuppressed = false;
    bool m_quickSearch = false;
    QString m_quickCode;
    bool m_clearEnabled = false;
};

} // namespace tv::app
