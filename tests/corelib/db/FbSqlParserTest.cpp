/*
 * Tests parseNamedParams and holdsProcedureLanguage. Each ParseCase gives input SQL and the
 * expected text, in which every :name outside quotes and comments becomes ?. It also gives the
 * upper-cased names in order of appearance, one per placeholder, so a repeated name is listed
 * again. A bare ? keeps its place with an empty name. holdsProcedureLanguage is expected to spot
 * create and recreate of procedures and triggers, and execute block, regardless of case or leading
 * spaces, but not execute procedure.
 */
#include "db/FbSqlParser.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::db::parseNamedParams;

namespace {

struct ParseCase
{
    const char16_t* sql;
    const char16_t* expectedSql;
    QStringList expectedNames;
};

class ParseParams : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseParams, ReplacesNamesOutsideLiteralsAndComments)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseNamedParams(QString::fromUtf16(c.sql));
    EXPECT_EQ(parsed.sql, QString::fromUtf16(c.expectedSql));
    EXPECT_EQ(parsed.names, c.expectedNames);
}

// The cases cover doubled quotes inside a literal, a colon inside a double-quoted identifier, line
// and block comments, a non-ASCII name, and an unterminated literal whose :x stays as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseParams,
    ::testing::Values(
        ParseCase{u"select id from t where id = :id", u"select id from t where id = ?", {u"ID"_s}},
        ParseCase{u"update t set a = :v where b = :v or c = :Id",
                  u"update t set a = ? where b = ? or c = ?",
                  {u"V"_s, u"V"_s, u"ID"_s}},
        ParseCase{u"select ':x' || :y from t", u"select ':x' || ? from t", {u"Y"_s}},
        ParseCase{u"select 'it''s :no' from t where a=:a", u"select 'it''s :no' from t where a=?", {u"A"_s}},
        ParseCase{u"select \"A:B\" from t -- :c\nwhere x = :x",
                  u"select \"A:B\" from t -- :c\nwhere x = ?",
                  {u"X"_s}},
        ParseCase{u"select /* :p */ 1 from t where d = :dzień_1",
                  u"select /* :p */ 1 from t where d = ?",
                  {u"DZIEŃ_1"_s}},
        ParseCase{u"select a from t where b = ? and c = :c",
                  u"select a from t where b = ? and c = ?",
                  {QString(), u"C"_s}},
        ParseCase{u"select '12:30' from t", u"select '12:30' from t", {}},
        ParseCase{u"select 'unterminated :x", u"select 'unterminated :x", {}}));

TEST(ProcedureLanguage, RecognisesStatementsWithBodies)
{
    EXPECT_TRUE(tv::db::holdsProcedureLanguage(u"  create procedure p as begin end"_s));
    EXPECT_TRUE(tv::db::holdsProcedureLanguage(u"RECREATE TRIGGER x"_s));
    EXPECT_TRUE(tv::db::holdsProcedureLanguage(u"execute   block as begin end"_s));
    // 'created' begins with 'create' but is not at the start, so it must not count.
    EXPECT_FALSE(tv::db::holdsProcedureLanguage(u"select created from t where a = :a"_s));
    EXPECT_FALSE(tv::db::holdsProcedureLanguage(u"execute procedure p(:a)"_s));
}

} // namespace
