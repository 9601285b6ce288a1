#pragma once

#include "ObjectIcons.h"
#include "ObjectRecord.h"
#include "browser/SessionRights.h"

#include <QWidget>
#include <array>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QTableView;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class DatasetModel;
class FbConnection;
class FbQuery;
class FbTransaction;
} // namespace tv::db
namespace tv::look {
class XiButton;
}

namespace tv::app {

class TNObjekt;
class Tibtimer;

// The tab "Opisy, parametry, zdjęcia, rysunki,": the objects of the current
// product in the categories the user may see, the current one's description,
// its pictures (loaded once the cursor rests) and parameters, and the
// object commands with their log entries.
class ObjectsTab final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLogKind = 2;
    static constexpr int kPictureWidth = 160;
    static constexpr int kPictureHeight = 120;

    ObjectsTab(TVostekPlus& services, db::FbConnection& mainDb, const db::BrowseDataset& products,
               QWidget* parent = nullptr);
    ~ObjectsTab() override;

    void setRights(const SessionRights& rights) { m_rights = rights; }
    void setEditMode(bool on);

    // Re-reads the current product's objects (sort_ob).
    void sort_ob();
    // Shows the current object; pictures follow when the delay timer fires.
    void showObject();
    // Draws the current object's pictures (the delay timer's event).
    void loadPictures();

    // Ends the list's transaction (the main window closes).
    void finish();

    bool add();
    bool edit();
    bool remove();
    void showPicture(int slot);
    void showDescription();
    void calculateTime();

    // Driven by the main window's tick.
    Tibtimer& pictureTimer() const { return *m_pictureTimer; }
    db::BrowseDataset& objects() const { return *m_objects; }
    const ObjectIcons& icons() const { return m_icons; }
    QLabel* picture(int slot) const { return m_pictures.at(std::size_t(slot - 1)); }
    QWidget* bottomPanel() const { return m_bottom; }

Q_SIGNALS:
    // After loadPictures drew the pictures of that object.
    void picturesLoaded(int objectId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void clearPictures();
    // Shows the editor with the saver; true when saved.
    bool runEditor(TNObjekt& editor, bool insert);
    void rereadAt(int id);
    void log(const QString& text);

    TVostekPlus& m_services;
    const db::BrowseDataset& m_products;
    ObjectIcons m_icons;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_objects;
    std::unique_ptr<db::FbTransaction> m_writeTransaction;
    std::unique_ptr<db::FbQuery> m_query;
    db::DatasetModel* m_model = nullptr;
    Tibtimer* m_pictureTimer = nullptr;
    SessionRights m_rights;
    bool m_refreshSuppressed = false;

    QWidget* m_buttons = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QWidget* m_bottom = nullptr;
    std::array<QLabel*, ObjectRecord::kPictures> m_pictures{};
    std::array<QLabel*, ObjectRecord::kPictures> m_captions{};
    std::array<QLabel*, 4> m_parameters{};
};

} // namespace tv::app
