/*
 * Shows the user administration dialog. PERSONEL rows are loaded through PersonnelStore into
 * m_rows, sorted in memory and copied into a QTableWidget whose row index equals the index in
 * m_rows. Each action button runs inside guarded(). Add and edit open TQ_DLL_User_Form_edit with a
 * save callback into the store; the list is then reloaded and the cursor put back on the row by
 * id. OK or a double click copies the current row into m_picked and closes with kResultOk. The
 * whole layout is placed with fixed geometry.
 */
#include "TQ_DLL_User_Form.h"

#include "DepartmentChooser.h"
#include "TQ_DLL_User_Form_edit.h"
#include "TQ_DLL_User_Uprawnienia.h"
#include "UserCard.h"
#include "UserWidgets.h"
#include "look/XiButton.h"
#include "ui/TZR_Tools.h"
#include "ui/VdxSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace tv::zrforms::userui;

namespace tv::zrforms {

namespace {

// The index of each name is cast to PersonnelStore::Sort, so the order must match the enum:
// Surname, DepartmentSurname, FunctionSurname, Id.
const QStringList kSortNames = {u"Nazwisko"_s, u"Wydział, Nazwisko"_s, u"Funkcja, Nazwisko"_s, u"Numer ID"_s};

} // namespace

TQ_DLL_User_Form::TQ_DLL_User_Form(db::DbHandle mainDb, UserAdminSettings settings,
                                   DepartmentChooser* chooser, QWidget* parent)
    : QDialog(parent), m_settings(std::move(settings)), m_chooser(chooser)
{
    // Handle 0 leaves m_connection without an adopted connection.
    if (mainDb != 0)
        m_connection.adopt(mainDb);
    // build() must come first: reload reads the checkbox, department edit and sort combo, and
    // fills the grid.
    build();
    reload(0);
    ui::VdxSet::vsCentreOnForm(this);
}

TQ_DLL_User_Form::~TQ_DLL_User_Form() = default;

void TQ_DLL_User_Form::build()
{
    setObjectName(u"Q_DLL_User_Form"_s);
    setWindowTitle(m_settings.caption);
    resize(820, 560);

    auto* bar = new QFrame(this);
    bar->setObjectName(u"Panel1"_s);
    bar->setGeometry(0, 0, 820, 40);
    auto* add = button(bar, u"XiButton1"_s, u"Dodaj"_s, {8, 6, 90, 28});
    auto* change = button(bar, u"XiButton2"_s, u"Edytuj"_s, {104, 6, 90, 28});
    auto* remove = button(bar, u"XiButton3"_s, u"Usuń"_s, {200, 6, 90, 28});
    auto* rights = button(bar, u"XiButton4"_s, u"Uprawnienia"_s, {296, 6, 110, 28});
    m_showBlocked = new QCheckBox(u"Pokaż zablokowanych użytkowników"_s, bar);
    m_showBlocked->setObjectName(u"CheckBox1"_s);
    m_showBlocked->setGeometry(416, 10, 260, 20);
    auto* print = button(bar, u"XiButton5"_s, u"Drukuj kartę"_s, {690, 6, 120, 28});
    // Without admin buttons, everything moves up 40 pixels (top 6 instead of 46) and the grid
    // grows by the same 40, so the lower part keeps its place.
    bar->setVisible(m_settings.showAdminButtons);

    const int top = m_settings.showAdminButtons ? 46 : 6;
    label(this, u"Label1"_s, u"Sortuj"_s, {8, top + 4, 50, 17});
    m_sort = new QComboBox(this);
    m_sort->setObjectName(u"ComboBox1"_s);
    m_sort->setGeometry(60, top, 180, 24);
    m_sort->addItems(kSortNames);
    label(this, u"Label2"_s, u"Wydział"_s, {260, top + 4, 60, 17});
    m_department = userui::edit(this, u"Edit1"_s, {320, top, 220, 24});
    m_department->setReadOnly(true);
    auto* chooseButton = button(this, u"SpeedButton1"_s, u"..."_s, {544, top, 28, 24});
    auto* clearButton = button(this, u"SpeedButton2"_s, u"X"_s, {576, top, 28, 24});
    // Without a chooser, the department can only be cleared, not chosen.
    chooseButton->setEnabled(m_chooser != nullptr);

    m_grid = new QTableWidget(0, 5, this);
    m_grid->setObjectName(u"XDBGrid1"_s);
    m_grid->setGeometry(8, top + 32, 804, 330 + (m_settings.showAdminButtons ? 0 : 40));
    m_grid->setHorizontalHeaderLabels(
        {u"ID"_s, u"Nazwisko"_s, u"Imie"_s, u"Funkcja"_s, u"Dział / Wydział"_s});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    ui::TZR_Tools().SetupGrid(m_grid, 1, true);
    m_grid->setStyleSheet(u"QTableView { selection-background-color: #0000A0; selection-color: white; }"_s);
    m_grid->setColumnWidth(0, 50);
    m_grid->setColumnWidth(1, 170);
    m_grid->setColumnWidth(2, 130);
    m_grid->setColumnWidth(3, 220);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    // QRect::bottom is top + height - 1. With admin buttons, the grid spans y 78 to 407, so below
    // is 413.
    const int below = m_grid->geometry().bottom() + 6;
    label(this, u"Label3"_s, u"Kontakty"_s, {8, below, 200, 17});
    m_contacts = memo(this, u"Memo1"_s, {8, below + 18, 398, 60});
    m_contacts->setReadOnly(true);
    label(this, u"Label4"_s, u"Uwagi"_s, {414, below, 200, 17});
    m_remarks = memo(this, u"Memo2"_s, {414, below + 18, 398, 60});
    m_remarks->setReadOnly(true);

    auto* ok = button(this, u"XiButton6"_s, u"OK"_s, {8, 522, 97, 29});
    auto* cancel = button(this, u"XiButton7"_s, u"Anuluj"_s, {112, 522, 97, 29});
    ok->setDefault(true);

    // Wraps a member action in guarded(), so every button below runs its action the same way.
    const auto on = [this](QPushButton* b, void (TQ_DLL_User_Form::*action)()) {
        connect(b, &QPushButton::clicked, this,
                [this, action] { guarded([this, action] { (this->*action)(); }); });
    };
    on(add, &TQ_DLL_User_Form::addUser);
    on(change, &TQ_DLL_User_Form::editUser);
    on(remove, &TQ_DLL_User_Form::deleteUser);
    on(rights, &TQ_DLL_User_Form::editPermissions);
    on(print, &TQ_DLL_User_Form::printCard);
    on(chooseButton, &TQ_DLL_User_Form::chooseDepartment);
    on(clearButton, &TQ_DLL_User_Form::clearDepartment);
    on(ok, &TQ_DLL_User_Form::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_showBlocked, &QCheckBox::toggled, this,
            [this] { guarded([this] { reload(current() ? current()->id : 0); }); });
    // Resorting reorders the loaded rows only; no database query runs.
    connect(m_sort, &QComboBox::currentIndexChanged, this, [this] { resort(); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] { showCurrent(); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { guarded([this] { pick(); }); });
}

void TQ_DLL_User_Form::reload(int locateId)
{
    m_rows = m_store.load(m_showBlocked->isChecked(), m_department->text());
    // currentIndex is -1 when nothing is selected. qMax turns that into 0, Surname order.
    PersonnelStore::sort(m_rows, PersonnelStore::Sort(qMax(0, m_sort->currentIndex())));
    fill(locateId);
}

void TQ_DLL_User_Form::resort()
{
    const int id = current() ? current()->id : 0;
    PersonnelStore::sort(m_rows, PersonnelStore::Sort(qMax(0, m_sort->currentIndex())));
    fill(id);
}

void TQ_DLL_User_Form::fill(int locateId)
{
    // Signals are blocked while items are replaced, so currentCellChanged does not run showCurrent
    // mid-fill. It is called once at the end instead.
    const QSignalBlocker block(m_grid);
    m_grid->setRowCount(int(m_rows.size()));
    int at = 0;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const PersonRow& row = m_rows[std::size_t(r)];
        const QStringList cells = {QString::number(row.id), row.surname, row.firstName, row.function,
                                   row.department};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (row.blocked) {
                QFont bold = m_grid->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setForeground(Qt::red);
            }
            m_grid->setItem(r, c, item);
        }
        // load selects only id > 0, so locateId 0 matches nothing and the cursor goes to the first
        // row.
        if (row.id == locateId)
            at = r;
    }
    // The current cell is put in column 1, the surname.
    if (!m_rows.empty())
        m_grid->setCurrentCell(at, 1);
    showCurrent();
}

const PersonRow* TQ_DLL_User_Form::current() const
{
    const int r = m_grid->currentRow();
    // The pointer is into m_rows and is invalidated by the next reload. Callers copy what they
    // need first, as editUser does with the id.
    return r >= 0 && r < int(m_rows.size()) ? &m_rows[std::size_t(r)] : nullptr;
}

void TQ_DLL_User_Form::showCurrent()
{
    const PersonRow* row = current();
    m_contacts->setPlainText(row ? row->contacts : QString());
    m_remarks->setPlainText(row ? row->remarks : QString());
}

void TQ_DLL_User_Form::addUser()
{
    if (!mayAdminister())
        return;
    int newId = 0;
    // The callback sets newId when the editor saves. It stays 0 if nothing was inserted.
    TQ_DLL_User_Form_edit editor(
        m_store, u"Dodaj  użytkownika"_s, PersonRow{}, m_chooser, m_settings.departmentType,
        [this, &newId](const PersonRow& row) { newId = m_store.insert(row); }, this);
    if (editor.exec() != TQ_DLL_User_Form_edit::kResultOk)
        return;
    reload(newId);
    // Permissions open only if the new user is on the current list. A department filter or blocked
    // status can hide the row, and the cursor then falls on the first row instead.
    if (const PersonRow* row = current(); row && row->id == newId)
        openPermissions(*row);
}

void TQ_DLL_User_Form::editUser()
{
    const PersonRow* row = current();
    if (!mayAdminister() || !row)
        return;
    const int id = row->id;
    TQ_DLL_User_Form_edit editor(
        m_store, u"Edytuj użytkownika"_s, *row, m_chooser, m_settings.departmentType,
        [this](const PersonRow& changed) { m_store.update(changed); }, this);
    if (editor.exec() == TQ_DLL_User_Form_edit::kResultOk)
        reload(id);
}

void TQ_DLL_User_Form::deleteUser()
{
    const PersonRow* row = current();
    if (!mayAdminister() || !row)
        return;
    // The question names the user's first name; a refusal leaves everything unchanged.
    if (!ui::VdxSet::Dtaknie1(u"usunąć "_s + row->firstName, 0))
        return;
    // row is still valid here; reload(0) afterwards rebuilds m_rows and puts the cursor on the
    // first row.
    m_store.remove(row->id);
    reload(0);
}

void TQ_DLL_User_Form::editPermissions()
{
    if (const PersonRow* row = current(); mayAdminister() && row)
        openPermissions(*row);
}

void TQ_DLL_User_Form::openPermissions(const PersonRow& row)
{
    TQ_DLL_User_Uprawnienia editor(m_store, m_settings, row.id,
                                   u"Uprawnienia dla : "_s + row.surname + u' ' + row.firstName, this);
    editor.exec();
}

void TQ_DLL_User_Form::printCard()
{
    if (const PersonRow* row = current(); mayAdminister() && row)
        UserCard::preview(this, *row);
}

void TQ_DLL_User_Form::chooseDepartment()
{
    if (!m_chooser)
        return;
    // Only a chosen phrase changes the filter and reloads; nullopt leaves the list as it is.
    if (const auto chosen = m_chooser->choose(this, m_settings.departmentType)) {
        m_department->setText(*chosen);
        reload(0);
    }
}

void TQ_DLL_User_Form::clearDepartment()
{
    // Clearing an already empty filter skips a pointless reload.
    if (m_department->text().isEmpty())
        return;
    m_department->clear();
    reload(0);
}

void TQ_DLL_User_Form::pick()
{
    if (const PersonRow* row = current())
        m_picked = *row;
    else
        m_picked = PersonRow{};
    done(kResultOk);
}

} // namespace tv::zrforms
