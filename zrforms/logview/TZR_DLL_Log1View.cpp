/*
 * A modal dialog that lists the log rows of a period and kind, prints them and, when allowed,
 * deletes them. The time panel and kind combo feed filter(), and each change calls reload(), which
 * hands the filter to LogList. The grid shows LogList's dataset through DatasetModel, wrapped by
 * LogRowsModel. m_filling holds reloads off until the constructor has set the controls. The same
 * filter drives deletion, so the rows removed are the rows shown.
 */
#include "logview/TZR_DLL_Log1View.h"

#include "db/DatasetModel.h"
#include "db/FbError.h"
#include "logview/LogList.h"
#include "logview/LogReport.h"
#include "logview/LogRowsModel.h"
#include "look/XiButton.h"
#include "timepanel/TTimePanelM.h"
#include "ui/TZR_Tools.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
constexpr int kScheme = 2;
constexpr int kKindColumn = 2;

// Appends the detail on a new line only when there is one.
void showError(const util::AppError& error)
{
    ui::VdxSet::Dok1(error.detail().isEmpty() ? error.message() : error.message() + u"\n"_s + error.detail(),
                     false, kScheme);
}
} // namespace

TZR_DLL_Log1View::TZR_DLL_Log1View(db::DbHandle handle, const log::LogViewerRecord& kinds, bool allowDelete,
                                   QWidget* parent)
    : QDialog(parent), m_list(std::make_unique<LogList>(handle)), m_allowDelete(allowDelete)
{
    setObjectName(u"TZR_DLL_Log1View"_s);
    setModal(true);
    setSizeGripEnabled(true);
    resize(900, 600);
    setWindowTitle(kinds.title);

    auto* bar = new QWidget(this);
    bar->setObjectName(u"Panel1"_s);
    m_panel = new TTimePanelM(bar);
    m_kinds = new QComboBox(bar);
    m_kinds->setObjectName(u"ComboBox1"_s);
    m_kinds->setMinimumWidth(180);
    m_kinds->addItem(u"wszystko"_s);
    // The combo index equals the kind number, with index 0 for every kind. The bound keeps the
    // loop inside kindNames when kindCount exceeds it: kindCount 5 with 3 names gives three
    // entries.
    for (int kind = 1; kind <= qBound(0, kinds.kindCount, int(kinds.kindNames.size())); ++kind)
        m_kinds->addItem(kinds.kindNames[std::size_t(kind - 1)]);
    m_print = new look::XiButton(u"Drukuj"_s, bar);
    m_print->setObjectName(u"XiButton1"_s);
    m_delete = new look::XiButton(u"Usuń wszytskie widoczne rekordy"_s, bar);
    m_delete->setObjectName(u"XiButton2"_s);
    for (auto* button : {m_print, m_delete})
        button->setFixedHeight(20);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(m_panel);
    row->addWidget(m_kinds);
    row->addWidget(m_print);
    row->addWidget(m_delete);
    row->addStretch(1);

    // The row model must exist before buildGrid(), which sets its source and hands it to the grid.
    m_rows = new LogRowsModel(kinds, kKindColumn, this);
    buildGrid();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_grid, 1);

    connect(m_panel, &TTimePanelM::Ontchanged, this, [this] { reload(); });
    connect(m_kinds, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    connect(m_print, &QPushButton::clicked, this, &TZR_DLL_Log1View::printVisible);
    connect(m_delete, &QPushButton::clicked, this, &TZR_DLL_Log1View::deleteVisible);
    connect(&m_list->dataset(), &db::BrowseDataset::fetchFailed, this,
            [](const db::FbError& error) { showError(error); });

    // Filled with refreshing held off; one read at the end.
    m_kinds->setCurrentIndex(0);
    // Both calls may fire the reload signals; m_filling, still true, makes reload() return at
    // once.
    m_panel->setCurrentMonth();
    m_filling = false;
    reload();
    m_delete->setVisible(m_allowDelete);
}

TZR_DLL_Log1View::~TZR_DLL_Log1View()
{
    // The models refer to the dataset: they go first.
    m_grid->setModel(nullptr);
    // Without these deletes the models, as QObject children, would only go in ~QObject, after
    // m_list and its dataset were already destroyed.
    delete m_rows;
    delete m_model;
}

void TZR_DLL_Log1View::buildGrid()
{
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"XDBGrid1"_s);
    m_model = new db::DatasetModel(m_list->dataset(), this);
    // This column order puts TE at kKindColumn, where LogRowsModel shows the kind's name instead
    // of its number.
    m_model->setColumns({{u"CZAS"_s, u"Czas"_s},
                         {u"USR"_s, u"Użytkownik"_s},
                         {u"TE"_s, u"Typ zdarzenia"_s},
                         {u"EV"_s, u"Zdarzenie"_s}});
    m_rows->setSourceModel(m_model);
    m_grid->setModel(m_rows);
    ui::TZR_Tools().SetupGrid(m_grid, 1, true);
    m_grid->setColumnWidth(0, 130);
    m_grid->setColumnWidth(1, 160);
    m_grid->setColumnWidth(kKindColumn, 170);
    m_grid->horizontalHeader()->setStretchLastSection(true);
}

LogFilter TZR_DLL_Log1View::filter() const
{
    // currentIndex() is -1 when nothing is selected; qMax turns that into 0, every kind.
    return {qMax(0, m_kinds->currentIndex()), m_panel->datestart(), m_panel->datestop()};
}

void TZR_DLL_Log1View::reload()
{
    if (m_filling)
        return;
    try {
        // Load errors arrive here as exceptions; errors while fetching further rows come through
        // fetchFailed.
        m_list->load(filter());
    } catch (const util::AppError& error) {
        showError(error);
    }
}

void TZR_DLL_Log1View::deleteVisible()
{
    // Checked again here because the method is public and may be called while the button is
    // hidden.
    if (!m_allowDelete)
        return;
    ui::VdxSet::vsCentreOnForm(this);
    if (!ui::VdxSet::Dtaknie1(u"Usunąć wszystkie widoczne rekordy ??  "_s, kScheme))
        return;
    // Built from the same filter as the list, so it matches the rows on screen.
    const QString refused = m_list->deleteRows(filter());
    // A refused delete leaves the rows; the database says why.
    if (!refused.isEmpty())
        ui::VdxSet::Dok1(refused, false, kScheme);
    // Reloads even after a refusal, so the grid shows what the database now holds.
    reload();
}

void TZR_DLL_Log1View::printVisible()
{
    // The report is built once, from the dataset's current rows and the window title.
    const LogReport report(windowTitle(), LogReport::rowsOf(m_list->dataset()));
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(u"PrintPreview"_s);
    preview.setWindowTitle(u"Drukuj"_s);
    // The preview may ask for pages more than once, and each request prints the same report.
    // Capturing by reference holds because exec() returns before report leaves scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&report](QPrinter* target) { report.print(*target); });
    preview.exec();
}

void TZR_DLL_Log1View::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres on every show, after the base class has handled the event.
    ui::VdxSet::vsCentreOnForm(this);
}

} // namespace tv::zrforms
