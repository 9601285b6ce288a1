/*
 * Checks that blobs pass through FbQuery and FbBlob unchanged. The cases are a multi-segment
 * binary blob, a long text blob with Polish letters, streaming from and to QIODevices, an empty
 * blob set apart from a null, and a 20 MB blob. The parameterised tests run once under dialect 1
 * and once under dialect 3. When a device cannot be read or written, FbBlob must throw the
 * program's AppError that names the file, not an FbError, and it must leave the caller's
 * transaction active.
 */
#include "db/FbBlob.h"

#include "EmbeddedDb.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tv::db;
using tv::test::EmbeddedDb;

namespace {

// Produces the same bytes for a given size on every run, because the seed is fixed.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(12345);
    // One word more than size/4 covers any remainder. For example, size 5 gives 2 words (8 bytes),
    // of which memcpy takes only the first 5.
    std::vector<quint32> words(size_t(size / 4 + 1));
    generator.fillRange(words.data(), qsizetype(words.size()));
    std::memcpy(bytes.data(), words.data(), size_t(size));
    return bytes;
}

class FbBlobTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        TV_REQUIRE_DB(m_db);
        // Sub_type 0 (data) comes back as FbFieldType::Blob and raw bytes, while sub_type 1 (note)
        // comes back as Text and a QString.
        m_db.exec(u"create table b (id integer, data blob sub_type 0, note blob sub_type 1)"_s);
    }

    // The parameter is the dialect the embedded database is created with.
    EmbeddedDb m_db{GetParam()};
};

TEST_P(FbBlobTest, BinaryBlobOfManySegmentsRoundTrips)
{
    const QByteArray data = randomBytes(1024 * 1024 + 17); // sixteen full segments and a bit
    FbTransaction tr(m_db.connection());
    FbQuery q(m_db.connection(), tr);
    q.runFresh(u"insert into b (id, data) values (1, :data)"_s,
               [&](FbQuery& query) { query.param(u"data"_s).setBlob(data); });
    q.beginFresh(u"select data from b where id = 1"_s);
    q.exec();
    EXPECT_EQ(q.fieldInfo(0).type, FbFieldType::Blob);
    const QByteArray back = q.asBytes(u"data"_s);
    // Comparing sizes first stops the test before a byte comparison of unequal lengths.
    ASSERT_EQ(back.size(), data.size());
    // Using == inside EXPECT_TRUE keeps a failure from printing a megabyte of data.
    EXPECT_TRUE(back == data);
}

TEST_P(FbBlobTest, TextBlobKeepsPolishLetters)
{
    QString text;
    // This gives 20000 lines, several hundred thousand characters with non-ASCII letters, so the
    // text spans many segments.
    for (int i = 0; i < 20000; ++i)
        text += u"Zażółć gęślą jaźń %1\n"_s.arg(i);
    FbTransaction tr(m_db.connection());
    FbQuery q(m_db.connection(), tr);
    q.runFresh(u"insert into b (id, note) values (2, :note)"_s,
               [&](FbQuery& query) { query.param(u"note"_s).setString(text); });
    q.beginFresh(u"select note from b where id = 2"_s);
    q.exec();
    EXPECT_EQ(q.fieldInfo(0).type, FbFieldType::Text);
    EXPECT_EQ(q.asString(u"note"_s), text);
}

TEST_P(FbBlobTest, StreamsFromAndToDevices)
{
    const QByteArray data = randomBytes(300'000);
    QBuffer source;
    source.setData(data);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));

    FbTransaction tr(m_db.connection());
    FbQuery q(m_db.connection(), tr);
    q.beginFresh(u"insert into b (id, data) values (3, :data)"_s);
    // The blob is created from the device in the same transaction, and only its id is bound to the
    // already prepared insert.
    const FbBlobId id = FbBlob::create(m_db.connection(), tr, source);
    q.param(u"data"_s).setBlobId(id);
    q.exec();
    tr.commit();

    // The same query object is reused on a restarted transaction with new SQL.
    tr.start();
    q.setSql(u"select data from b where id = 3"_s);
    q.exec();
    EXPECT_EQ(q.asBytes(u"data"_s), data);

    // With blob fetching off, the field holds an FbBlobId rather than bytes, and FbBlob::read
    // streams it to a device and returns the byte count.
    q.setFetchBlobs(false);
    q.exec();
    const QVariant stored = q.field(u"data"_s);
    ASSERT_TRUE(stored.canConvert<FbBlobId>());
    QFile file(m_db.dir().filePath(u"out.bin"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(FbBlob::read(m_db.connection(), tr, stored.value<FbBlobId>(), file), data.size());
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256),
              QCryptographicHash::hash(data, QCryptographicHash::Sha256));
}

// A file that cannot be read or written is not the database's failure.
TEST_P(FbBlobTest, DevicesThatFailThrowTheProgramsErrorNamingTheFile)
{
    FbTransaction tr(m_db.connection());
    // The transaction is started explicitly so the check at the end shows that the failures left
    // it active.
    tr.start();
    QFile unopened(m_db.dir().filePath(u"nie-otwarty.bin"_s));
    try {
        FbBlob::create(m_db.connection(), tr, unopened);
        FAIL() << "an unopened file was read";
    } catch (const FbError&) {
        FAIL() << "reported as a database error";
    } catch (const tv::util::AppError& e) {
        // The message names the file's full path as QFile reports it.
        EXPECT_EQ(e.message(), u"Nie można odczytać pliku \""_s + unopened.fileName() + u"\"."_s);
    }

    // This is a real blob id, so only the output device can make the read fail.
    const FbBlobId id = FbBlob::create(m_db.connection(), tr, QByteArray("abc"));
    QFile readOnly(m_db.dir().filePath(u"tylko-do-odczytu.bin"_s));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    // The file is created empty and then reopened read-only, so writing the blob into it must
    // fail.
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    try {
        FbBlob::read(m_db.connection(), tr, id, readOnly);
        FAIL() << "a read-only file was written";
    } catch (const FbError&) {
        FAIL() << "reported as a database error";
    } catch (const tv::util::AppError& e) {
        EXPECT_EQ(e.message(), u"Nie można zapisać pliku \""_s + readOnly.fileName() + u"\"."_s);
        EXPECT_FALSE(e.detail().isEmpty());
    }
    EXPECT_TRUE(tr.isActive()); // the transaction is still the caller's to end
}

TEST_P(FbBlobTest, EmptyAndNullBlobsDiffer)
{
    FbTransaction tr(m_db.connection());
    FbQuery q(m_db.connection(), tr);
    q.runFresh(u"insert into b (id, data, note) values (4, :data, :note)"_s, [](FbQuery& query) {
        // An empty QByteArray is stored as a blob of length zero, which is not null.
        query.param(u"data"_s).setBlob(QByteArray());
        query.param(u"note"_s).setNull();
    });
    q.beginFresh(u"select data, note from b where id = 4"_s);
    q.exec();
    EXPECT_FALSE(q.isNull(u"data"_s));
    EXPECT_TRUE(q.asBytes(u"data"_s).isEmpty());
    EXPECT_TRUE(q.isNull(u"note"_s));
}

// The parameterised tests run under dialects 1 and 3.
INSTANTIATE_TEST_SUITE_P(OneAndThree, FbBlobTest, ::testing::Values(1, 3));

TEST(FbBlobLarge, TwentyMegabytesComeBackByteForByte)
{
    // Not parameterised: the 20 MB round trip runs once, on the default database.
    EmbeddedDb db;
    TV_REQUIRE_DB(db);
    db.exec(u"create table b (id integer, data blob sub_type 0)"_s);
    const QByteArray data = randomBytes(20 * 1024 * 1024);
    FbTransaction tr(db.connection());
    FbQuery q(db.connection(), tr);
    q.runFresh(u"insert into b (id, data) values (5, :data)"_s,
               [&](FbQuery& query) { query.param(u"data"_s).setBlob(data); });
    q.beginFresh(u"select data from b where id = 5"_s);
    q.exec();
    const QByteArray back = q.asBytes(u"data"_s);
    ASSERT_EQ(back.size(), data.size());
    EXPECT_TRUE(back == data);
}

} // namespace
