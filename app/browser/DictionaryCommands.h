#pragma once

#include <QString>

namespace tv::records {
class TMultiFiltr;
class TZR_Slownik;
} // namespace tv::records

namespace tv::app {

// The main window's dictionary commands: the pickers behind the three
// filter panels and the administration menu's "Słowniki" items.
class DictionaryCommands final
{
public:
    DictionaryCommands() = delete;

    // Box 0 "Grupa 1" (simple type 1), 1 "Grupa 2" (grouped type 2), 2 "Dział" (simple type 3).
    static void chooseFilter(records::TZR_Slownik& dictionaries, records::TMultiFiltr& box, int which);
    // False when the item is not one of the dictionaries.
    static bool adminItem(records::TZR_Slownik& dictionaries, const QString& item);
};

} // namespace tv::app
