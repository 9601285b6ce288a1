#include "ProgramBrowserHost.h"

#include "DictionaryCommands.h"
#include "data/RecordDescriptions.h"
#include "recordedit/TZR_FO.h"
#include "services/TVostekPlus.h"
#include "settings/Tgetkod.h"
#include "ui/VdxSet.h"

namespace tv::app {

namespace {
constexpr int kQuestionScheme = 2;
} // namespace

ProgramBrowserHost::ProgramBrowserHost(TVostekPlus& services) : m_services(services) {}

std::optional<int> ProgramBrowserHost::editProduct(db::BrowseDataset& dataset, int mode)
{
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

void ProgramBrowserHost::openFilterBox() {}

void ProgramBrowserHost::openFindBox() {}

void ProgramBrowserHost::chooseFilter(records::TMultiFiltr* box, int which)
{
    if (box)
        DictionaryCommands::chooseFilter(m_services.Dictionaries, *box, which);
}

void ProgramBrowserHost::adminItem(const QString& item)
{
    DictionaryCommands::adminItem(m_services.Dictionaries, item);
}

} // namespace tv::app
