#pragma once

#include "DictionaryWindow.h"

#include <functional>

class QFrame;

namespace tv::look {
class XiButton;
}

namespace tv::zrforms {

// An entry picked in a dictionary window; 0 and empty when none.
struct DictionaryChoice
{
    int id = 0;
    QString text;
};

// The simple dictionary window: the phrases of one SLOWNIK type, with
// adding, editing and deleting as the caller allows.
class TZR_DLL_Slownik1 final : public DictionaryWindow
{
    Q_OBJECT

public:
    static constexpr int kWidth = 330;
    static constexpr int kHeight = 420;

    TZR_DLL_Slownik1(db::DbHandle mainDb, int type, const QString& title, bool showPanel, bool showEdit,
                     QWidget* parent = nullptr);

    // The window, modal; what was picked. The grouped window and the user
    // windows open the simple dictionary through this.
    static DictionaryChoice pick(db::DbHandle mainDb, int type, const QString& title, bool showPanel,
                                 bool showEdit, QWidget* parent = nullptr);

    void add() override;
    void edit() override;
    void remove() override;
    void stretch();

protected:
    void prepareList(db::BrowseDataset& list) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Saves a typed text that is neither empty nor unchanged; save answers the entry's id.
    void saveTyped(QString text, const QString& unchanged, const std::function<int(const QString&)>& save);

    QFrame* m_panel = nullptr;
};

} // namespace tv::zrforms
