/*
 * Opens the simple dictionary window for the asked type, without a title, with its panel shown and
 * no edit button; an empty pick gives nullopt.
 */
#include "dict/SimpleDictionaryChooser.h"

#include "dict/TZR_DLL_Slownik1.h"

namespace tv::zrforms {

std::optional<QString> SimpleDictionaryChooser::choose(QWidget* owner, int dictionaryType)
{
    const DictionaryChoice chosen =
        TZR_DLL_Slownik1::pick(m_mainDb, dictionaryType, QString(), true, false, owner);
    if (chosen.id == 0)
        return std::nullopt;
    return chosen.text;
}

} // namespace tv::zrforms
