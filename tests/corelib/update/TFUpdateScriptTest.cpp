/*
 * Tests TFUpdateScript. Parse splits lines at "##" markers into numbered slots: slot 0 gets what
 * comes before the first marker, the rest of a marker line is ignored, "//" comment lines are
 * dropped, and statements beyond slot 200 are counted as dropped. Run executes slots from 1 on
 * through an FbQuery and logs each one. Each log entry is a separator, the statement lines, and
 * then ">Ok" or ">Nie wykonano". It goes on after a failure and leaves the transaction inactive.
 * FieldExists is checked for case-insensitive matching.
 */
#include "update/TFUpdateScript.h"

#include "EmbeddedDb.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::update::TFUpdateScript;

namespace {

struct ParseCase
{
    const char* name;
    QStringList lines;
    QList<int> filled; // slots with content, in order
};

class ParseTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTest, FillsExactlyTheExpectedSlots)
{
    TFUpdateScript script;
    script.Parse(GetParam().lines);
    QList<int> filled;
    // A slot with only comments or blank lines has no content, so it does not appear in the filled
    // list.
    for (int i = 0; i < TFUpdateScript::kSlotCount; ++i)
        if (script.slot(i).hasContent)
            filled.append(i);
    EXPECT_EQ(filled, GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ParseTest,
    ::testing::Values(
        ParseCase{"beforeFirstMarker", {u"select 1 from rdb$database"_s, u"##"_s, u"a"_s}, {0, 1}},
        ParseCase{"twoMarkersInARow", {u"##"_s, u"##"_s, u"b"_s}, {2}},
        ParseCase{"commentsAndBlanksOnly", {u"##"_s, u"// x"_s, u""_s}, {}},
        ParseCase{"markerLineRestIgnored", {u"## create table x (a int)"_s}, {}}, ParseCase{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateScriptParse, CommentLinesInsideAStatementAreLeftOut)
{
    TFUpdateScript script;
    script.Parse({u"##"_s, u"alter table T"_s, u"// not this"_s, u"add B integer"_s});
    EXPECT_EQ(script.slot(1).lines, (QStringList{u"alter table T"_s, u"add B integer"_s}));
}

TEST(UpdateScriptParse, ParseClearsTheEarlierScript)
{
    TFUpdateScript script;
    script.Parse({u"##"_s, u"a"_s, u"##"_s, u"b"_s});
    script.Parse({u"##"_s, u"c"_s});
    EXPECT_EQ(script.slot(1).lines, QStringList{u"c"_s});
    EXPECT_FALSE(script.slot(2).hasContent);
}

TEST(UpdateScriptParse, StatementsPastTheLastSlotAreDropped)
{
    QStringList lines;
    // 203 statements are written, so slots 1 to 200 are filled and the last 3 are dropped.
    for (int i = 1; i <= 203; ++i)
        lines << u"##"_s << u"statement "_s + QString::number(i);
    TFUpdateScript script;
    script.Parse(lines);
    EXPECT_EQ(script.slot(200).lines, QStringList{u"statement 200"_s});
    EXPECT_EQ(script.droppedStatements(), 3);
}

class UpdateScriptRun : public ::testing::Test
{
protected:
    void SetUp() override { TV_REQUIRE_DB(m_db); }

    QStringList run(const QStringList& lines)
    {
        tv::db::FbTransaction transaction(m_db.connection());
        tv::db::FbQuery query(m_db.connection(), transaction);
        m_script.Parse(lines);
        // The log starts with "old line", but no expected log contains it, so Run clears the log
        // before writing.
        QStringList log{u"old line"_s};
        m_script.Run(query, log);
        // Run must end the transaction it was given, whether a statement failed or not.
        EXPECT_FALSE(transaction.isActive());
        return log;
    }

    bool tableExists(const QString& name)
    {
        // A table counts as present here when its column A exists.
        return TFUpdateScript::FieldExists(m_db.connection(), name, u"A"_s);
    }

    tv::test::EmbeddedDb m_db;
    TFUpdateScript m_script;
};

TEST_F(UpdateScriptRun, FailingStatementIsLoggedAndTheNextStillRuns)
{
    const QStringList log = run({u"// two statements"_s, u"##"_s, u"insert into NO_SUCH_TABLE values (1)"_s,
                                 u"##"_s, u"create table T2 (A integer,"_s, u"B integer)"_s});
    // A statement that spans two lines is logged line by line, and only the failed slot is marked
    // failed.
    EXPECT_EQ(log,
              (QStringList{u"-------------"_s, u"insert into NO_SUCH_TABLE values (1)"_s, u">Nie wykonano"_s,
                           u"-------------"_s, u"create table T2 (A integer,"_s, u"B integer)"_s, u">Ok"_s}));
    EXPECT_TRUE(m_script.slot(1).failed);
    EXPECT_FALSE(m_script.slot(2).failed);
    EXPECT_TRUE(tableExists(u"T2"_s));
}

TEST_F(UpdateScriptRun, LinesBeforeTheFirstMarkerAreNeverExecuted)
{
    const QStringList log =
        run({u"create table T0 (A integer)"_s, u"##"_s, u"##"_s, u"create table T1 (A integer)"_s});
    // Slot 0 is neither run nor logged, and the empty slot 1 adds nothing to the log.
    EXPECT_EQ(log, (QStringList{u"-------------"_s, u"create table T1 (A integer)"_s, u">Ok"_s}));
    EXPECT_FALSE(tableExists(u"T0"_s));
    EXPECT_TRUE(tableExists(u"T1"_s));
}

TEST_F(UpdateScriptRun, FieldExistsComparesInUpperCase)
{
    m_db.exec(u"create table P_PROD (ID integer, G_ZOPIS varchar(100))"_s);
    EXPECT_TRUE(TFUpdateScript::FieldExists(m_db.connection(), u"P_PROD"_s, u"G_ZOPIS"_s));
    EXPECT_TRUE(TFUpdateScript::FieldExists(m_db.connection(), u"p_prod"_s, u"g_zopis"_s));
    EXPECT_FALSE(TFUpdateScript::FieldExists(m_db.connection(), u"P_PROD"_s, u"G_TOOL"_s));
    EXPECT_FALSE(TFUpdateScript::FieldExists(m_db.connection(), u"NO_TABLE"_s, u"ID"_s));
}

} // namespace
