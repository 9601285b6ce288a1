#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tv::db {
class BrowseDataset;
}
namespace tv::look {
class XiButton;
}
namespace tv::records {
class TMultiFiltr;
}

namespace tv::app {

// The windows the product commands open: the record editor and the yes/no
// question. The program supplies the real host, tests a recording one.
class ProductCommandsHost
{
public:
    virtual ~ProductCommandsHost() = default;

    // The record editor on the product dataset (mode 0 add, 1 edit, 2
    // clone); the saved product's id, or nothing when not saved.
    virtual std::optional<int> editProduct(db::BrowseDataset& dataset, int mode) = 0;
    virtual bool confirm(const QString& question) = 0;
    // A command the user's rights do not allow.
    virtual void refuse(const QString& message) = 0;
};

// The windows of other parts that the main window opens.
class BrowserHost : public ProductCommandsHost
{
public:
    // The code of the quick search; empty when cancelled.
    virtual QString askCode(QWidget* owner) = 0;
    // Refreshes one of the tabs 2..5 for the current product (the objects
    // tab is the window's own).
    virtual void fillTab(int tab) = 0;
    // The filter box over the product list; the buttons show its outcome.
    virtual void openFilterBox(db::BrowseDataset& products, look::XiButton* filterButton,
                               look::XiButton* clearButton) = 0;
    // The find box, the owner's own window: the modal main window does not block it.
    virtual void openFindBox(db::BrowseDataset& products, QWidget* owner) = 0;
    // The dictionary picker behind a filter panel's caption button; box 0
    // "Grupa 1", 1 "Grupa 2", 2 "Dział". The list is re-read afterwards.
    virtual void chooseFilter(records::TMultiFiltr* box, int which) = 0;
    // Administration items whose windows come from other parts
    // ("Ustawienia", the four dictionaries), by the item's text.
    virtual void adminItem(const QString& item) = 0;
};

} // namespace tv::app
