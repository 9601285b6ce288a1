#pragma once

#include <QDialog>
#include <memory>
#include <optional>

class QPlainTextEdit;
class QTableView;

namespace tv {
class TVostekPlus;
}
namespace tv::db {
class BrowseDataset;
class DatasetModel;
class FbTransaction;
} // namespace tv::db

namespace tv::app {

// The template list: names at the left, an editable preview at the right.
// What the preview holds when OK is pressed is the chosen text; a change
// typed there is never stored.
class Twzorce final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;

    explicit Twzorce(TVostekPlus& services, QWidget* parent = nullptr);
    ~Twzorce() override;

    // A fresh list window, modal; the preview's text on OK.
    static std::optional<QString> choose(TVostekPlus& services, QWidget* owner);

    void sort();
    void add();
    void edit();
    void remove();

    db::BrowseDataset& templates() const { return *m_templates; }
    QString previewText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showCurrent();
    void rereadAt(int id);

    TVostekPlus& m_services;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::BrowseDataset> m_templates;
    db::DatasetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_preview = nullptr;
    bool m_read = false;
};

} // namespace tv::app
