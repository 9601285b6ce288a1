/*
 * Checks SqlScript::split, which cuts script text into separate statements without their
 * terminators, and the per-database schema scripts built from it. The cases set out the splitting
 * rules. A terminator inside a string literal, a doubled quote, a quoted name or a comment within
 * a statement does not split. Comments before a statement, client commands (SET SQL DIALECT,
 * COMMIT, SET TERM) and empty statements are dropped. SET TERM switches the terminator so
 * procedure and trigger bodies stay whole, and the last statement may lack a terminator.
 */
#include "schema/SqlScript.h"

#include "schema/DatabaseDef.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::schema::SqlScript;

namespace {

// name becomes the gtest instance name through the lambda at the end of INSTANTIATE_TEST_SUITE_P,
// so it must be letters, digits and underscores only.
struct SplitCase
{
    const char* name;
    QString script;
    QStringList expected;
};

class SqlScriptSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SqlScriptSplit, SplitsIntoStatements)
{
    // The comparison is on the whole list, so an extra empty or dropped-command entry also fails.
    EXPECT_EQ(SqlScript::split(GetParam().script), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlScriptSplit,
    ::testing::Values(
        SplitCase{"plain",
                  u"create table a (x integer);\ncreate table b (y integer);"_s,
                  {u"create table a (x integer)"_s, u"create table b (y integer)"_s}},
        SplitCase{"last_without_terminator",
                  u"insert into a values (1);\ninsert into a values (2)\n"_s,
                  {u"insert into a values (1)"_s, u"insert into a values (2)"_s}},
        SplitCase{
            "terminator_in_literal", u"insert into a values ('x;y');"_s, {u"insert into a values ('x;y')"_s}},
        SplitCase{"doubled_quote",
                  u"insert into a values ('it''s; here');"_s,
                  {u"insert into a values ('it''s; here')"_s}},
        SplitCase{
            "quoted_name", u"create table \"a;b\" (x integer);"_s, {u"create table \"a;b\" (x integer)"_s}},
        SplitCase{"comments_dropped_before",
                  u"/* a; b */\n-- c; d\ncreate generator g;"_s,
                  {u"create generator g"_s}},
        SplitCase{"comment_inside_kept",
                  u"create table a (x integer /* ; */);"_s,
                  {u"create table a (x integer /* ; */)"_s}},
        SplitCase{"client_commands_dropped",
                  u"SET SQL DIALECT 3;\ncommit;\nCOMMIT WORK;\ncreate generator g;"_s,
                  {u"create generator g"_s}},
        SplitCase{"set_term_body",
                  u"SET TERM ^ ;\ncreate procedure p as begin delete from a; exit; end^\nSET TERM ; ^\n"
                  u"insert into a values (1);"_s,
                  {u"create procedure p as begin delete from a; exit; end"_s, u"insert into a values (1)"_s}},
        SplitCase{
            "set_term_lower_case_and_two_chars",
            u"set term !! ;\ncreate trigger t for a before insert as begin new.x = 1; end!!\nset term ; !!"_s,
            {u"create trigger t for a before insert as begin new.x = 1; end"_s}},
        SplitCase{"empty_statements", u";;\n ; create generator g;;"_s, {u"create generator g"_s}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The real schema scripts must each yield statements after splitting, and none may start with SET
// or COMMIT in any letter case. This shows client commands were filtered out.
TEST(SchemaScripts, EachDatabaseHasItsStatementsAndNoClientCommands)
{
    for (const auto& def : tv::schema::databaseDefs()) {
        const QStringList statements = tv::schema::schemaStatements(def.kind);
        ASSERT_FALSE(statements.isEmpty()) << def.fileName.toStdString();
        for (const QString& s : statements) {
            EXPECT_FALSE(s.startsWith(u"SET"_s, Qt::CaseInsensitive)) << s.toStdString();
            EXPECT_FALSE(s.startsWith(u"COMMIT"_s, Qt::CaseInsensitive)) << s.toStdString();
        }
    }
}

// schemaObjects collects object names from the scripts, grouped by object kind.
TEST(SchemaScripts, ObjectsReadFromTheScripts)
{
    using tv::schema::DatabaseKind;
    const auto main = tv::schema::schemaObjects(DatabaseKind::Main);
    EXPECT_TRUE(main.tables.contains(u"P_PROD"_s));
    EXPECT_TRUE(main.generators.contains(u"GEN_P_OBJEKT_ID"_s));
    EXPECT_TRUE(main.procedures.contains(u"KLONUJ_OB"_s));
    EXPECT_TRUE(main.triggers.contains(u"LOG1_BI"_s));
    EXPECT_TRUE(main.indexes.contains(u"LOG1_CZAS_DESC"_s));
    // The photo and file databases are compared as whole lists, so each must declare exactly one
    // table.
    EXPECT_EQ(tv::schema::schemaObjects(DatabaseKind::Photo).tables, QStringList{u"FOTOGRAFIE"_s});
    EXPECT_EQ(tv::schema::schemaObjects(DatabaseKind::File).tables, QStringList{u"PLIKI"_s});
}

} // namespace
