#pragma once

#include "db/FbHandles.h"

#include <QDialog>
#include <memory>

class QLabel;
class QScrollArea;

namespace tv::db {
class FbConnection;
class FbQuery;
class FbTransaction;
} // namespace tv::db

namespace tv::zrforms {

class TCropImage;

// The photo loader: a picture from a file or the clipboard, cropped, stored
// as JPEG in FOTOGRAFIE under (idp, id1) inside the host's connection.
class TQ_DLL_FOTO_LoadForm final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;

    TQ_DLL_FOTO_LoadForm(db::DbHandle photoDb, int idp, int id1, int limitMb, QWidget* parent = nullptr);
    ~TQ_DLL_FOTO_LoadForm() override;

    void loadFromFile();
    void loadFromClipboard();
    void clearCrop();
    void refreshPreview();
    void confirm();

    TCropImage* cropArea() const { return m_crop; }
    QLabel* preview() const { return m_preview; }

private:
    void build();

    int m_idp = 0;
    int m_id1 = 0;
    int m_limitMb = 0;
    std::unique_ptr<db::FbConnection> m_connection;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::FbQuery> m_query;
    TCropImage* m_crop = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_preview = nullptr;
};

} // namespace tv::zrforms
