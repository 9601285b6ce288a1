// A document just under the loader's limit (19,999,999 bytes of random data)
// stored into PLIKI and written back out to a file: through the file
// loader's logic and the file store, beside the bare client blob calls with
// 64 KiB segments (the floor) and Qt's QIBASE driver. The store's cases also
// report the peak resident memory they added, against the document's size.
#include "EmbeddedDb.h"
#include "FakeDocumentOpener.h"
#include "PeakMemory.h"
#include "db/FbConnection.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "files/FileLoader.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <ibase.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// 19,999,999 bytes is about 19.07 MiB; it is the divisor of copies_of_document and the amount
// every case reports as processed per iteration.
constexpr qint64 kSize = 19999999;
// 65535 is the largest length that the unsigned short of isc_put_segment and isc_get_segment can
// carry. When each read fills the buffer, the document goes out as 305 full segments plus one of
// 11,824 bytes.
constexpr int kSegment = 65535;

// Built once and shared by every case: an embedded file database with its schema, one stored copy
// of the document, and the service object wired to that database.
struct World
{
    tv::test::EmbeddedDb db{1, u"bazaplikow.fdb"_s};
    // Created only after the database is ready and the schema installed, hence held by pointer.
    std::unique_ptr<tv::db::FbTransaction> transaction;
    std::unique_ptr<tv::db::FbQuery> query;
    // services' Config points into db and query; declared after them, services is destroyed before
    // them.
    std::unique_ptr<tv::TVostekPlus> services;
    tv::test::FakeDocumentOpener opener;
    QString source;
    QString outFolder;
    // Id of the row the constructor stores; clearWritten keeps only this row, and the read cases
    // fetch it.
    int storedId = 0;
    // Set only after every step of the constructor has returned; ready() skips a case while it is
    // false.
    bool ready = false;

    World()
    {
        // Without the engine every member past db stays null and ready stays false.
        if (!db.isReady())
            return;
        tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::File);
        transaction = std::make_unique<tv::db::FbTransaction>(db.connection());
        query = std::make_unique<tv::db::FbQuery>(db.connection(), *transaction);
        services = std::make_unique<tv::TVostekPlus>();
        services->Config.FileDb = &db.connection();
        services->Config.FileQuery = query.get();
        services->Config.TempFolder = db.dir().filePath(u"tmp/"_s);
        // The read cases write bare.dwg and qt.dwg into this folder, so it is created up front.
        outFolder = db.dir().filePath(u"out/"_s);
        ::mkdir(QFile::encodeName(outFolder).constData(), 0700);
        QByteArray bytes(kSize, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run, so runs compare.
        QRandomGenerator generator(19);
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), kSize / 4);
        source = db.dir().writeFile(u"rysunek.dwg"_s, bytes);
        // The document is stored once through the same choose, take, save sequence that StoreWrite
        // times, giving the row the read cases fetch.
        tv::zrforms::FileLoader loader(*query, tv::zrforms::FileLoader::kModeAdd, 1);
        loader.choose(source);
        loader.take();
        storedId = loader.save(u"Rysunek"_s, QString(), 0);
        ready = true;
    }

    // Deletes every row except storedId, so each write iteration starts from the single stored
    // row; callers run it with timing paused.
    void clearWritten()
    {
        query->runFresh(u"delete from pliki where id <> :id"_s,
                        [this](tv::db::FbQuery& q) { q.param(u"id"_s).setValue(storedId); });
    }
};

// Global so the World is built by the first case that runs and reused by the rest; main resets it
// before QApplication goes away.
std::unique_ptr<World> world;

// Returns the shared World, building it on the first call; when the engine is unavailable it marks
// the case skipped and returns nullptr, so callers just return.
World* ready(benchmark::State& state)
{
    if (!world)
        world = std::make_unique<World>();
    if (!world->ready)
        state.SkipWithError("embedded Firebird not available");
    return world->ready ? world.get() : nullptr;
}

void check(const ISC_STATUS* status, const char* step)
{
    // A Firebird status vector reports an error as status[0] == 1 with a non-zero code in
    // status[1]; any other content counts as success and nothing is thrown.
    if (status[0] == 1 && status[1] != 0)
        throw tv::db::FbError::fromStatus(status, QString::fromLatin1(step));
}

void peakCounters(benchmark::State& state, double before)
{
    // The peak was reset when before was taken, so added is the growth during the case. For
    // example, 38.15 MiB added gives 38.15 × 1,048,576 / 19,999,999 ≈ 2.0 copies of the document.
    const double added = tv::bench::peakRssMiB() - before;
    state.counters["peak_added_MiB"] = added;
    state.counters["copies_of_document"] = added * 1024 * 1024 / double(kSize);
}

// The file database through Qt's driver; not open (and the case skipped)
// when the driver is missing or refuses.
QSqlDatabase openQtDriver(benchmark::State& state, World& w)
{
    if (!QSqlDatabase::isDriverAvailable(u"QIBASE"_s)) {
        state.SkipWithError("Qt's QIBASE driver (libqt6sql6-ibase) not installed");
        return {};
    }
    // A named connection, so it can be removed by that name when the case ends; the caller checks
    // isOpen to decide whether to go on.
    QSqlDatabase qt = QSqlDatabase::addDatabase(u"QIBASE"_s, u"bench"_s);
    qt.setDatabaseName(w.db.databasePath());
    qt.setUserName(tv::test::EmbeddedDb::user());
    qt.setPassword(tv::test::EmbeddedDb::password());
    if (!qt.open())
        state.SkipWithError("QIBASE could not open the database");
    return qt;
}

void StoreWrite(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    // Resetting here leaves the World's construction, done in ready(), out of the memory counters.
    tv::bench::resetPeakRss();
    const double before = tv::bench::currentRssMiB();
    for (auto _ : state) {
        // A fresh loader per iteration, so nothing from the previous save carries over.
        tv::zrforms::FileLoader loader(*w->query, tv::zrforms::FileLoader::kModeAdd, 2);
        loader.choose(w->source);
        loader.take();
        benchmark::DoNotOptimize(loader.save(u"Kopia"_s, QString(), 0));
        // Deleting the copy is kept out of the timing but still runs each iteration, so the table
        // does not grow.
        state.PauseTiming();
        w->clearWritten();
        state.ResumeTiming();
    }
    peakCounters(state, before);
    // Counting the whole document per iteration lets the framework report throughput.
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BareClientWrite(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    tv::db::FbConnection& connection = w->db.connection();
    std::vector<char> buffer(kSegment);
    for (auto _ : state) {
        // Each iteration has its own transaction, committed inside the timed part as in the other
        // write cases.
        tv::db::FbTransaction transaction(connection);
        transaction.start();
        ISC_STATUS_ARRAY status{};
        isc_blob_handle blob = 0;
        ISC_QUAD id{};
        // The blob is created and filled first; the insert then stores only its ISC_QUAD id in px.
        isc_create_blob2(status, connection.handlePtr(), transaction.handlePtr(), &blob, &id, 0, nullptr);
        check(status, "create blob");
        const int fd = ::open(QFile::encodeName(w->source).constData(), O_RDONLY);
        // Each read of at most kSegment bytes becomes one segment; the loop ends at end of file
        // (0) or on a read error (-1).
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            isc_put_segment(status, &blob, static_cast<unsigned short>(got), buffer.data());
            check(status, "put segment");
        }
        ::close(fd);
        isc_close_blob(status, &blob);
        check(status, "close blob");
        // A one-variable input descriptor, zero-filled so that fields not set here stay zero,
        // passes the blob id as the statement's single parameter.
        std::vector<char> sqldaBytes(XSQLDA_LENGTH(1), 0);
        auto* in = reinterpret_cast<XSQLDA*>(sqldaBytes.data());
        in->version = SQLDA_VERSION1;
        in->sqln = in->sqld = 1;
        in->sqlvar[0].sqltype = SQL_BLOB;
        in->sqlvar[0].sqllen = sizeof(ISC_QUAD);
        in->sqlvar[0].sqldata = reinterpret_cast<char*>(&id);
        const char* sql = "insert into pliki (idp, nazwa, px) values (2, 'Kopia', ?)";
        // A length of 0 makes the call read sql up to its terminating NUL; prepare and execute
        // happen in this one call.
        isc_dsql_execute_immediate(status, connection.handlePtr(), transaction.handlePtr(), 0, sql, 1, in);
        check(status, "insert");
        transaction.commit();
        state.PauseTiming();
        w->clearWritten();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void QtDriverWrite(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    {
        // The inner scope destroys qt before removeDatabase, since Qt expects no handle to a
        // connection to remain when it is removed.
        QSqlDatabase qt = openQtDriver(state, *w);
        if (!qt.isOpen())
            return;
        for (auto _ : state) {
            QFile file(w->source);
            file.open(QIODevice::ReadOnly);
            // The whole document is read into memory and bound as one value, unlike the bare
            // loop's segment-sized chunks.
            const QByteArray bytes = file.readAll();
            qt.transaction();
            QSqlQuery q(qt);
            q.prepare(u"insert into pliki (idp, nazwa, px) values (2, 'Kopia', ?)"_s);
            q.addBindValue(bytes);
            // A failed insert marks the case skipped, but the loop still commits and cleans up.
            if (!q.exec())
                state.SkipWithError("QIBASE insert failed");
            qt.commit();
            state.PauseTiming();
            w->clearWritten();
            state.ResumeTiming();
        }
    }
    QSqlDatabase::removeDatabase(u"bench"_s);
    state.SetBytesProcessed(state.iterations() * kSize);
}

void StoreRead(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    tv::bench::resetPeakRss();
    const double before = tv::bench::currentRssMiB();
    // Each iteration fetches the same stored row by id; nothing is removed between iterations.
    for (auto _ : state)
        benchmark::DoNotOptimize(w->services->Files.RunFile(w->storedId));
    peakCounters(state, before);
    state.SetBytesProcessed(state.iterations() * kSize);
}

void BareClientRead(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    tv::db::FbConnection& connection = w->db.connection();
    // Fixed output path opened with O_TRUNC, so each iteration overwrites the previous file.
    const QByteArray target = QFile::encodeName(w->outFolder + u"bare.dwg"_s);
    // The id is built into the text, so the statement has no parameters and execute gets no input
    // descriptor.
    const QByteArray sql = "select px from pliki where id = " + QByteArray::number(w->storedId);
    std::vector<char> buffer(kSegment);
    for (auto _ : state) {
        tv::db::FbTransaction transaction(connection);
        transaction.start();
        ISC_STATUS_ARRAY status{};
        isc_stmt_handle stmt = 0;
        isc_dsql_allocate_statement(status, connection.handlePtr(), &stmt);
        check(status, "allocate");
        std::vector<char> sqldaBytes(XSQLDA_LENGTH(1), 0);
        auto* out = reinterpret_cast<XSQLDA*>(sqldaBytes.data());
        out->version = SQLDA_VERSION1;
        out->sqln = 1;
        // Prepare fills the output descriptor's type and length for px; sqldata and sqlind are
        // pointed at local storage afterwards, before fetch writes into them.
        isc_dsql_prepare(status, transaction.handlePtr(), &stmt, 0, sql.constData(), 1, out);
        check(status, "prepare");
        ISC_QUAD id{};
        short null = 0;
        out->sqlvar[0].sqldata = reinterpret_cast<char*>(&id);
        out->sqlvar[0].sqlind = &null;
        isc_dsql_execute(status, transaction.handlePtr(), &stmt, SQLDA_VERSION1, nullptr);
        check(status, "execute");
        // Only the first row is fetched; its blob id lands in id.
        isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, out);
        check(status, "fetch");
        isc_blob_handle blob = 0;
        isc_open_blob2(status, connection.handlePtr(), transaction.handlePtr(), &blob, &id, 0, nullptr);
        check(status, "open blob");
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (;;) {
            unsigned short got = 0;
            // isc_get_segment returns the code it also puts in status[1]; isc_segstr_eof ends the
            // loop, while a partly read segment returns another code and the loop goes on with the
            // bytes received.
            const ISC_STATUS rc = isc_get_segment(status, &blob, &got, kSegment, buffer.data());
            if (rc == isc_segstr_eof)
                break;
            if (::write(fd, buffer.data(), got) != got)
                state.SkipWithError("write failed");
        }
        ::close(fd);
        isc_close_blob(status, &blob);
        // DSQL_drop releases the statement handle entirely, so each iteration allocates a new one.
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
        transaction.commit();
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void QtDriverRead(benchmark::State& state)
{
    World* w = ready(state);
    if (!w)
        return;
    {
        QSqlDatabase qt = openQtDriver(state, *w);
        if (!qt.isOpen())
            return;
        for (auto _ : state) {
            qt.transaction();
            QSqlQuery q(qt);
            // Forward-only, the query need not keep earlier rows for scrolling back.
            q.setForwardOnly(true);
            q.exec(u"select px from pliki where id = "_s + QString::number(w->storedId));
            q.next();
            // The driver hands back the whole blob as one QByteArray before it is written out.
            const QByteArray bytes = q.value(0).toByteArray();
            QFile file(w->outFolder + u"qt.dwg"_s);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            qt.commit();
        }
    }
    QSqlDatabase::removeDatabase(u"bench"_s);
    state.SetBytesProcessed(state.iterations() * kSize);
}

} // namespace

// Real time rather than CPU time, since these cases spend much of it in file and database I/O.
BENCHMARK(StoreWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareClientWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtDriverWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StoreRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareClientRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtDriverRead)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Set before QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The store's wait cursor needs the GUI application.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Destroys the World while QApplication still exists; left to static destruction, it would run
    // after main returns.
    world.reset();
    benchmark::Shutdown();
    return 0;
}
