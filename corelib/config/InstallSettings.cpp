#include "InstallSettings.h"

#include "config/AppFolders.h"
#include "ini/IniFile.h"
#include "util/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv::config {
namespace {

using namespace Qt::StringLiterals;

const QString kSection = u"install"_s;

// OWASP's argon2id minimum: 19 MiB, two passes.
constexpr unsigned long long kOpsLimit = 2;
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
    if (::stat(native.constData(), &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
        ::chmod(native.constData(), 0600);
    ini::IniFile file(m_fileName);
    if (file.exists() && !QFileInfo(m_fileName).isReadable())
        return setError(error, u"cannot read the installation settings"_s);
    const ini::IniDocument doc = file.load();
    m_serverMode = doc.value(kSection, u"ServerMode"_s).value_or(u"0"_s).toInt() != 0;
    m_databaseUser = doc.value(kSection, u"DbUser"_s).value_or(QString());
    m_databasePassword = doc.value(kSection, u"DbPassword"_s).value_or(QString());
    m_emergencyHash = doc.value(kSection, u"EmergencyHash"_s).value_or(QString());
    return true;
}

bool InstallSettings::save(QString* error)
{
    if (!QDir().mkpath(AppFolders::folderOf(m_fileName)))
        return setError(error, u"cannot create the folder of the installation settings"_s);
    ini::IniFile file(m_fileName);
    ini::IniDocument doc;
    if (!file.loadForUpdate(doc))
        return setError(error, file.errorString());
    const bool ok = doc.setValue(kSection, u"ServerMode"_s, m_serverMode ? u"1"_s : u"0"_s) &&
                    doc.setValue(kSection, u"DbUser"_s, m_databaseUser) &&
                    doc.setValue(kSection, u"DbPassword"_s, m_databasePassword) &&
                    doc.setValue(kSection, u"EmergencyHash"_s, m_emergencyHash);
    if (!ok)
        return setError(error, u"a value cannot be stored in one line"_s);
    // Owner-only from its first byte, and never through a planted link.
    return util::AtomicFile::write(m_fileName, doc.toText().toUtf8(), error,
                                   util::AtomicFile::Access::OwnerOnly);
}

bool InstallSettings::setEmergencyPassword(const QString& password)
{
    if (password.isEmpty()) {
        m_emergencyHash.clear();
        return true;
    }
    if (sodium_init() < 0)
        return false;
    const QByteArray upper = password.toUpper().toUtf8();
    char out[crypto_pwhash_STRBYTES] = {};
    const int rc = crypto_pwhash_str_alg(out, upper.constData(), upper.size(), kOpsLimit, kMemLimit,
                                         crypto_pwhash_ALG_ARGON2ID13);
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
    return crypto_pwhash_str_verify(stored.constData(), upper.constData(), upper.size()) == 0;
}

} // namespace tv::config
