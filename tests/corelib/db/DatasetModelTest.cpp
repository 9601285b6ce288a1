/*
 * Checks that DatasetModel shows a BrowseDataset as a Qt item model. Its rows and columns appear
 * once the dataset opens, and they follow the dataset's sorting and filtering. The model can be
 * narrowed to chosen columns with captions, and its current row stays in step with the dataset's
 * position in both directions. Every test starts from a dataset over a three-row table that is not
 * yet open.
 */
#include "db/DatasetModel.h"

#include "EmbeddedDb.h"
#include "db/BrowseDataset.h"
#include "db/FbTransaction.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

class DatasetModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        m_db.exec(u"create table p (id integer, nazwa varchar(20), cena double precision)"_s);
        // Ids 1 to 3 with "order by id" give the rows Śruba, Nakrętka, Podkładka at indexes 0, 1,
        // 2, which every test's row numbers rely on.
        m_db.exec(u"insert into p values (1, 'Śruba', 1.5)"_s);
        m_db.exec(u"insert into p values (2, 'Nakrętka', 0.25)"_s);
        m_db.exec(u"insert into p values (3, 'Podkładka', 10)"_s);
        m_tr = std::make_unique<FbTransaction>(m_db.connection());
        m_ds = std::make_unique<BrowseDataset>(m_db.connection(), *m_tr);
        m_ds->setSql(u"select id, nazwa, cena from p order by id"_s);
    }

    // Members are destroyed in reverse order, so the dataset goes before the transaction it holds
    // by reference, and both go before the database.
    EmbeddedDb m_db;
    std::unique_ptr<FbTransaction> m_tr;
    std::unique_ptr<BrowseDataset> m_ds;
};

TEST_F(DatasetModelTest, ShowsRowsAndColumnsOfTheDataset)
{
    DatasetModel model(*m_ds);
    // The tester fails fatally if the model's change signals do not match its contents through the
    // open, sort and filter below.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The model exists before the dataset opens, so it must pick up the three rows from the
    // dataset's own change.
    EXPECT_EQ(model.rowCount(), 0);
    m_ds->open();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"NAZWA"_s);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"Śruba"_s);
    // The display role gives text, while the edit role gives the raw double.
    EXPECT_EQ(model.data(model.index(1, 2)).toString(), u"0.25"_s);
    EXPECT_EQ(model.data(model.index(1, 2), Qt::EditRole).toDouble(), 0.25);
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);

    // Nakrętka comes first alphabetically, ahead of Podkładka and Śruba.
    m_ds->sort({{u"nazwa"_s, false}});
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"Nakrętka"_s);
    m_ds->setFilter(u"cena > 1"_s);
    m_ds->setFiltered(true);
    // Only cena 1.5 and 10 pass "cena > 1", and 0.25 drops out.
    EXPECT_EQ(model.rowCount(), 2);
}

TEST_F(DatasetModelTest, ChosenColumnsWithCaptions)
{
    m_ds->open();
    DatasetModel model(*m_ds);
    // "brak" is not in the select, yet it still makes a column: it has no field (-1) and its cells
    // are invalid.
    model.setColumns({{u"nazwa"_s, u"Nazwa"_s}, {u"cena"_s, u"Cena"_s}, {u"brak"_s, u"?"_s}});
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), u"Nazwa"_s);
    // Column 1 is cena, which is the dataset's field 2 after id (0) and nazwa (1).
    EXPECT_EQ(model.fieldOfColumn(1), 2);
    EXPECT_EQ(model.fieldOfColumn(2), -1);
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), u"Podkładka"_s);
    EXPECT_FALSE(model.data(model.index(2, 2)).isValid());
}

TEST_F(DatasetModelTest, CurrentRowFollowsTheDatasetBothWays)
{
    m_ds->open();
    DatasetModel model(*m_ds);
    QSignalSpy moved(&model, &DatasetModel::currentRowChanged);
    // Id 3 is the third row in id order, so the model's current row becomes 2, with one signal
    // carrying that row.
    m_ds->locateId(3);
    EXPECT_EQ(model.currentRow(), 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    // The other direction: model row 1 moves the dataset to id 2 and emits a second signal.
    model.setCurrentRow(1);
    EXPECT_EQ(m_ds->asInt(u"id"_s), 2);
    EXPECT_EQ(moved.count(), 2);
}

} // namespace
