// The SQL window through its export, on a real main database.
#include "MainSchemaDb.h"
#include "ModalDriver.h"
#include "zrforms.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Returns the trimmed texts of one column of XDBGrid1; a missing grid gives an empty list, so a
// test then fails on its row checks instead of crashing.
QStringList gridColumn(ModalWindow& w, int column = 0)
{
    QStringList values;
    if (auto* grid = w.find<QTableView>(u"XDBGrid1"_s))
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            values.append(grid->model()->index(row, column).data().toString().trimmed());
    return values;
}

// A missing editor is silently ignored; the test's later checks on the grid or memo catch it.
void setStatement(ModalWindow& w, const QString& editor, const QString& sql)
{
    if (auto* edit = w.find<QPlainTextEdit>(editor))
        edit->setPlainText(sql);
}

// After the base fixture creates the main database, three products with IDs 1 to 3 named "Wyrób 1"
// to "Wyrób 3" are inserted; the seeding is skipped when the base setup skipped or failed fatally.
class SqlWindowApiTest : public tv::test::MainSchemaTest
{
protected:
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int id : {1, 2, 3})
            m_db->exec(u"insert into P_PROD (ID, NAZWA) values (%1, 'Wyrób %1')"_s.arg(id));
    }

    // The raw handle of the fixture's connection is what the export receives.
    uint32_t handle() const { return m_db->connection().handle(); }
};

} // namespace

// XiButton1 loads the table list into the grid; user tables such as P_PROD and LOG1 must appear,
// and no system table with the RDB$, MON$ or SEC$ prefix may.
TEST_F(SqlWindowApiTest, TableListHoldsTheUserTablesOnly)
{
    ModalDriver driver;
    QStringList tables;
    driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
        w.click(u"XiButton1"_s);
        tables = gridColumn(w);
        w.close();
    });
    QDLLEdytorSQL(handle());
    EXPECT_TRUE(tables.contains(u"P_PROD"_s)) << tables.join(u' ').toStdString();
    EXPECT_TRUE(tables.contains(u"LOG1"_s));
    for (const QString& table : std::as_const(tables)) {
        EXPECT_FALSE(table.startsWith(u"RDB$"_s)) << table.toStdString();
        EXPECT_FALSE(table.startsWith(u"MON$"_s)) << table.toStdString();
        EXPECT_FALSE(table.startsWith(u"SEC$"_s)) << table.toStdString();
    }
}

// XiButton3 runs the second editor's statement; SynEdit1 must keep its starting "select * from "
// and the memo stay empty after a successful run.
TEST_F(SqlWindowApiTest, SelectShowsRowsAndLeavesTheOtherEditorAlone)
{
    ModalDriver driver;
    QStringList names;
    QString first;
    QString second;
    QString memo;
    driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
        first = w.text(u"SynEdit1"_s);
        setStatement(w, u"SynEdit2"_s, u"select NAZWA from P_PROD order by ID"_s);
        w.click(u"XiButton3"_s);
        names = gridColumn(w);
        memo = w.text(u"Memo1"_s);
        second = w.text(u"SynEdit2"_s);
        first = w.text(u"SynEdit1"_s);
        w.close();
    });
    QDLLEdytorSQL(handle());
    EXPECT_EQ(names, (QStringList{u"Wyrób 1"_s, u"Wyrób 2"_s, u"Wyrób 3"_s}));
    EXPECT_EQ(memo, QString());
    EXPECT_EQ(first, u"select * from "_s);
    EXPECT_EQ(second, u"select NAZWA from P_PROD order by ID"_s);
}

// XiButton2 runs SynEdit1; the delete must be rejected with a read-only message and no rows, and a
// count through the second editor confirms all three products remain.
TEST_F(SqlWindowApiTest, DeleteIsRefusedByTheEngineAndTheRowsStay)
{
    ModalDriver driver;
    QString memo;
    QStringList rows;
    QStringList count;
    driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
        setStatement(w, u"SynEdit1"_s, u"delete from P_PROD"_s);
        w.click(u"XiButton2"_s);
        memo = w.text(u"Memo1"_s);
        rows = gridColumn(w);
        setStatement(w, u"SynEdit2"_s, u"select count(*) from P_PROD"_s);
        w.click(u"XiButton3"_s);
        count = gridColumn(w);
        w.close();
    });
    QDLLEdytorSQL(handle());
    EXPECT_TRUE(memo.contains(u"read-only"_s, Qt::CaseInsensitive)) << memo.toStdString();
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(count, QStringList{u"3"_s});
}

// Both an unknown table and a syntax error must leave a message in Memo1 and an empty grid.
TEST_F(SqlWindowApiTest, StatementErrorsStayInTheMessageMemo)
{
    const QString statements[] = {u"select * from NO_SUCH_TABLE"_s, u"selec nonsense"_s};
    for (const QString& sql : statements) {
        ModalDriver driver;
        QString memo;
        QStringList rows;
        driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
            setStatement(w, u"SynEdit1"_s, sql);
            w.click(u"XiButton2"_s);
            memo = w.text(u"Memo1"_s);
            rows = gridColumn(w);
            w.close();
        });
        QDLLEdytorSQL(handle());
        EXPECT_FALSE(memo.isEmpty()) << sql.toStdString();
        EXPECT_TRUE(rows.isEmpty()) << sql.toStdString();
    }
}

// An input parameter left empty binds day zero, which is shown as 30.12.1899 00:00:00; the memo is
// printed if the value differs.
TEST_F(SqlWindowApiTest, EmptyDateTimeInputBindsDayZero)
{
    ModalDriver driver;
    QStringList values;
    QString memo;
    driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
        setStatement(w, u"SynEdit1"_s, u"select cast(:pdt1 as timestamp) as T from RDB$DATABASE"_s);
        w.click(u"XiButton2"_s);
        values = gridColumn(w);
        memo = w.text(u"Memo1"_s);
        w.close();
    });
    QDLLEdytorSQL(handle());
    EXPECT_EQ(values, QStringList{u"30.12.1899 00:00:00"_s}) << memo.toStdString();
}

// With handle 0 the window still opens and reports the error in its memo; done() confirms the
// expected window really appeared and was handled.
TEST_F(SqlWindowApiTest, ZeroHandleFailsInsideTheWindow)
{
    ModalDriver driver;
    QString memo;
    driver.expect(u"TZR_DLL_EdytorSQL"_s, [&](ModalWindow& w) {
        w.click(u"XiButton1"_s);
        memo = w.text(u"Memo1"_s);
        w.close();
    });
    QDLLEdytorSQL(0);
    EXPECT_FALSE(memo.isEmpty());
    EXPECT_TRUE(driver.done());
}
