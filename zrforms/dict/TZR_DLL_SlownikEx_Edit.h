#pragma once

#include "DictionaryStore.h"
#include "db/FbHandles.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

namespace tv::zrforms {

// Where the group field's button picks from: the group dictionary.
struct GroupSource
{
    db::DbHandle mainDb = 0;
    int type = 0;
    QString title;
    bool showPanel = false;
    bool showEdit = false;
};

// Entry editor of the grouped dictionary: phrase, group and remarks. OK
// runs the opener's save; a refused save is shown and the editor stays open
// with what was typed.
class TZR_DLL_SlownikEx_Edit final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kResultOk = 10;
    using Saver = std::function<void(const GroupedEntry& entry)>;

    TZR_DLL_SlownikEx_Edit(const QString& caption, const QString& phraseTitle, GroupSource groups,
                           QWidget* parent = nullptr);

    void setEntry(const GroupedEntry& entry);
    GroupedEntry entry() const;
    void setSaver(Saver saver) { m_saver = std::move(saver); }

    void chooseGroup();
    void confirm();

private:
    GroupSource m_groups;
    QLabel* m_phraseLabel = nullptr;
    QLineEdit* m_phrase = nullptr;
    QLineEdit* m_group = nullptr;
    QLineEdit* m_remarks = nullptr;
    Saver m_saver;
};

} // namespace tv::zrforms
