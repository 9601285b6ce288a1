/*
 * Maps the main window's dictionary requests onto the dictionary object. A filter panel's number
 * selects the picker that fills that filter box, and an administration menu item's text selects a
 * picker that is opened only for maintenance.
 */
#include "DictionaryCommands.h"

#include "dictionary/TZR_Slownik.h"

using namespace Qt::StringLiterals;

namespace tv::app {

void DictionaryCommands::chooseFilter(records::TZR_Slownik& dictionaries, records::TMultiFiltr& box,
                                      int which)
{
    switch (which) {
    case 0:
        dictionaries.ChooseIntoFilter(1, box);
        break;
    case 1:
        dictionaries.ChooseExIntoFilter(2, box);
        break;
    case 2:
        dictionaries.ChooseIntoFilter(3, box);
        break;
    // Any other box number does nothing.
    default:
        break;
    }
}

bool DictionaryCommands::adminItem(records::TZR_Slownik& dictionaries, const QString& item)
{
    // Maintenance windows: what is picked there is not used.
    if (item == u"Grupa 1"_s) {
        dictionaries.ChooseId(1);
    } else if (item == u"Grupa 2"_s) {
        QString text;
        // ChooseEx for type 2 takes a text argument here, which is then discarded.
        dictionaries.ChooseEx(2, text);
    } else if (item == u"Dział / Wydział"_s) {
        dictionaries.ChooseId(3);
    } else if (item == u"Zwroty technologiczne"_s) {
        dictionaries.ChooseEx(1);
    } else {
        return false;
    }
    return true;
}

} // namespace tv::app
