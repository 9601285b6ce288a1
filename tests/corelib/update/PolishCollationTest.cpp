/*
 * Checks PolishCollation against a database built from the main schema. makeOld retypes every
 * listed column to a plain WIN1250 domain and rebuilds the listed indexes, so the database sorts
 * by character code. storeNames writes ten names in shuffled order into every listed column.
 * ordered reads one column back sorted by upper(column), together with the query plan. The tests
 * check isNeeded before and after running script(), Polish order, index use and that every row
 * survives.
 */
#include "update/PolishCollation.h"

#include "MainSchemaDb.h"
#include "update/TFUpdateScript.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::update::PolishCollation;
using tv::update::TFUpdateScript;

namespace {

// The names in Polish dictionary order; stored shuffled.
const QStringList kPolishOrder = {u"ab"_s,   u"ąb"_s,    u"Czapka"_s, u"Ćma"_s,   u"Lublin"_s,
                                  u"Łódź"_s, u"Sroka"_s, u"Śruba"_s,  u"Zawór"_s, u"Żuraw"_s};
// kShuffled is a permutation of 0..9, and entry i names the word stored in row i+1; reading by ID
// maps an id back to its word as kShuffled[id - 1].
const int kShuffled[] = {9, 5, 7, 0, 3, 8, 1, 6, 2, 4};

class PolishCollationTest : public tv::test::MainSchemaTest
{
protected:
    // Puts the columns back on the character-code order of older databases.
    void makeOld()
    {
        QStringList script;
        for (const int length : {50, 100, 200})
            script << u"##"_s << u"CREATE DOMAIN OLD_%1 AS VARCHAR(%1) CHARACTER SET WIN1250"_s.arg(length);
        for (const PolishCollation::Column& c : PolishCollation::columns())
            script << u"##"_s
                   << u"ALTER TABLE %1 ALTER %2 TYPE OLD_%3"_s.arg(c.table, c.column).arg(c.length);
        for (const QString& index : PolishCollation::indexes())
            script << u"##"_s << u"ALTER INDEX %1 INACTIVE"_s.arg(index) << u"##"_s
                   << u"ALTER INDEX %1 ACTIVE"_s.arg(index);
        run(script);
    }

    QStringList run(const QStringList& script)
    {
        TFUpdateScript update;
        update.Parse(script);
        QStringList log;
        update.Run(*m_query, log);
        // Slot 0 holds text before the first marker and never runs, so the check starts at slot 1.
        for (int i = 1; i < TFUpdateScript::kSlotCount; ++i)
            EXPECT_FALSE(update.slot(i).failed) << update.slot(i).lines.join(u' ').toStdString() << "\n"
                                                << log.join(u'\n').toStdString();
        return log;
    }

    // Every converted column of every table gets each name once.
    void storeNames()
    {
        // Columns are grouped by table so one insert fills every column of a row, each through the
        // same :v parameter; each table gets ids 1 to 10.
        QMap<QString, QStringList> columns;
        for (const PolishCollation::Column& c : PolishCollation::columns())
            columns[c.table] << c.column;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            for (int i = 0; i < kPolishOrder.size(); ++i) {
                const QString name = kPolishOrder.at(kShuffled[i]);
                QStringList values;
                for (qsizetype c = 0; c < it.value().size(); ++c)
                    values << u":v"_s;
                m_query->runFresh(
                    u"insert into %1 (ID, %2) values (%3, %4)"_s.arg(
                        it.key(), it.value().join(u", "_s), QString::number(i + 1), values.join(u", "_s)),
                    [&](tv::db::FbQuery& q) { q.param(u"v"_s).setString(name); });
            }
        }
    }

    // The column's values as "order by upper(column)" lists them, and that
    // statement's plan.
    QStringList ordered(const PolishCollation::Column& c, QString* plan)
    {
        QStringList values;
        // Sorting by upper() matches the TABLE_COLUMN_UP expression indexes that indexOf looks
        // for.
        m_query->beginFresh(u"select %2 from %1 order by upper(%2)"_s.arg(c.table, c.column));
        m_query->exec();
        *plan = m_query->plan();
        for (; !m_query->eof(); m_query->next())
            values << m_query->field(0).toString();
        // Committing ends the read transaction before the next statement starts its own.
        m_query->transaction().commit();
        return values;
    }

    // Each converted column lists in Polish order, through its index where it has one.
    void expectPolishOrderEverywhere()
    {
        for (const PolishCollation::Column& c : PolishCollation::columns()) {
            QString plan;
            EXPECT_EQ(ordered(c, &plan), kPolishOrder)
                << c.table.toStdString() << "." << c.column.toStdString();
            const QString index = indexOf(c);
            if (!index.isEmpty()) {
                // "ORDER" followed by the index name in the plan shows that the sort was done
                // through the index.
                EXPECT_TRUE(plan.contains(u"ORDER "_s + index)) << plan.toStdString();
            }
        }
    }

    QString indexOf(const PolishCollation::Column& c)
    {
        for (const QString& index : PolishCollation::indexes())
            if (index == c.table + u'_' + c.column + u"_UP"_s)
                return index;
        return {};
    }
};

} // namespace

TEST_F(PolishCollationTest, NewDatabasesListInPolishOrderThroughTheIndexes)
{
    EXPECT_FALSE(PolishCollation::isNeeded(m_db->connection()));
    storeNames();
    expectPolishOrderEverywhere();
    // Equality stays exact: another letter case is another value.
    m_query->beginFresh(u"select count(*) from P_PROD where NAZWA = 'Ab'"_s);
    m_query->exec();
    EXPECT_EQ(m_query->field(0).toInt(), 0);
    m_query->transaction().commit();
}

TEST_F(PolishCollationTest, TheUpdateConvertsAnOldDatabaseKeepingEveryRow)
{
    makeOld();
    ASSERT_TRUE(PolishCollation::isNeeded(m_db->connection()));
    storeNames();
    QString plan;
    const PolishCollation::Column name{u"P_PROD"_s, u"NAZWA"_s, 200};
    // In the old database the character-code order puts the Polish letters after Z, so the list
    // differs.
    EXPECT_NE(ordered(name, &plan), kPolishOrder) << "the old order is by character code";

    run(PolishCollation::script());
    EXPECT_FALSE(PolishCollation::isNeeded(m_db->connection()));
    expectPolishOrderEverywhere();
    // Every row is still there, whole, under its id.
    m_query->beginFresh(u"select ID, NAZWA, GRUPA1, SYM2, BKOD2 from P_PROD order by ID"_s);
    m_query->exec();
    int rows = 0;
    for (; !m_query->eof(); m_query->next(), ++rows) {
        // Every column of a row was written with the same word, so all four read fields must match
        // the word picked by that row's id.
        const QString expected = kPolishOrder.at(kShuffled[m_query->field(0).toInt() - 1]);
        for (int f = 1; f < 5; ++f)
            EXPECT_EQ(m_query->field(f).toString(), expected);
    }
    m_query->transaction().commit();
    EXPECT_EQ(rows, kPolishOrder.size());
}
