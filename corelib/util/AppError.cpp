/*
 * Builds the program's exceptions: each factory assembles the Polish text for the user and passes
 * an optional detail for the log. The constructor keeps the message also as UTF-8, so what()
 * returns a pointer that stays valid as long as the exception object.
 */
#include "AppError.h"

using namespace Qt::StringLiterals;

namespace tv::util {

namespace {

QString quotedFile(const QString& fileName)
{
    // An empty name drops the quoted part, giving "Nie można odczytać pliku." instead of a
    // sentence with an empty pair of quotes.
    return fileName.isEmpty() ? QString() : u" \""_s + fileName + u'"';
}

} // namespace

// m_what is declared after m_message, so it is initialised after it and converts the moved-in
// message, not an empty one.
AppError::AppError(QString message, QString detail)
    : m_message(std::move(message)), m_detail(std::move(detail)), m_what(m_message.toUtf8())
{
}

AppError AppError::cryptoUnavailable()
{
    return AppError(u"Nie można uruchomić biblioteki kryptograficznej (libsodium)."_s);
}

AppError AppError::missingColumn(const QString& column)
{
    return AppError(u"Pole \""_s + column + u"\" nie istnieje w zbiorze danych."_s);
}

AppError AppError::fileNotRead(const QString& fileName, const QString& detail)
{
    return AppError(u"Nie można odczytać pliku"_s + quotedFile(fileName) + u'.', detail);
}

AppError AppError::fileNotWritten(const QString& fileName, const QString& detail)
{
    return AppError(u"Nie można zapisać pliku"_s + quotedFile(fileName) + u'.', detail);
}

AppError AppError::unexpected(const QString& detail)
{
    return AppError(u"Wystąpił nieoczekiwany błąd programu. Operacja nie została wykonana."_s, detail);
}

const char* AppError::what() const noexcept
{
    return m_what.constData();
}

} // namespace tv::util
