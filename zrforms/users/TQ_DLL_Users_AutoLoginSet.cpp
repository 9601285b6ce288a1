/*
 * Holds two dialogs. The first reads the remembered password, when its file exists, through a
 * SecretBox built from the key file, shows it masked, and on OK writes the typed password back
 * through a new SecretBox on the same key file; a failed write shows the error and keeps the
 * dialog open. status() returns the label text chosen at construction. The second only shows a
 * fixed rich-text message about a refused remembered password with an OK button.
 */
#include "TQ_DLL_Users_AutoLoginSet.h"

#include "UserWidgets.h"
#include "look/XiButton.h"
#include "ui/MysysWindow.h"
#include "ui/VdxSet.h"
#include "users/RememberedPassword.h"
#include "users/SecretBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace tv::zrforms::userui;

namespace tv::zrforms {

TQ_DLL_Users_AutoLoginSet::TQ_DLL_Users_AutoLoginSet(const QString& fileName, const QString& keyFile,
                                                     bool autoLoginOn, QWidget* parent)
    : QDialog(parent), m_fileName(fileName), m_keyFile(keyFile)
{
    setObjectName(u"Q_DLL_Users_AutoLoginSet"_s);
    setWindowTitle(u"Q_DLL_Users_AutoLoginSet"_s);
    setFixedSize(400, 210);
    label(this, u"Label1"_s,
          u"Załącz tę funkcję i wpisz swoje hasło\r\na program po uruchomieniu nie będzie Cię o nie pytał"_s,
          {8, 8, 384, 34});
    label(this, u"Label2"_s, u"Twoje hasło"_s, {8, 56, 100, 17});
    m_password = edit(this, u"Edit1"_s, {110, 52, 200, 23});
    maskWithHash(m_password);
    label(this, u"Label3"_s, u"Dotyczy TEJ kopi programu !"_s, {8, 88, 300, 17});
    auto* where = label(this, u"Label4"_s, u"(i)"_s, {370, 88, 20, 17});
    where->setToolTip(QFileInfo(fileName).absoluteFilePath());
    m_status = label(this, u"Label5"_s, QString(), {8, 116, 384, 17});
    auto* ok = button(this, u"XiButton1"_s, u"OK"_s, {8, 170, 97, 29});
    auto* cancel = button(this, u"XiButton2"_s, u"Anuluj"_s, {112, 170, 97, 29});
    ok->setDefault(true);

    // With the file present, the status follows autoLoginOn; without it, the status is the same
    // whatever the flag says.
    if (QFileInfo::exists(fileName)) {
        m_password->setText(users::RememberedPassword::read(fileName, users::SecretBox(keyFile)));
        m_status->setText(autoLoginOn ? u"AutoLogowanie załączone"_s : u"AutoLogowanie WYŁĄCZONE"_s);
    } else {
        m_status->setText(u"Brak zapamiętanego hasła"_s);
    }
    ui::MysysWindow::PlaceAtCursor(this);
    connect(ok, &QPushButton::clicked, this, [this] { guarded([this] { confirm(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TQ_DLL_Users_AutoLoginSet::status() const
{
    return m_status->text();
}

void TQ_DLL_Users_AutoLoginSet::confirm()
{
    QString error;
    // The field is passed as it stands, an empty one too; no check is made here before writing.
    if (!users::RememberedPassword::write(m_fileName, m_password->text(), users::SecretBox(m_keyFile),
                                          &error)) {
        ui::VdxSet::Dok1(error, true, 2);
        return;
    }
    // Ends with QDialog::Accepted, unlike the other user dialogs, which return kResultOk.
    accept();
}

TQ_DLL_User_ALError::TQ_DLL_User_ALError(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"Q_DLL_User_ALError"_s);
    setWindowTitle(u"Bład logowania !"_s);
    setFixedSize(460, 170);
    auto* text =
        label(this, u"HTMLabel1"_s,
              u"<b>Nieprawidłowe hasło z ustawień !! </b><br>Załaczyłeś opcję automatycznego logowania "
              "zapamiętanym hasłem<br>lecz to hasło jest nieprawidłowe<br><br>Wprowadz poprawne hasło lub "
              "wyłącz automatyczne logowanie "_s,
              {8, 8, 444, 110});
    // Rich text, so the <b> and <br> tags in the message render instead of showing as text.
    text->setTextFormat(Qt::RichText);
    auto* ok = button(this, u"XiButton1"_s, u"OK"_s, {8, 130, 97, 29});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tv::zrforms
