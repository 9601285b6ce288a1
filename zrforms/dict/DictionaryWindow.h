#pragma once

#include "DictionaryStore.h"
#include "db/FbConnection.h"
#include "db/FbHandles.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QDialog>
#include <QString>
#include <memory>

class QBoxLayout;
class QFrame;
class QTableView;

namespace tv::db {
class BrowseDataset;
class DatasetModel;
} // namespace tv::db

namespace tv::zrforms {

// What the three dictionary windows share: their own connection component
// on the host's handle, the list with its grid, the window's own query for
// changes, and picking the current row with OK or a double click.
class DictionaryWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    static constexpr int kScheme = 2;

    DictionaryWindow(db::DbHandle mainDb, int type, QWidget* parent);
    ~DictionaryWindow() override;

    int type() const { return m_type; }
    db::BrowseDataset& list() const { return *m_list; }
    QTableView* grid() const { return m_grid; }
    // The current row's id, 0 on an empty list.
    int currentId() const;
    QString currentText(const QString& field) const;

    // Re-reads the list and moves to the entry (0: stays at the first row).
    void reread(int id);

    virtual void add() = 0;
    virtual void edit() = 0;
    virtual void remove() = 0;
    // Shows a refused change with the database's words.
    static void showRefusal(const std::exception_ptr& error);

protected:
    // The list statement and its parameters, before each re-read.
    virtual void prepareList(db::BrowseDataset& list) = 0;
    // After each re-read, on the row it moved to.
    virtual void listRead() {}
    void showEvent(QShowEvent* event) override;

    // The grid (named XDBGrid1) with its columns; selected rows white on blue.
    QTableView* buildGrid(int style, const QList<std::pair<QString, QString>>& columns);
    void setColumnTitle(int column, const QString& title);
    // The panel of "dodaj", "edytuj", "usuń" (Panel1, XiButton1..3) at the top of the layout.
    QFrame* addEditPanel(QBoxLayout* layout, bool shown);
    // "OK" (the default) and "Anuluj" (XiButton4, XiButton5) at the bottom of the layout.
    void addPickButtons(QBoxLayout* layout);
    DictionaryStore& store() { return m_store; }
    db::DbHandle handle() const { return m_connection.handle(); }

private:
    db::FbConnection m_connection;
    db::FbTransaction m_readTransaction{m_connection};
    db::FbTransaction m_writeTransaction{m_connection};
    db::FbQuery m_query{m_connection, m_writeTransaction};
    DictionaryStore m_store{m_query};
    std::unique_ptr<db::BrowseDataset> m_list;
    db::DatasetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    int m_type = 0;
    bool m_read = false;
};

} // namespace tv::zrforms
