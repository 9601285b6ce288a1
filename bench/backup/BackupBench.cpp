// Backing up a main database of 100,000 products and a file database holding
// 1 GiB of documents: the program's backup (the embedded engine's service
// manager writing the file, its checksum read and the file flushed to disk)
// beside gbak run from the command line on the same database file, alone and
// followed by the same flush. The program's whole
// backup with its read-back (a restore and a read of every row) is measured
// too, against no reference: gbak does no such check. Argument: 0 the main
// database, 1 the file database.
#include "InstalledDatabases.h"
#include "ProductRows.h"
#include "TempDir.h"
#include "backup/BackupFiles.h"
#include "backup/DatabaseBackup.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;

namespace {

constexpr int kProducts = 100000;
constexpr int kDocuments = 64;
constexpr qsizetype kDocumentBytes = 16 * 1024 * 1024; // 64 x 16 MiB = 1 GiB

// The three databases, filled once for every case.
class Filled final
{
public:
    Filled()
    {
        if (!m_databases.isReady())
            return;
        tv::bench::fillProducts(*m_databases.open(DatabaseKind::Main), kProducts);
        auto files = m_databases.open(DatabaseKind::File);
        QByteArray document(kDocumentBytes, Qt::Uninitialized);
        QRandomGenerator generator(19);
        for (int i = 1; i <= kDocuments; ++i) {
            // Random bytes: nothing along the way can make them smaller.
            generator.fillRange(reinterpret_cast<quint32*>(document.data()), kDocumentBytes / 4);
            tv::db::FbTransaction transaction(*files);
            tv::db::FbQuery query(*files, transaction);
            query.runFresh(u"insert into pliki (id, idp, nazwa, rozmiar, px) values (:id, 1, :n, :r, :px)"_s,
                           [&](tv::db::FbQuery& q) {
                               q.param(u"id"_s).setInt(i);
                               q.param(u"n"_s).setString(u"Dokument %1"_s.arg(i));
                               q.param(u"r"_s).setInt(int(kDocumentBytes));
                               q.param(u"px"_s).setBlob(document);
                           });
        }
        m_ready = true;
    }

    bool ready() const { return m_ready; }
    QString path(DatabaseKind kind) const { return m_databases.path(kind); }

private:
    tv::test::InstalledDatabases m_databases;
    bool m_ready = false;
};

std::unique_ptr<Filled> filled;

const Filled* databases(benchmark::State& state)
{
    if (!filled)
        filled = std::make_unique<Filled>();
    if (!filled->ready())
        state.SkipWithError("embedded Firebird not available");
    return filled->ready() ? filled.get() : nullptr;
}

DatabaseKind kindOf(benchmark::State& state)
{
    return state.range(0) == 0 ? DatabaseKind::Main : DatabaseKind::File;
}

void BM_ProgramBackup(benchmark::State& state)
{
    const Filled* db = databases(state);
    if (!db)
        return;
    const QString source = db->path(kindOf(state));
    tv::test::TempDir folder;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString out = folder.filePath(u"kopia.fbk"_s);
        tv::backup::BackupFiles::backupTo(source, tv::test::InstalledDatabases::user(),
                                          tv::test::InstalledDatabases::password(), out, {});
        bytes = QFileInfo(out).size();
    }
    state.counters["backup_MiB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["database_MiB"] = double(QFileInfo(source).size()) / (1024.0 * 1024.0);
}

// gbak leaves its file in the page cache; the program flushes its own to disk
// before it counts it as done. The second reference does the same after gbak.
void gbakCommandLine(benchmark::State& state, bool flush)
{
    const Filled* db = databases(state);
    if (!db)
        return;
    const QString source = db->path(kindOf(state));
    tv::test::TempDir folder;
    const QString target = folder.filePath(u"gbak.fbk"_s);
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile::remove(target);
        const int status = QProcess::execute(
            u"gbak"_s, {u"-b"_s, u"-user"_s, tv::test::InstalledDatabases::user(), source, target});
        if (status != 0) {
            state.SkipWithError("gbak failed (firebird3.0-utils installed?)");
            return;
        }
        if (flush) {
            QFile written(target);
            if (!written.open(QIODevice::ReadWrite) || ::fsync(written.handle()) != 0) {
                state.SkipWithError("cannot flush gbak's file");
                return;
            }
        }
        bytes = QFileInfo(target).size();
    }
    state.counters["backup_MiB"] = double(bytes) / (1024.0 * 1024.0);
}

void BM_GbakCommandLine(benchmark::State& state)
{
    gbakCommandLine(state, false);
}

void BM_GbakCommandLineFlushed(benchmark::State& state)
{
    gbakCommandLine(state, true);
}

void BM_WholeBackupWithReadBack(benchmark::State& state)
{
    const Filled* db = databases(state);
    if (!db)
        return;
    const DatabaseKind kind = kindOf(state);
    tv::backup::DatabaseBackup backup(
        {{u"bazy"_s, db->path(kind), kind == DatabaseKind::Main ? u"tvk5"_s : u"bazaplikow"_s}},
        tv::test::InstalledDatabases::user(), tv::test::InstalledDatabases::password());
    int round = 0;
    for (auto _ : state) {
        tv::test::TempDir folder;
        const auto result =
            backup.run(folder.path(), QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(++round), false);
        if (result.outcome != tv::backup::DatabaseBackup::Outcome::Done) {
            state.SkipWithError(result.message.toStdString().c_str());
            return;
        }
    }
}

BENCHMARK(BM_ProgramBackup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GbakCommandLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GbakCommandLineFlushed)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_WholeBackupWithReadBack)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    filled.reset(); // while the client library is still up
    benchmark::Shutdown();
    return 0;
}
