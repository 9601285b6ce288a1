/*
 * Checks which names SqlIdentifier accepts as bare SQL identifiers. Accepted names start with an
 * ASCII letter, go on with letters, digits, underscores or dollar signs, and are at most 31
 * characters long. Everything else is refused: empty text, blanks, quotes, comment marks,
 * separators, non-ASCII letters and 32 characters. require returns an accepted name unchanged and
 * throws FbError for anything else.
 */
#include "sql/SqlIdentifier.h"

#include "db/FbError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::sql::SqlIdentifier;

namespace {

TEST(SqlIdentifier, AcceptsPlainNames)
{
    for (const QString& name : {u"p_prod"_s, u"Kver"_s, u"GEN_P_OBJEKT_ID"_s, u"rdb$database"_s, u"G_ZOPIS"_s,
                                u"a"_s, QString(31, u'x')})
        EXPECT_TRUE(SqlIdentifier::isValid(name)) << name.toStdString();
}

TEST(SqlIdentifier, RefusesAnythingElse)
{
    // Thirty-one characters pass, but QString(32, 'x') is one too many.
    for (const QString& name :
         {QString(), u" p_prod"_s, u"p_prod "_s, u"p prod"_s, u"p_prod;"_s, u"p_prod; drop table kver"_s,
          u"\"P_PROD\""_s, u"p_prod--"_s, u"p_prod/*"_s, u"1abc"_s, u"_abc"_s, u"$abc"_s, u"a.b"_s, u"a,b"_s,
          u"id=1 or 1=1"_s, u"żółty"_s, u"a'b"_s, u"a\nb"_s, QString(32, u'x')})
        EXPECT_FALSE(SqlIdentifier::isValid(name)) << name.toStdString();
}

TEST(SqlIdentifier, RequireThrowsNamingTheText)
{
    EXPECT_EQ(SqlIdentifier::require(u"kver"_s), u"kver"_s);
    try {
        SqlIdentifier::require(u"kver; drop"_s);
        FAIL() << "no exception";
    } catch (const tv::db::FbError& e) {
        // The thrown message has to quote the refused text, so the message shows what was passed
        // in.
        EXPECT_TRUE(e.message().contains(u"\"kver; drop\""_s)) << e.message().toStdString();
    }
}

} // namespace
