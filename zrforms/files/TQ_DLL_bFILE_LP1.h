#pragma once

#include "FileLoader.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tv::zrforms {

// The file loader window: adds a document to the file database or changes
// a stored one, inside the host's connection. A save the database refuses
// is shown and the window stays open with what was typed.
class TQ_DLL_bFILE_LP1 final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    static constexpr int kWidth = 624;
    static constexpr int kHeight = 263;

    TQ_DLL_bFILE_LP1(db::DbHandle fileDb, int mode, int id, bool showLevel, const QString& caption,
                     QWidget* parent = nullptr);
    ~TQ_DLL_bFILE_LP1() override;

    void findFile();
    void takeFileName();
    void confirm();

    const FileLoader& loader() const { return *m_loader; }

private:
    void build(bool showLevel, const QString& caption);
    void showLoaded();

    db::FbConnection m_connection;
    db::FbTransaction m_transaction{m_connection};
    db::FbQuery m_query{m_connection, m_transaction};
    std::unique_ptr<FileLoader> m_loader;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_remarks = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_fileName = nullptr;
    QLabel* m_fileSize = nullptr;
    QWidget* m_levelPanel = nullptr;
    QComboBox* m_level = nullptr;
};

} // namespace tv::zrforms
