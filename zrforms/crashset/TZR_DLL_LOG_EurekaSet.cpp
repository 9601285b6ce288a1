/*
 * A modal tool window that loads the crash-report settings through config::CrashSettings::read
 * from the given ini file and secret box, then shows them in combo boxes, line edits and a spin
 * box. The constructor builds every widget before calling fill. OK runs save, which asks for
 * confirmation, collects the fields through shown and writes them with the same file and box; it
 * ends with result 10 only if writing succeeds. Anuluj ends with 0. The window holds only
 * references to the ini file and the box, so both must outlive it.
 */
#include "crashset/TZR_DLL_LOG_EurekaSet.h"

#include "ini/IniFile.h"
#include "look/GradientBackdrop.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <limits>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

namespace {
// The line edit is owned by parent through Qt's parent-child tree and named so it can be found by
// object name.
QLineEdit* edit(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}
} // namespace

TZR_DLL_LOG_EurekaSet::TZR_DLL_LOG_EurekaSet(ini::IniFile& settings, const users::SecretBox& box,
                                             QWidget* parent)
    : QDialog(parent, Qt::Tool), m_settings(settings), m_box(box)
{
    setObjectName(u"TZR_DLL_LOG_EurekaSet"_s);
    setModal(true);
    setWindowTitle(u"EurekaLog dla oprogramowania Quorix"_s);
    setFixedSize(528, 387);

    auto* heading = new look::GradientBackdrop(this);
    heading->setObjectName(u"JvGradient1"_s);
    heading->setFixedHeight(34);
    ui::VdxSet::vsGradient(heading, 2);
    auto* headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(6, 2, 6, 2);
    auto* title = new QLabel(u" Ustawienia systemu raportowania błędów EurekaLog"_s, heading);
    title->setObjectName(u"Label1"_s);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    auto* picture = new QLabel(heading);
    picture->setObjectName(u"Image1"_s);
    // The icon comes from the current style, so its look follows the platform.
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(28, 28));
    headingRow->addWidget(title, 1);
    headingRow->addWidget(picture);

    auto* note = new QLabel(u"Uwaga - zmiany będą obowiązywać po ponownym uruchomieniu aplikacji"_s, this);
    note->setObjectName(u"Label2"_s);
    note->setStyleSheet(u"color: maroon;"_s);

    auto* placeBox = new QGroupBox(u"Miejsce zapisu  plliku logu z błędami"_s, this);
    placeBox->setObjectName(u"GroupBox1"_s);
    m_place = new QComboBox(placeBox);
    m_place->setObjectName(u"ComboBox1"_s);
    // The item order is the stored logPlace value. fill selects by index and shown reads the index
    // back, so reordering these items changes what is saved.
    m_place->addItems({u"Nie zapisuj pliku logu"_s, u"W katalogu danych aplikacji"_s,
                       u"W katalogu aplikacji"_s, u"W katalogu Moje Dokumenty"_s,
                       u"W katalogu wskazanym niżej"_s});
    m_folder = edit(placeBox, u"Edit1"_s);
    auto* placeRow = new QHBoxLayout(placeBox);
    placeRow->addWidget(m_place);
    placeRow->addWidget(m_folder, 1);

    auto* mailBox = new QGroupBox(u"Wysyłanie listu E-Mail z raportem"_s, this);
    mailBox->setObjectName(u"GroupBox2"_s);
    m_mailMode = new QComboBox(mailBox);
    m_mailMode->setObjectName(u"ComboBox2"_s);
    // As with the place list, the position of each item is the mailMode value that is read and
    // written.
    m_mailMode->addItems(
        {u"Nie wysyłaj"_s, u"Wyślij do producenta"_s, u"Wyślij na mój adres - sam wyśle do producenta"_s});
    auto* ownLabel = new QLabel(u"Mój adres pod który należy wysłać  raport"_s, mailBox);
    ownLabel->setObjectName(u"Label3"_s);
    m_mail = edit(mailBox, u"Edit2"_s);
    auto* mailRow = new QGridLayout(mailBox);
    mailRow->addWidget(m_mailMode, 0, 0, 1, 2);
    mailRow->addWidget(ownLabel, 1, 0);
    mailRow->addWidget(m_mail, 1, 1);

    auto* accountBox = new QGroupBox(u"Parametry konta z którego należy wysłać raport"_s, this);
    accountBox->setObjectName(u"GroupBox3"_s);
    m_senderMail = edit(accountBox, u"Edit3"_s);
    m_host = edit(accountBox, u"Edit4"_s);
    m_port = new QSpinBox(accountBox);
    m_port->setObjectName(u"SpinEdit1"_s);
    // The full int range means any stored port reaches the box unclamped and is written back as it
    // was read.
    m_port->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_login = edit(accountBox, u"Edit5"_s);
    m_password = edit(accountBox, u"Edit6"_s);
    m_password->setEchoMode(QLineEdit::Password);
    // The style sheet sets the character drawn for each hidden letter of the password.
    m_password->setStyleSheet(u"QLineEdit { lineedit-password-character: 35; }"_s);
    auto* account = new QGridLayout(accountBox);
    // Each caption takes the even grid column and its box the odd one after it, so column 1 uses
    // grid columns 2 and 3.
    const auto addBox = [accountBox, account](const QString& caption, QWidget* box, int row, int column) {
        account->addWidget(new QLabel(caption, accountBox), row, column * 2);
        account->addWidget(box, row, column * 2 + 1);
    };
    addBox(u"Adres Mail"_s, m_senderMail, 0, 0);
    addBox(u"Host"_s, m_host, 0, 1);
    addBox(u"Port"_s, m_port, 1, 0);
    addBox(u"Login"_s, m_login, 1, 1);
    addBox(u"Hasło"_s, m_password, 2, 0);

    auto* ok = new look::XiButton(u"OK"_s, this);
    ok->setObjectName(u"XiButton1"_s);
    auto* cancel = new look::XiButton(u"Anuluj"_s, this);
    cancel->setObjectName(u"XiButton2"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(heading);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(note);
    body->addWidget(placeBox);
    body->addWidget(mailBox);
    body->addWidget(accountBox);
    body->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body, 1);

    connect(ok, &QPushButton::clicked, this, &TZR_DLL_LOG_EurekaSet::save);
    // Anuluj closes with result 0 without asking and without writing anything.
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
    // Reads only after every widget exists, because fill writes into all of them.
    fill(config::CrashSettings::read(m_settings, m_box));
}

void TZR_DLL_LOG_EurekaSet::fill(const config::CrashSettings& settings)
{
    // The combo indexes follow the item lists built in the constructor.
    m_place->setCurrentIndex(settings.logPlace);
    m_folder->setText(settings.userPath);
    m_mailMode->setCurrentIndex(settings.mailMode);
    m_mail->setText(settings.mail);
    m_senderMail->setText(settings.senderMail);
    m_host->setText(settings.host);
    m_port->setValue(settings.port);
    m_login->setText(settings.login);
    m_password->setText(settings.password);
}

// Builds a fresh value from the widgets alone. Any CrashSettings fields not set here keep their
// default values.
config::CrashSettings TZR_DLL_LOG_EurekaSet::shown() const
{
    config::CrashSettings settings;
    settings.logPlace = m_place->currentIndex();
    settings.userPath = m_folder->text();
    settings.mailMode = m_mailMode->currentIndex();
    settings.mail = m_mail->text();
    settings.senderMail = m_senderMail->text();
    settings.host = m_host->text();
    settings.port = m_port->value();
    settings.login = m_login->text();
    settings.password = m_password->text();
    return settings;
}

void TZR_DLL_LOG_EurekaSet::save()
{
    ui::VdxSet::vsCentreOnForm(this);
    // Answering no leaves the window open with nothing written.
    if (!ui::VdxSet::Dtaknie1(u"Zapisać zmiany w ustawieniach ?"_s, 2))
        return;
    QString error;
    // Written with the same file and box it was read from. Failure is reported through the return
    // value, with the reason in error.
    if (!shown().write(m_settings, m_box, &error)) {
        // Nothing saved: the window stays open with what was typed.
        ui::VdxSet::Dok1(error, false, 2);
        return;
    }
    // Result 10 is the tag the export checks before returning 1.
    done(10);
}

} // namespace tv::zrforms
