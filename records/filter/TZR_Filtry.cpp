/*
 * Opens the filter box and the find box for a browse dataset and keeps the caller's buttons in
 * step with the dataset's filter state. The filter box is modal and made anew on each call, while
 * one find box is kept across calls, moved to the current owner, set up again and shown.
 * FilterDescription keeps the last description the filter box produced.
 */
#include "TZR_Filtry.h"

#include "TZR_Filtry_Filtrbox1.h"
#include "TZR_Filtry_Findbox1.h"
#include "config/TZRConfig.h"
#include "db/BrowseDataset.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QApplication>

namespace tv::records {

namespace {
constexpr int kMessageScheme = 2;
}

TZR_Filtry::TZR_Filtry(config::TZRConfig& config) : m_config(config) {}

// The find box may be destroyed with its owner, so it is deleted only while it still exists and
// the application object is alive.
TZR_Filtry::~TZR_Filtry()
{
    // Without the application the window cannot be taken down any more.
    if (m_findBox && QApplication::instance())
        delete m_findBox.data();
}

void TZR_Filtry::OpenFilterBox(QAbstractButton* filterButton, look::XiButton* clearButton,
                               const FilterColumns& columns, db::BrowseDataset& dataset, bool flag,
                               QWidget* owner)
{
    // Made on the stack, so each call starts a fresh box from the given columns.
    TZR_Filtry_Filtrbox1 box(columns, dataset, owner);
    box.setFlag(flag);
    box.setChooser(m_chooser);
    // Without a complaint handler set, messages go to Dok1 with scheme 2.
    box.setComplaint(m_complaint ? m_complaint : [](const QString& message) {
        ui::VdxSet::Dok1(message, true, kMessageScheme);
    });
    box.buduj();
    box.exec();
    // An empty description, as when the box is closed without filtering, keeps the previous one.
    if (!box.description().isEmpty())
        FilterDescription = box.description();
    if (filterButton)
        filterButton->setToolTip(FilterDescription);
    if (clearButton) {
        // The clear button turns rose only when a filter is active; its colour is not changed back
        // here otherwise.
        clearButton->setEnabled(dataset.isFiltered());
        if (dataset.isFiltered())
            clearButton->setColourSet(look::ButtonColourSet::csNeoRose);
    }
}

void TZR_Filtry::ClearFilter(QAbstractButton* filterButton, QAbstractButton* clearButton,
                             db::BrowseDataset& dataset)
{
    if (filterButton)
        filterButton->setToolTip(QString());
    // FilterDescription is left as it was; only the button tooltip is emptied.
    dataset.setFiltered(false);
    if (clearButton)
        clearButton->setEnabled(false);
}

bool TZR_Filtry::OpenFindBox(int instance, db::BrowseDataset& dataset, const QStringList& columns,
                             const QStringList& captions, int dictionary, QWidget* owner)
{
    // The box is made once with the layout file and the chooser; later calls reuse it.
    if (!m_findBox) {
        m_findBox = new TZR_Filtry_Findbox1(m_config.LayoutIni, owner);
        m_findBox->setChooser(m_chooser);
    } else if (m_findBox->parentWidget() != owner) {
        // Passing the current window flags keeps the box a window after the change of parent.
        m_findBox->setParent(owner, m_findBox->windowFlags());
    }
    // setup and buduj run on every call so the box reflects this dataset and these columns.
    m_findBox->setup(instance, dataset, columns, captions, dictionary);
    m_findBox->buduj();
    m_findBox->show();
    m_findBox->raise();
    m_findBox->activateWindow();
    // The box is shown without waiting, so the result is always false.
    return false;
}

TZR_Filtry_Findbox1* TZR_Filtry::findBox() const
{
    return m_findBox.data();
}

} // namespace tv::records
