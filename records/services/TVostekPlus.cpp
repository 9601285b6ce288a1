#include "TVostekPlus.h"

namespace tv {

TVostekPlus::TVostekPlus()
{
    RecordForm.Dictionaries = &m_recordDictionaries;
    // The filter and find boxes' dictionary buttons: 1..100 simple types,
    // above 100 the grouped type + 100.
    Filters.setChooser([this](int dictionary, QWidget*) -> std::optional<QString> {
        QString text;
        const int id = dictionary > 100 ? Dictionaries.ChooseExIntoText(dictionary - 100, text)
                                        : Dictionaries.ChooseIntoText(dictionary, text);
        if (id == 0)
            return std::nullopt;
        return text;
    });
}

} // namespace tv
