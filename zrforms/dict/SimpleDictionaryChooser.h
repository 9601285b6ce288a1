#pragma once

#include "db/FbHandles.h"
#include "users/DepartmentChooser.h"

namespace tv::zrforms {

// The user windows' department buttons: the simple dictionary window on the
// host's main-database handle, without a title, its panel shown and
// "Edytuj" hidden.
class SimpleDictionaryChooser final : public DepartmentChooser
{
public:
    explicit SimpleDictionaryChooser(db::DbHandle mainDb) : m_mainDb(mainDb) {}

    std::optional<QString> choose(QWidget* owner, int dictionaryType) override;

private:
    db::DbHandle m_mainDb;
};

} // namespace tv::zrforms
