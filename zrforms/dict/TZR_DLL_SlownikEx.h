#pragma once

#include "DictionaryWindow.h"

class QComboBox;

namespace tv::records {
class TMultiFiltr;
}

namespace tv::zrforms {

// What the grouped dictionary window is opened with.
struct GroupedWindowCall
{
    QString caption;
    QString phraseTitle;
    QString initialGroup;
    QString groupTitle;
    int type = 0;
    int groupType = 0;
    bool hideEditing = false;
    bool groupShowPanel = false;
    bool groupShowEdit = false;
};

// The grouped dictionary window: the phrases of one SLOWNIKEX type with
// their groups, a group filter and two sort orders.
class TZR_DLL_SlownikEx final : public DictionaryWindow
{
    Q_OBJECT

public:
    TZR_DLL_SlownikEx(db::DbHandle mainDb, const GroupedWindowCall& call, QWidget* parent = nullptr);

    void add() override;
    void edit() override;
    void remove() override;
    void chooseGroup();

    records::TMultiFiltr& groupFilter() const { return *m_groupFilter; }

protected:
    void prepareList(db::BrowseDataset& list) override;

private:
    void reload();
    bool runEditor(const QString& caption, const GroupedEntry& start, int id);

    GroupedWindowCall m_call;
    records::TMultiFiltr* m_groupFilter = nullptr;
    QComboBox* m_sort = nullptr;
    bool m_reloadSuppressed = true;
};

} // namespace tv::zrforms
