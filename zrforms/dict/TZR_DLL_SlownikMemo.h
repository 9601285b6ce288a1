#pragma once

#include "DictionaryWindow.h"

class QPlainTextEdit;

namespace tv::zrforms {

// The memo dictionary window: named long texts of one SSPEC type; the text
// of the current entry shows below the list.
class TZR_DLL_SlownikMemo final : public DictionaryWindow
{
    Q_OBJECT

public:
    TZR_DLL_SlownikMemo(db::DbHandle mainDb, const QString& title, int type, bool showPanel,
                        QWidget* parent = nullptr);

    void add() override;
    void edit() override;
    void remove() override;

protected:
    void prepareList(db::BrowseDataset& list) override;
    void listRead() override;

private:
    void showCurrent();
    void runEditor(const QString& caption, const QString& name, const QString& text, int id);

    QPlainTextEdit* m_text = nullptr;
};

} // namespace tv::zrforms
