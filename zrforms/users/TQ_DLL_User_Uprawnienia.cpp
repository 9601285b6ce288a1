/*
 * Edits one user's permissions: a list of PermissionForm::kRows checkable items, one combo per
 * level list and an alternative password field. The constructor builds the combos first and
 * records each one's choice count, because load() needs those counts to decode the stored
 * permission string into ticks and combo indexes. form() reads ticks and indexes back, encoded()
 * turns them into the string again, and confirm() saves that string together with the hashed
 * alternative password. The tick clipboard is a function-local static shared by every instance, so
 * ticks copied in one user's editor can be pasted into another's.
 */
#include "TQ_DLL_User_Uprawnienia.h"

#include "PersonnelStore.h"
#include "UserWidgets.h"
#include "info/TZR_DLL_InfoHTMLLabel.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace tv::zrforms::userui;

namespace tv::zrforms {

namespace {
// Passed as the last argument of VdxSet::Dalarm2 in confirm().
constexpr int kScheme = 2;
constexpr int kListHeight = 404;
// Used when no level list has choices: the list then reaches from y 32 to 516, over the hidden
// combo row at 442 and just above the note at 520.
constexpr int kTallListHeight = 484;
} // namespace

std::array<bool, PermissionForm::kRows>& TQ_DLL_User_Uprawnienia::clipboard()
{
    // Starts all false and lives for the whole process; a paste before any copy unticks every
    // named row.
    static std::array<bool, PermissionForm::kRows> ticks{};
    return ticks;
}

TQ_DLL_User_Uprawnienia::TQ_DLL_User_Uprawnienia(PersonnelStore& store, const UserAdminSettings& settings,
                                                 int userId, const QString& heading, QWidget* parent)
    : QDialog(parent), m_store(store), m_settings(settings), m_userId(userId)
{
    setObjectName(u"Q_DLL_User_Uprawnienia"_s);
    setWindowTitle(u"Uprawnienia"_s);
    setFixedSize(720, 600);
    label(this, u"Label1"_s, heading, {8, 8, 700, 20});
    m_list = new QListWidget(this);
    m_list->setObjectName(u"CheckListBox1"_s);
    m_list->setGeometry(8, 32, 420, kListHeight);
    // Clamps the configured count to 0..kRows: with permissionCount 12, rows 0 to 11 get their
    // names and the rest read "Rezerwa"; a negative count makes every row a reserve.
    const int count = qBound(0, settings.permissionCount, PermissionForm::kRows);
    // All kRows items are always created, so load() and form() may index every row.
    for (int i = 0; i < PermissionForm::kRows; ++i) {
        auto* item =
            new QListWidgetItem(i < count ? settings.permissionNames[std::size_t(i)] : u"Rezerwa"_s, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }

    bool anyList = false;
    for (std::size_t j = 0; j < PermissionForm::kLists; ++j) {
        // A level list with no choices gets a hidden combo and a count of 0, which load() uses to
        // skip it.
        const QStringList choices = PermissionForm::choices(settings.levelLists[j]);
        m_choiceCounts[j] = int(choices.size());
        auto* combo = new QComboBox(this);
        combo->setObjectName(u"ComboBox"_s + QString::number(j + 1));
        // Combos sit side by side 106 pixels apart: list 0 at x 8, list 3 at x 326.
        combo->setGeometry(8 + int(j) * 106, 442, 100, 23);
        combo->addItems(choices);
        combo->setVisible(!choices.isEmpty());
        anyList = anyList || !choices.isEmpty();
        m_levels[j] = combo;
    }
    if (!anyList)
        m_list->resize(m_list->width(), kTallListHeight);

    auto* all = button(this, u"XiButton3"_s, u"ustaw wszystkie"_s, {440, 32, 130, 27});
    auto* none = button(this, u"XiButton4"_s, u"skasuj wszystkie"_s, {440, 64, 130, 27});
    auto* tools = button(this, u"XiButton5"_s, u"Narzędzia"_s, {440, 96, 130, 27});
    // The menu is parented to the tools button, so it is freed with it.
    auto* menu = new QMenu(tools);
    menu->setObjectName(u"PopupMenu1"_s);
    menu->addAction(u"Skopiuj uprawnienia do schowka"_s, this, [this] { copyToClipboard(); });
    menu->addAction(u"Wpisz uprawnienia ze chowka"_s, this, [this] { pasteFromClipboard(); });
    tools->setMenu(menu);
    auto* info = button(this, u"XiButton6"_s, u"INFO"_s, {440, 128, 130, 27});
    // The INFO button is shown only when the settings carry info text.
    info->setVisible(!settings.permissionInfo.isEmpty());

    label(this, u"Label2"_s, u"Alternatywne hasło logowania (Kod kreskowy)"_s, {440, 154, 272, 34})
        ->setWordWrap(true);
    m_pass2 = edit(this, u"Edit1"_s, {440, 190, 270, 23});
    maskWithHash(m_pass2);
    label(this, u"Label3"_s,
          u"Uwaga - zmiany uprawnień aktualnie zalogowanego użytkownika \r\nobowiązują dopiero po ponownym "
          "jego zalogowaniu "_s,
          {8, 520, 700, 34});

    auto* ok = button(this, u"XiButton1"_s, u"OK"_s, {8, 562, 97, 29});
    auto* cancel = button(this, u"XiButton2"_s, u"Anuluj"_s, {112, 562, 97, 29});
    ok->setDefault(true);
    connect(all, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(info, &QPushButton::clicked, this, [this] { showInfo(); });
    connect(ok, &QPushButton::clicked, this, [this] { guarded([this] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, since decoding needs m_choiceCounts and setting indexes needs the combos and
    // items built above.
    load();
}

void TQ_DLL_User_Uprawnienia::load()
{
    const PermissionForm form = PermissionForm::decode(m_store.permissionString(m_userId),
                                                       m_settings.permissionCount, m_choiceCounts);
    for (int i = 0; i < PermissionForm::kRows; ++i)
        m_list->item(i)->setCheckState(form.ticks[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
    // Lists with no choices are skipped, since their combo has no item to select.
    for (std::size_t j = 0; j < PermissionForm::kLists; ++j)
        if (m_choiceCounts[j] > 0)
            m_levels[j]->setCurrentIndex(form.levels[j]);
    // Only a placeholder is set; the field stays empty, so confirm() leaves the stored alternative
    // password alone unless a new one is typed.
    if (!m_store.alternativePassword(m_userId).isEmpty())
        m_pass2->setPlaceholderText(u"zapisane - wpisz nowe, aby zmienić"_s);
}

PermissionForm TQ_DLL_User_Uprawnienia::form() const
{
    PermissionForm form;
    for (int i = 0; i < PermissionForm::kRows; ++i)
        form.ticks[std::size_t(i)] = m_list->item(i)->checkState() == Qt::Checked;
    for (std::size_t j = 0; j < PermissionForm::kLists; ++j)
        form.levels[j] = qMax(0, m_levels[j]->currentIndex());
    return form;
}

QString TQ_DLL_User_Uprawnienia::encoded() const
{
    return form().encode(m_choiceCounts);
}

void TQ_DLL_User_Uprawnienia::tickAll(bool on)
{
    // Limited to the first count rows; reserve rows keep their ticks.
    for (int i = 0; i < qBound(0, m_settings.permissionCount, PermissionForm::kRows); ++i)
        m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TQ_DLL_User_Uprawnienia::copyToClipboard()
{
    // Only entries up to count are overwritten; higher entries keep what an editor with a larger
    // count copied earlier.
    for (int i = 0; i < qBound(0, m_settings.permissionCount, PermissionForm::kRows); ++i)
        clipboard()[std::size_t(i)] = m_list->item(i)->checkState() == Qt::Checked;
}

void TQ_DLL_User_Uprawnienia::pasteFromClipboard()
{
    for (int i = 0; i < qBound(0, m_settings.permissionCount, PermissionForm::kRows); ++i)
        m_list->item(i)->setCheckState(clipboard()[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

void TQ_DLL_User_Uprawnienia::showInfo()
{
    TZR_DLL_InfoHTMLLabel window(this);
    window.setup(false, 1, u"Info"_s, m_settings.permissionInfo, 0, 0);
    window.exec();
}

void TQ_DLL_User_Uprawnienia::confirm()
{
    // Stays empty when the field is empty, which per the class rule keeps the stored alternative
    // password.
    std::optional<QString> pass2;
    if (!m_pass2->text().isEmpty()) {
        // Checked against every stored password in plain text before hashing; a taken one shows
        // the alarm and saves nothing.
        if (m_store.passwordTaken(m_pass2->text())) {
            ui::VdxSet::Dalarm2(u"Podane hasło jest już w bazie !  "_s, kScheme);
            return;
        }
        pass2 = m_store.hash(m_pass2->text());
    }
    // Permissions and the optional alternative password go in one call, and the dialog closes only
    // after it returns.
    m_store.savePermissions(m_userId, encoded(), pass2);
    done(kResultOk);
}

} // namespace tv::zrforms
