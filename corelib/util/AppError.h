#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace tv::util {

// The program's exception. Its message is what the user is shown, always in
// Polish; the detail is for the log only (a library's or the system's own
// words). Database failures are its subclass db::FbError; everything else
// (libsodium, files, a record description that does not fit its dataset) is
// an AppError itself. Catch AppError where any failure of an operation is
// handled alike, FbError before it where the database's codes matter.
class AppError : public std::exception
{
public:
    explicit AppError(QString message, QString detail = {});

    // libsodium did not start: no hashing, no random salts or passwords.
    static AppError cryptoUnavailable();
    // A column the record description names is not in the dataset.
    static AppError missingColumn(const QString& column);
    static AppError fileNotRead(const QString& fileName, const QString& detail);
    static AppError fileNotWritten(const QString& fileName, const QString& detail);
    // Anything not thrown as an AppError: the user gets a general text, the
    // log the original one.
    static AppError unexpected(const QString& detail);

    const QString& message() const { return m_message; }
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override;

private:
    QString m_message;
    QString m_detail;
    QByteArray m_what;
};

} // namespace tv::util
