/*
 * Implements each BrowserHost call by handing it to the services object or to a static dialog
 * helper. Product editing loads the product description into the shared record form and then runs
 * that form's editor. Confirm and refuse go through VdxSet with one fixed scheme. The filter, find
 * and dictionary calls go to the services' Filters and Dictionaries members, and the filter box's
 * columns come from productFilterColumns. Only the administration item "Ustawienia" is handled
 * here; every other item goes on to DictionaryCommands, and fillTab does nothing.
 */
#include "ProgramBrowserHost.h"

#include "DictionaryCommands.h"
#include "data/RecordDescriptions.h"
#include "filter/TZR_Filtry.h"
#include "look/XiButton.h"
#include "recordedit/TZR_FO.h"
#include "services/TVostekPlus.h"
#include "settings/Tgetkod.h"
#include "settings/Tustawienia.h"
#include "ui/VdxSet.h"

namespace tv::app {

namespace {
constexpr int kQuestionScheme = 2;
constexpr int kFindBoxInstance = 11;
constexpr int kGroup1Dictionary = 1;

using namespace Qt::StringLiterals;

records::FilterColumns productFilterColumns()
{
    records::FilterColumns c;
    // The four lists are parallel: entry i of Columns, Captions, Types and ColumnDictionaries
    // describes one column, so a new column must be added to all four.
    c.Columns = {u"nazwa"_s, u"opis"_s, u"grupa1"_s, u"grupa2"_s, u"dzial"_s, u"sym1"_s, u"sym2"_s};
    c.Captions = {u"Nazwa"_s,           u"Opis"_s,     u"Grupa 1"_s, u"Grupa 2"_s,
                  u"Dział / Wydział"_s, u"Symbol 1"_s, u"Symbol 2"_s};
    // Every column is typed "S", and the list is sized from Columns so the counts always match.
    c.Types = QStringList(c.Columns.size(), u"S"_s);
    // Only grupa1, at index 2, is given a dictionary; 0 leaves a column without one.
    c.ColumnDictionaries = {0, 0, kGroup1Dictionary, 0, 0, 0, 0};
    return c;
}
} // namespace

ProgramBrowserHost::ProgramBrowserHost(TVostekPlus& services) : m_services(services) {}

std::optional<int> ProgramBrowserHost::editProduct(db::BrowseDataset& dataset, int mode)
{
    // The record form is shared through the services object, so RE_Produkt must load the product
    // description into it before RecordEdit runs.
    records::TZR_FO& form = m_services.RecordForm;
    RecordDescriptions::RE_Produkt(form);
    return form.RecordEdit(dataset, mode);
}

bool ProgramBrowserHost::confirm(const QString& question)
{
    return ui::VdxSet::Dtaknie1(question, kQuestionScheme);
}

void ProgramBrowserHost::refuse(const QString& message)
{
    ui::VdxSet::Dok1(message, true, kQuestionScheme);
}

QString ProgramBrowserHost::askCode(QWidget* owner)
{
    return Tgetkod::ask(owner);
}

void ProgramBrowserHost::fillTab(int /*tab*/) {}

void ProgramBrowserHost::openFilterBox(db::BrowseDataset& products, look::XiButton* filterButton,
                                       look::XiButton* clearButton)
{
    // The filter box gets the filter button's window as its owner; with a null button it gets no
    // owner.
    m_services.Filters.OpenFilterBox(filterButton, clearButton, productFilterColumns(), products, false,
                                     filterButton ? filterButton->window() : nullptr);
}

void ProgramBrowserHost::openFindBox(db::BrowseDataset& products, QWidget* owner)
{
    m_services.Filters.OpenFindBox(
        kFindBoxInstance, products, {u"nazwa"_s, u"opis"_s, u"sym1"_s, u"sym2"_s, u"bkod1"_s, u"bkod2"_s},
        {u"Nazwa"_s, u"Opis"_s, u"Symbol 1"_s, u"Symbol 2"_s, u"BarKod 1"_s, u"BarKod 2"_s}, 0, owner);
}

void ProgramBrowserHost::chooseFilter(records::TMultiFiltr* box, int which)
{
    if (box)
        DictionaryCommands::chooseFilter(m_services.Dictionaries, *box, which);
}

void ProgramBrowserHost::adminItem(const QString& item)
{
    // Settings need the whole services object rather than the dictionaries, so this item is taken
    // out before the rest are forwarded.
    if (item == u"Ustawienia"_s) {
        Tustawienia::run(m_services);
        return;
    }
    DictionaryCommands::adminItem(m_services.Dictionaries, item);
}

} // namespace tv::app
