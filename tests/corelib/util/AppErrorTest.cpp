/*
 * Checks that each AppError factory, and FbError::notConnected, throws an error whose message,
 * detail and what() match a fixed Polish text. It also checks that a database error thrown as
 * FbError is caught through an AppError handler with its SQL code and status codes intact. Each
 * parameter row carries a lambda that throws. The parameterised test runs that lambda, fails if
 * nothing escapes, and compares the caught error's parts against the row.
 */
#include "util/AppError.h"

#include "db/FbError.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;
using tv::db::FbError;
using tv::util::AppError;

namespace {

// One row: a label used in failures and test names, a thrower, and the message and detail the
// caught error must carry; a {} detail expects detail() to be empty.
struct TextCase
{
    const char* what;
    std::function<void()> raise;
    QString message;
    QString detail;
};

// Names the case in the test's name.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.what;
}

class AppErrorTexts : public ::testing::TestWithParam<TextCase>
{
};

// Words of the English texts these errors replaced; none may come back.
bool looksEnglish(const QString& text)
{
    // Whole-word, case-insensitive match, so Polish words such as "nie" or "nieoczekiwany" never
    // trip it, but a lone "no", "Error" or "Open" does.
    static const QRegularExpression words(u"\\b(the|not|could|cannot|is|no|error|open|damaged|made)\\b"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    return words.match(text).hasMatch();
}

TEST_P(AppErrorTexts, AreTheProgramsPolishTexts)
{
    const TextCase& c = GetParam();
    try {
        c.raise();
        // Reached only when raise() returns normally; an exception that is not an AppError is not
        // caught here and so fails the test instead.
        FAIL() << c.what << ": nothing thrown";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), c.message) << c.what;
        EXPECT_EQ(e.detail(), c.detail) << c.what;
        // what() must be the message as UTF-8, so the Polish letters have to survive the round
        // trip through fromUtf8.
        EXPECT_EQ(QString::fromUtf8(e.what()), c.message) << c.what;
        EXPECT_FALSE(looksEnglish(e.message())) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Named, AppErrorTexts,
    ::testing::Values(
        TextCase{"libsodium",
                 [] { throw AppError::cryptoUnavailable(); },
                 u"Nie można uruchomić biblioteki kryptograficznej (libsodium)."_s,
                 {}},
        TextCase{"missing column",
                 [] { throw AppError::missingColumn(u"NAZWA"_s); },
                 u"Pole \"NAZWA\" nie istnieje w zbiorze danych."_s,
                 {}},
        TextCase{"file not read",
                 [] { throw AppError::fileNotRead(u"/tmp/a.jpg"_s, u"Permission denied"_s); },
                 u"Nie można odczytać pliku \"/tmp/a.jpg\"."_s, u"Permission denied"_s},
        TextCase{"device not read", [] { throw AppError::fileNotRead({}, u"Device not open"_s); },
                 u"Nie można odczytać pliku."_s, u"Device not open"_s},
        TextCase{"file not written", [] { throw AppError::fileNotWritten(u"kopia.pdf"_s, u"No space"_s); },
                 u"Nie można zapisać pliku \"kopia.pdf\"."_s, u"No space"_s},
        TextCase{"unexpected", [] { throw AppError::unexpected(u"std::bad_alloc"_s); },
                 u"Wystąpił nieoczekiwany błąd programu. Operacja nie została wykonana."_s,
                 u"std::bad_alloc"_s},
        TextCase{
            "no database", [] { throw FbError::notConnected(); }, u"Brak połączenia z bazą danych."_s, {}}));

TEST(AppError, DatabaseErrorsAreCaughtAsTheProgramsErrorWithTheirCodes)
{
    try {
        // Built from the server's text, an SQL code and a list of status codes; catching it as
        // AppError shows FbError is usable wherever an AppError is caught.
        throw FbError(u"violation of PRIMARY or UNIQUE KEY"_s, -803, {335544665});
    } catch (const AppError& e) {
        const auto* database = dynamic_cast<const FbError*>(&e);
        ASSERT_NE(database, nullptr);
        EXPECT_EQ(database->sqlCode(), -803);
        EXPECT_TRUE(database->hasCode(335544665));
        EXPECT_EQ(e.message(), u"violation of PRIMARY or UNIQUE KEY"_s);
        // The database message is kept as the server wrote it, which is why this English text is
        // expected here while the Polish-text cases above reject English words.
        EXPECT_STREQ(e.what(), "violation of PRIMARY or UNIQUE KEY");
    }
}

} // namespace
