#pragma once

#include <QString>

namespace tv::ini {
class IniFile;
}
namespace tv::users {
class SecretBox;
}

namespace tv::config {

// Where the crash reporter writes its reports and how it offers to mail
// them: the section "EurekaSets" of the station settings file.
struct CrashSettings
{
    enum LogPlace
    {
        NoLogFile = 0,
        AppDataFolder = 1,
        ProgramFolder = 2,
        DocumentsFolder = 3,
        UserFolder = 4
    };
    enum MailMode
    {
        NoMail = 0,
        MailToMaker = 1,
        MailToMe = 2
    };

    int logPlace = AppDataFolder;
    QString userPath;
    int mailMode = NoMail;
    QString mail;       // the user's own address (MailToMe)
    QString senderMail; // the sending account
    QString host;
    int port = 25;
    QString login;
    QString password;

    static QString section();

    static CrashSettings read(const ini::IniFile& file, const users::SecretBox& box);
    // False with a reason when the password could not be sealed or the file not written.
    bool write(ini::IniFile& file, const users::SecretBox& box, QString* error = nullptr) const;

    // The stored form of the password: sealed for this user; empty stays empty.
    static QString sealPassword(const QString& password, const users::SecretBox& box,
                                QString* error = nullptr);
    // Sealed values are opened; anything else is the older form, every
    // Windows-1250 byte inverted (its own inverse).
    static QString openPassword(const QString& stored, const users::SecretBox& box);
    static QString invertText(const QString& text);

    // The folder reports go to ("" for NoLogFile), each ending with "/".
    QString reportFolder(const QString& appDataFolder, const QString& programFolder,
                         const QString& documentsFolder) const;
};

} // namespace tv::config
