/*
 * Reads and writes the crash reporter's settings in one section of an ini file and picks the
 * folder for reports. The password is stored sealed with users::SecretBox as base64 behind a
 * marker; reading also accepts the older form, every Windows-1250 byte inverted. write seals first
 * and writes nothing when sealing fails.
 */
#include "config/CrashSettings.h"

#include "ini/IniFile.h"
#include "text/Win1250.h"
#include "users/SecretBox.h"

namespace tv::config {

using namespace Qt::StringLiterals;

namespace {
// Marks a sealed value; an older inverted password would have to begin
// with the marker's seven-character inverse to be mistaken for one.
const QString kSealedMark = u"sealed:"_s;

QString withSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}
} // namespace

QString CrashSettings::section()
{
    return u"EurekaSets"_s;
}

QString CrashSettings::invertText(const QString& text)
{
    QByteArray bytes = text::toWin1250Lossy(text);
    // Each byte becomes 255 minus itself, so 0x41 gives 0xBE and a second pass gives 0x41 back;
    // characters outside Windows-1250 are lost first.
    for (char& c : bytes)
        c = char(255 - static_cast<unsigned char>(c));
    return text::fromWin1250(bytes);
}

QString CrashSettings::sealPassword(const QString& password, const users::SecretBox& box, QString* error)
{
    if (password.isEmpty())
        return {};
    // An empty result also means sealing failed, with error set; callers tell the cases apart by
    // whether the password was empty.
    const auto sealed = box.seal(password.toUtf8(), error);
    if (!sealed)
        return {};
    return kSealedMark + QString::fromLatin1(sealed->toBase64());
}

QString CrashSettings::openPassword(const QString& stored, const users::SecretBox& box)
{
    if (stored.isEmpty())
        return {};
    if (!stored.startsWith(kSealedMark))
        return invertText(stored);
    // A value that cannot be opened reads as no password.
    const auto plain = box.open(QByteArray::fromBase64(stored.mid(kSealedMark.size()).toLatin1()));
    return plain ? QString::fromUtf8(*plain) : QString();
}

CrashSettings CrashSettings::read(const ini::IniFile& file, const users::SecretBox& box)
{
    const QString s = section();
    CrashSettings settings;
    // Missing keys take the member defaults: AppDataFolder, NoMail, port 25.
    settings.logPlace = file.readInteger(s, u"lmode"_s, AppDataFolder);
    settings.userPath = file.readString(s, u"userpath"_s);
    settings.mailMode = file.readInteger(s, u"mailmode"_s, NoMail);
    settings.mail = file.readString(s, u"mail"_s);
    settings.senderMail = file.readString(s, u"smail"_s);
    settings.host = file.readString(s, u"host"_s);
    settings.port = file.readInteger(s, u"port"_s, 25);
    settings.login = file.readString(s, u"login"_s);
    settings.password = openPassword(file.readString(s, u"pass"_s), box);
    return settings;
}

bool CrashSettings::write(ini::IniFile& file, const users::SecretBox& box, QString* error) const
{
    QString sealError;
    const QString stored = sealPassword(password, box, &sealError);
    // Only a non-empty password with an empty stored form counts as a sealing failure.
    if (!password.isEmpty() && stored.isEmpty()) {
        if (error)
            *error = u"Nie udało się zabezpieczyć hasła: "_s + sealError;
        return false;
    }
    const QString s = section();
    // && stops at the first key that fails, leaving the later ones unwritten.
    const bool ok = file.writeInteger(s, u"lmode"_s, logPlace) &&
                    file.writeString(s, u"userpath"_s, userPath) &&
                    file.writeInteger(s, u"mailmode"_s, mailMode) && file.writeString(s, u"mail"_s, mail) &&
                    file.writeString(s, u"smail"_s, senderMail) && file.writeString(s, u"host"_s, host) &&
                    file.writeInteger(s, u"port"_s, port) && file.writeString(s, u"login"_s, login) &&
                    file.writeString(s, u"pass"_s, stored);
    if (!ok && error)
        *error = u"Nie udało się zapisać pliku ustawień "_s + file.fileName();
    return ok;
}

QString CrashSettings::reportFolder(const QString& appDataFolder, const QString& programFolder,
                                    const QString& documentsFolder) const
{
    // UserFolder with no path, and any number outside the enum, fall back to the application data
    // folder; logPlace 7 gives appDataFolder with a slash.
    switch (logPlace) {
    case NoLogFile:
        return {};
    case ProgramFolder:
        return withSlash(programFolder);
    case DocumentsFolder:
        return withSlash(documentsFolder);
    case UserFolder:
        if (!userPath.isEmpty())
            return withSlash(userPath);
        break;
    default:
        break;
    }
    return withSlash(appDataFolder);
}

} // namespace tv::config
