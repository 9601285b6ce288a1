#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tv::users {

// Protects small secrets (remembered passwords) for the current user:
// libsodium secretbox with a random key in a file only this user may read
// (mode 0600, owned by the user, never through a symbolic link). Nothing
// sealed here can be opened by another account or on another machine.
class SecretBox final
{
public:
    static constexpr int kKeyBytes = 32;
    static constexpr int kOverhead = 24 + 16; // nonce and authenticator

    // $XDG_CONFIG_HOME/quorixsoft/tervana-secret.key
    static QString defaultKeyFile();

    explicit SecretBox(QString keyFile = defaultKeyFile());

    const QString& keyFile() const { return m_keyFile; }

    // Creates the key file on first use.
    std::optional<QByteArray> seal(const QByteArray& plain, QString* error = nullptr) const;
    // nullopt when there is no usable key or the data was altered.
    std::optional<QByteArray> open(const QByteArray& sealed) const;

private:
    std::optional<QByteArray> readKey(QString* error) const;
    std::optional<QByteArray> createKey(QString* error) const;

    QString m_keyFile;
};

} // namespace tv::users
