#pragma once

#include "TZR_FODescription.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <functional>

namespace tv::db {
class BrowseDataset;
}

namespace tv::records {

class RecordDictionaryHook;

// The record description: up to 25 field entries and the record-level
// members from which the generic editor lays itself out and builds its
// statements. The program has one, filled by Reset and assignments
// immediately before each RecordEdit. Names come from program constants.
class TZR_FO final : public TZR_FODescription
{
    Q_DISABLE_COPY_MOVE(TZR_FO)

public:
    using ImageList = QList<QPixmap>;
    enum Mode
    {
        ModeAdd = 0,
        ModeEdit = 1,
        ModeClone = 2
    };

    TZR_FO() = default;

    // Not touched by Reset.
    QString Header1Text;
    QString Header2Text;
    const ImageList* Combo1Images = nullptr; // not owned
    const ImageList* Combo2Images = nullptr;
    const ImageList* HeaderImages = nullptr;

    // Host function behind button action 2 and the extra button; fills
    // the services object's HookValues. None is installed by the program.
    std::function<bool(quint8)> EditorHook;
    // Dictionary look-ups and pickers; null until the dictionaries install theirs.
    RecordDictionaryHook* Dictionaries = nullptr;

    // The description (field entries and record-level members) back to its
    // defaults; the header replacement texts, image lists and hooks stay.
    void Reset();

    // Mode 0 adds, 1 edits the current row, 2 clones it. True when the
    // editor saved; the services object's LastId then holds the record's id.
    // Edit and clone of an empty dataset return false without a window.
    // A described column missing from the dataset throws util::AppError.
    bool RecordEdit(db::BrowseDataset& dataset, int mode);
    // Asks "Usunąć rekord <caption>" and deletes the current row by its id.
    bool RecordDelete(db::BrowseDataset& dataset, const QString& captionColumn, const QString& table);
};

// The program's one record description (the services object's RecordForm).
TZR_FO& RecordForm();

} // namespace tv::records
