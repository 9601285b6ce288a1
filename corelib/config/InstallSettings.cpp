/*
 * Loads, validates and saves the installation-wide settings file, and hashes and checks the
 * emergency password. load reads at most IniFile::MaxFileSize bytes and runs checkLines then
 * readValues, which sets members only after every value has passed, so a bad file leaves them
 * unchanged; a missing file gives defaults. save merges the members into the file and writes it
 * atomically, owner-only. The emergency password is upper-cased before Argon2id hashing, so
 * matching ignores case.
 */
#include "InstallSettings.h"

#include "config/AppFolders.h"
#include "ini/IniFile.h"
#include "util/AtomicFile.h"
#include "util/LimitedRead.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::config {
namespace {

using namespace Qt::StringLiterals;

const QString kSection = u"install"_s;

// OWASP's argon2id minimum: 19 MiB, two passes.
constexpr unsigned long long kOpsLimit = 2;
// 19 × 1024 × 1024 = 19922944 bytes of memory per hash.
constexpr size_t kMemLimit = 19u * 1024u * 1024u;

bool setError(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

QString InstallSettings::defaultFileName()
{
    return AppFolders::applicationData() + u"quorixsoft/tervana.conf"_s;
}

InstallSettings::InstallSettings(const QString& fileName) : m_fileName(fileName) {}

bool InstallSettings::load(QString* error)
{
    const QByteArray native = QFile::encodeName(m_fileName);
    struct stat st
    {
    };
    // Only a missing file means defaults, and it resets every member to the constructor's values;
    // other lstat errors fall through to the read.
    if (::lstat(native.constData(), &st) != 0 && errno == ENOENT) {
        *this = InstallSettings(m_fileName);
        return true;
    }
    // An existing regular file of this user with group or other bits set is narrowed to 0600;
    // loading goes on whether or not chmod succeeds.
    if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0 &&
        st.st_uid == ::geteuid())
        ::chmod(native.constData(), 0600);
    QByteArray bytes;
    QString why;
    if (util::readLimited(m_fileName, ini::IniFile::MaxFileSize, bytes, &why) != util::LimitedRead::Read)
        return setError(error, why);
    const ini::IniDocument doc = ini::IniDocument::parse(ini::IniFile::decode(bytes));
    if (!checkLines(doc, &why) || !readValues(doc, &why))
        return setError(error,
                        u"Plik ustawień instalacji „%1” ma niepoprawną treść: %2."_s.arg(m_fileName, why));
    return true;
}

// Accepts blank lines, ';' and '#' comments, section headers and key=value lines; tab is the only
// control character allowed, and inside [install] a line may not start with '='. The reason names
// the 1-based line, and a file without an [install] header, matched ignoring case, is rejected.
bool InstallSettings::checkLines(const ini::IniDocument& doc, QString* why)
{
    bool inInstall = false;
    bool sawInstall = false;
    for (qsizetype i = 0; i < doc.lines().size(); ++i) {
        const QString line = doc.lines().at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inInstall = line.mid(1, line.size() - 2).trimmed().compare(kSection, Qt::CaseInsensitive) == 0;
            sawInstall = sawInstall || inInstall;
            continue;
        }
        const bool control =
            std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
        if (!line.contains(u'=') || control || (inInstall && line.startsWith(u'='))) {
            *why = u"wiersz %1 nie jest ani nagłówkiem sekcji, ani wpisem „klucz=wartość”"_s.arg(i + 1);
            return false;
        }
    }
    if (!sawInstall) {
        *why = u"brak sekcji [%1]"_s.arg(kSection);
        return false;
    }
    return true;
}

bool InstallSettings::readValues(const ini::IniDocument& doc, QString* why)
{
    const std::optional<QString> mode = doc.value(kSection, u"ServerMode"_s);
    if (!mode || (*mode != u"0"_s && *mode != u"1"_s)) {
        *why = mode ? u"ServerMode ma wartość „%1” zamiast 0 lub 1"_s.arg(*mode) : u"brak wpisu ServerMode"_s;
        return false;
    }
    // A missing key takes its fallback; a present one must be a whole number from 1 to MaxTimeout,
    // so "30" gives 30 while "0", "abc" or an empty value fail.
    const auto seconds = [&](const QString& key, int fallback, int& out) {
        const std::optional<QString> text = doc.value(kSection, key);
        if (!text) {
            out = fallback;
            return true;
        }
        bool ok = false;
        const int value = text->toInt(&ok);
        if (!ok || value < 1 || value > MaxTimeout) {
            *why = u"%1 ma wartość „%2” zamiast liczby sekund od 1 do %3"_s.arg(key, *text).arg(MaxTimeout);
            return false;
        }
        out = value;
        return true;
    };
    // Read into locals so that a bad ConnectTimeout leaves every member as it was.
    int serverTimeout = 0;
    int connectTimeout = 0;
    if (!seconds(u"ServerTimeout"_s, DefaultServerTimeout, serverTimeout) ||
        !seconds(u"ConnectTimeout"_s, DefaultConnectTimeout, connectTimeout))
        return false;
    m_serverMode = *mode == u"1"_s;
    m_databaseUser = doc.value(kSection, u"DbUser"_s).value_or(QString());
    m_databasePassword = doc.value(kSection, u"DbPassword"_s).value_or(QString());
    m_emergencyHash = doc.value(kSection, u"EmergencyHash"_s).value_or(QString());
    m_serverTimeout = serverTimeout;
    m_connectTimeout = connectTimeout;
    return true;
}

bool InstallSettings::save(QString* error)
{
    // The folder is created first, with its parents, since the file may be saved before it ever
    // existed.
    if (!QDir().mkpath(AppFolders::folderOf(m_fileName)))
        return setError(error, u"cannot create the folder of the installation settings"_s);
    ini::IniFile file(m_fileName);
    ini::IniDocument doc;
    if (!file.loadForUpdate(doc))
        return setError(error, file.errorString());
    const bool ok = doc.setValue(kSection, u"ServerMode"_s, m_serverMode ? u"1"_s : u"0"_s) &&
                    doc.setValue(kSection, u"DbUser"_s, m_databaseUser) &&
                    doc.setValue(kSection, u"DbPassword"_s, m_databasePassword) &&
                    doc.setValue(kSection, u"EmergencyHash"_s, m_emergencyHash) &&
                    doc.setValue(kSection, u"ServerTimeout"_s, QString::number(m_serverTimeout)) &&
                    doc.setValue(kSection, u"ConnectTimeout"_s, QString::number(m_connectTimeout));
    if (!ok)
        return setError(error, u"a value cannot be stored in one line"_s);
    // Owner-only from its first byte, and never through a planted link.
    return util::AtomicFile::write(m_fileName, doc.toText().toUtf8(), error,
                                   util::AtomicFile::Access::OwnerOnly);
}

bool InstallSettings::setEmergencyPassword(const QString& password)
{
    // An empty password clears the hash, and emergencyPasswordMatches returns false for an empty
    // hash.
    if (password.isEmpty()) {
        m_emergencyHash.clear();
        return true;
    }
    if (sodium_init() < 0)
        return false;
    const QByteArray upper = password.toUpper().toUtf8();
    // The string form carries the algorithm, limits and salt, so verification needs only this
    // text; the buffer is wiped after copying.
    char out[crypto_pwhash_STRBYTES] = {};
    const int rc = crypto_pwhash_str_alg(out, upper.constData(), upper.size(), kOpsLimit, kMemLimit,
                                         crypto_pwhash_ALG_ARGON2ID13);
    // A non-zero result, for example when the memory limit cannot be allocated, leaves the stored
    // hash unchanged.
    if (rc != 0)
        return false;
    m_emergencyHash = QString::fromLatin1(out);
    sodium_memzero(out, sizeof out);
    return true;
}

bool InstallSettings::emergencyPasswordMatches(const QString& hash, const QString& password)
{
    if (hash.isEmpty() || password.isEmpty() || sodium_init() < 0)
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray upper = password.toUpper().toUtf8();
    // The hash text supplies its own parameters, so hashes stored with other limits still verify.
    return crypto_pwhash_str_verify(stored.constData(), upper.constData(), upper.size()) == 0;
}

} // namespace tv::config
