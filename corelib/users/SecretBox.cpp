/*
 * Encrypts and decrypts small blobs with libsodium's secretbox, under a key kept in a file private
 * to the current user. seal creates the key file on first use, while open only reads it, so open
 * fails before any seal has run. The sealed form is the random nonce followed by the MAC and the
 * ciphertext. The key file is opened without following links and checked for owner, mode and size
 * before its bytes are used, and every copy of the key is wiped after use.
 */
#include "SecretBox.h"

#include "config/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tv::users {

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString osError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Repeats a read or write until size bytes went through; false when it stops short.
template <typename Io> bool transferAll(std::size_t size, Io io)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = io(done);
        // An interrupted call is retried. A return of 0, as at end of file, counts as stopping
        // short.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

bool readAll(int fd, char* data, std::size_t size)
{
    return transferAll(size, [&](std::size_t done) { return ::read(fd, data + done, size - done); });
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    return transferAll(size, [&](std::size_t done) { return ::write(fd, data + done, size - done); });
}

} // namespace

QString SecretBox::defaultKeyFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/quorixsoft/tervana-secret.key"_s;
}

SecretBox::SecretBox(QString keyFile) : m_keyFile(std::move(keyFile)) {}

std::optional<QByteArray> SecretBox::readKey(QString* error) const
{
    // With O_NOFOLLOW, the open fails when the path is a symbolic link.
    const int fd = ::open(QFile::encodeName(m_keyFile).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        fail(error, osError());
        return std::nullopt;
    }
    struct stat st
    {
    };
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    // A key others could read or replace protects nothing.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    (st.st_mode & 077) == 0 && st.st_size == kKeyBytes &&
                    readAll(fd, key.data(), std::size_t(key.size()));
    ::close(fd);
    if (!ok) {
        sodium_memzero(key.data(), std::size_t(key.size()));
        // Every failed check and a short read give this same message.
        fail(error, u"the key file is not private to this user: "_s + m_keyFile);
        return std::nullopt;
    }
    return key;
}

std::optional<QByteArray> SecretBox::createKey(QString* error) const
{
    const QString folder = config::AppFolders::folderOf(m_keyFile);
    // The folder is made private before any key is written into it.
    if (!QDir().mkpath(folder) || !config::AppFolders::ensurePrivateFolder(folder, error))
        return std::nullopt;
    // O_EXCL means only one process can create the file; 0600 keeps it owner-only from the start.
    const int fd = ::open(QFile::encodeName(m_keyFile).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Another process may just have made it.
        if (errno == EEXIST)
            return readKey(error);
        fail(error, osError());
        return std::nullopt;
    }
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    randombytes_buf(key.data(), std::size_t(key.size()));
    const bool ok = writeAll(fd, key.constData(), std::size_t(key.size())) && ::fsync(fd) == 0;
    // The error text is taken before close, which could change errno.
    const QString why = osError();
    ::close(fd);
    if (!ok) {
        ::unlink(QFile::encodeName(m_keyFile).constData());
        fail(error, why);
        return std::nullopt;
    }
    return key;
}

std::optional<QByteArray> SecretBox::seal(const QByteArray& plain, QString* error) const
{
    if (sodium_init() < 0) {
        fail(error, u"libsodium cannot start"_s);
        return std::nullopt;
    }
    auto key = QFile::exists(m_keyFile) ? readKey(error) : createKey(error);
    if (!key)
        return std::nullopt;
    // Nonce first, then the MAC and ciphertext that crypto_secretbox_easy writes after it.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(
        nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.constData()),
        std::size_t(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(key->data(), std::size_t(key->size()));
    return sealed;
}

std::optional<QByteArray> SecretBox::open(const QByteArray& sealed) const
{
    static_assert(kOverhead == crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // Anything shorter than nonce plus MAC cannot have been sealed here.
    if (sealed.size() < kOverhead || sodium_init() < 0)
        return std::nullopt;
    // open never creates a key; without a key file the result is nullopt.
    auto key = readKey(nullptr);
    if (!key)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray plain(sealed.size() - kOverhead, Qt::Uninitialized);
    // The length passed excludes the nonce but includes the MAC.
    const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                              nonce + crypto_secretbox_NONCEBYTES,
                                              std::size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                              reinterpret_cast<const unsigned char*>(key->constData()));
    sodium_memzero(key->data(), std::size_t(key->size()));
    // A failed check, caused by a different key or changed bytes, gives nullopt.
    if (rc != 0)
        return std::nullopt;
    return plain;
}

} // namespace tv::users
