/*
 * Builds the fixed-layout user editor and carries one PersonRow through it: the constructor copies
 * the initial row into the fields and into m_row, row() lays the current field texts over m_row,
 * and confirm() hands that merged row to the save function. The password never sits in a field:
 * newPassword() asks for a plain password, refuses one the store already holds, and keeps only the
 * store's hash in m_row.pass, so the mask label and the Shift+Alt click on the image are the only
 * password display. The department is picked through the optional chooser with the department type
 * given at construction.
 */
#include "TQ_DLL_User_Form_edit.h"

#include "DepartmentChooser.h"
#include "UserWidgets.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace tv::zrforms::userui;

namespace tv::zrforms {

namespace {
// Passed as the last argument of every VdxSet call in this file.
constexpr int kScheme = 2;
} // namespace

TQ_DLL_User_Form_edit::TQ_DLL_User_Form_edit(PersonnelStore& store, const QString& caption,
                                             const PersonRow& initial, DepartmentChooser* chooser,
                                             int departmentType, Save save, QWidget* parent)
    : QDialog(parent), m_store(store), m_chooser(chooser), m_departmentType(departmentType),
      m_save(std::move(save)), m_row(initial)
{
    setObjectName(u"Q_DLL_User_Form_edit"_s);
    setWindowTitle(caption);
    // Every child below is placed at absolute coordinates, so the dialog is fixed in size rather
    // than laid out.
    setFixedSize(470, 420);

    // Each caption labels its field, also for screen readers.
    m_surname = edit(this, u"Edit1"_s, {104, 8, 353, 23});
    label(this, u"Label1"_s, u"Nazwisko"_s, {8, 12, 90, 17})->setBuddy(m_surname);
    m_firstName = edit(this, u"Edit2"_s, {104, 38, 353, 23});
    label(this, u"Label2"_s, u"Imie"_s, {8, 42, 90, 17})->setBuddy(m_firstName);
    m_function = edit(this, u"Edit3"_s, {104, 68, 353, 23});
    label(this, u"Label3"_s, u"Funkcja"_s, {8, 72, 90, 17})->setBuddy(m_function);
    m_department = edit(this, u"Edit4"_s, {104, 98, 321, 23});
    label(this, u"Label4"_s, u"Dział"_s, {8, 102, 90, 17})->setBuddy(m_department);
    auto* departmentButton = button(this, u"SpeedButton1"_s, u"..."_s, {430, 98, 27, 23});
    departmentButton->setAccessibleName(u"Dział"_s);
    // Without a chooser the button is disabled, and chooseDepartment() also returns at once, so
    // both paths guard a null chooser.
    departmentButton->setEnabled(m_chooser != nullptr);
    label(this, u"Label5"_s, u"Status"_s, {8, 132, 90, 17});
    m_blocked = new QCheckBox(u"Zablokowany"_s, this);
    m_blocked->setObjectName(u"CheckBox1"_s);
    m_blocked->setGeometry(104, 130, 200, 21);
    label(this, u"Label6"_s, u"Dane \r\nkontaktowe"_s, {8, 160, 90, 34});
    m_contacts = memo(this, u"Memo1"_s, {104, 160, 353, 70});
    label(this, u"Label7"_s, u"Uwagi"_s, {8, 238, 90, 17});
    m_remarks = memo(this, u"Memo2"_s, {104, 238, 353, 70});
    label(this, u"Label8"_s, u"Hasło"_s, {8, 322, 90, 17});
    m_passImage = label(this, u"Image1"_s, QString(), {70, 318, 26, 26});
    m_passImage->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(22, 22));
    // Lets eventFilter() see mouse presses on the password image.
    m_passImage->installEventFilter(this);
    m_passMask = label(this, u"Label9"_s, QString(), {104, 322, 321, 17});
    auto* passButton = button(this, u"XiButton3"_s, u"..."_s, {430, 318, 27, 23});
    passButton->setAccessibleName(u"Hasło"_s);

    auto* ok = button(this, u"XiButton1"_s, u"OK"_s, {8, 380, 97, 29});
    auto* cancel = button(this, u"XiButton2"_s, u"Anuluj"_s, {112, 380, 97, 29});
    ok->setDefault(true);

    // m_row already holds a copy of the initial row, so members with no field here, pass among
    // them, survive into row() unchanged.
    m_surname->setText(initial.surname);
    m_firstName->setText(initial.firstName);
    m_function->setText(initial.function);
    m_department->setText(initial.department);
    m_blocked->setChecked(initial.blocked);
    m_contacts->setPlainText(initial.contacts);
    m_remarks->setPlainText(initial.remarks);
    // Runs after m_row is set, so an existing user opens with the mask shown and a new one with an
    // empty label.
    showPassword();

    // The department and password buttons go through guarded(); OK calls confirm() directly, which
    // catches AppError itself.
    connect(departmentButton, &QPushButton::clicked, this,
            [this] { guarded([this] { chooseDepartment(); }); });
    connect(passButton, &QPushButton::clicked, this, [this] { guarded([this] { newPassword(); }); });
    connect(ok, &QPushButton::clicked, this, &TQ_DLL_User_Form_edit::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Static, so the text shown by the Shift+Alt click can be got without an editor instance.
QString TQ_DLL_User_Form_edit::hashOnlyText()
{
    return u"(zapisany jest tylko skrót hasła, samego hasła nie da się pokazać)"_s;
}

// With kMaskLength 8, any non-empty stored hash shows as "########" and an empty pass as a blank
// label.
void TQ_DLL_User_Form_edit::showPassword()
{
    // The same length for every password: the row tells nothing about it.
    m_passMask->setText(m_row.pass.isEmpty() ? QString() : QString(kMaskLength, u'#'));
}

bool TQ_DLL_User_Form_edit::eventFilter(QObject* watched, QEvent* event)
{
    // Only a press on the password image with both Shift and Alt held, and only when a hash is
    // stored, swaps the mask for hashOnlyText(); the next showPassword() call restores the mask.
    if (watched == m_passImage && event->type() == QEvent::MouseButtonPress) {
        const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
        if ((mods & Qt::ShiftModifier) && (mods & Qt::AltModifier) && !m_row.pass.isEmpty())
            m_passMask->setText(hashOnlyText());
    }
    // The event is always passed on, so this filter never consumes it.
    return QDialog::eventFilter(watched, event);
}

PersonRow TQ_DLL_User_Form_edit::row() const
{
    // Starts from m_row, so pass comes from the last newPassword() or from the initial row.
    PersonRow row = m_row;
    row.surname = m_surname->text();
    row.firstName = m_firstName->text();
    row.function = m_function->text();
    row.department = m_department->text();
    row.blocked = m_blocked->isChecked();
    row.contacts = m_contacts->toPlainText();
    row.remarks = m_remarks->toPlainText();
    return row;
}

void TQ_DLL_User_Form_edit::newPassword()
{
    QString password;
    ui::VdxSet::Dsetpass(kScheme, password);
    // An empty result leaves m_row.pass and the mask as they were.
    if (password.isEmpty())
        return;
    // The plain text is checked before hashing; a taken password also leaves the old hash in
    // place.
    if (m_store.passwordTaken(password)) {
        ui::VdxSet::Dalarm2(u"Podane hasło jest już w bazie !  "_s, kScheme);
        return;
    }
    m_row.pass = m_store.hash(password);
    showPassword();
}

void TQ_DLL_User_Form_edit::chooseDepartment()
{
    if (!m_chooser)
        return;
    // An empty optional leaves the department text as it was typed.
    if (const auto chosen = m_chooser->choose(this, m_departmentType))
        m_department->setText(*chosen);
}

void TQ_DLL_User_Form_edit::confirm()
{
    // Checks run in order: surname first, then password, and either failure keeps the dialog open
    // with everything typed.
    if (m_surname->text().isEmpty()) {
        ui::VdxSet::Dok1(u"Pole nazwisko nie może być puste"_s, true, kScheme);
        return;
    }
    // A new user can't be confirmed until newPassword() has stored a hash.
    if (m_row.pass.isEmpty()) {
        ui::VdxSet::Dok1(u"Nie podano hasła !"_s, true, kScheme);
        return;
    }
    // An AppError from the save shows its message and returns before done(), so the editor stays
    // open with the typed values; other exceptions are not caught here.
    try {
        // With no save function, OK just closes the dialog with kResultOk.
        if (m_save)
            m_save(row());
    } catch (const util::AppError& e) {
        ui::VdxSet::Dok1(e.message(), true, kScheme);
        return;
    }
    // Ends with kResultOk (10), not QDialog::Accepted, so callers compare exec() against
    // kResultOk.
    done(kResultOk);
}

} // namespace tv::zrforms
