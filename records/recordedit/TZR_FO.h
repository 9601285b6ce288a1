#pragma once

#include "recordform/TZR_FODescription.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tv::config {
class TZRConfig;
}
namespace tv::db {
class BrowseDataset;
class FbQuery;
} // namespace tv::db
namespace tv::users {
class TZR_Users;
}

namespace tv::records {

class RecordDictionaryHook;

// One value an editor hook hands back to the record editor.
struct HookValue
{
    std::int32_t Target = 0; // field number 1..25
    QString Type;            // "STRING", "FLOAT" or "INTEGER"; empty: unused
    QString Text;
    std::int32_t IntValue = 0;
    float FloatValue = 0.0f;
};
using HookValueTable = std::array<HookValue, 25>;

// The record description: up to 25 field entries and the record-level
// members from which the generic editor lays itself out and builds its
// statements. The program has one, the services object's RecordForm, filled
// by Reset and assignments immediately before each RecordEdit. Names come
// from program constants.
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

    // The editor saves on the configuration's MainQuery as it is at the time
    // of the call, picks users from users, writes parentId into the extra
    // column on insert and reads what the editor hook left in hookValues.
    TZR_FO(const config::TZRConfig& config, users::TZR_Users& users, const std::int32_t& parentId,
           const HookValueTable& hookValues);

    // Not touched by Reset.
    QString Header1Text;
    QString Header2Text;
    const ImageList* Combo1Images = nullptr; // not owned
    const ImageList* Combo2Images = nullptr;
    const ImageList* HeaderImages = nullptr;

    // Host function behind button action 2 and the extra button; fills
    // the hook values handed in above. None is installed by the program.
    std::function<bool(quint8)> EditorHook;
    // Dictionary look-ups and pickers; null until the dictionaries install theirs.
    RecordDictionaryHook* Dictionaries = nullptr;

    // The description (field entries and record-level members) back to its
    // defaults; the header replacement texts, image lists and hooks stay.
    void Reset();

    // Mode 0 adds, 1 edits the current row, 2 clones it. The saved record's
    // id, or nothing when the editor did not save. Edit and clone of an
    // empty dataset answer nothing without a window. A described column
    // missing from the dataset throws util::AppError.
    std::optional<int> RecordEdit(db::BrowseDataset& dataset, int mode);
    // Asks "Usunąć rekord <caption>" and deletes the current row by its id.
    bool RecordDelete(db::BrowseDataset& dataset, const QString& captionColumn, const QString& table);

    users::TZR_Users& users() const { return m_users; }
    std::int32_t parentId() const { return m_parentId; }
    const HookValueTable& hookValues() const { return m_hookValues; }

private:
    // Throws db::FbError while the data module has set none.
    db::FbQuery& mainQuery() const;

    const config::TZRConfig& m_config;
    users::TZR_Users& m_users;
    const std::int32_t& m_parentId;
    const HookValueTable& m_hookValues;
};

} // namespace tv::records
