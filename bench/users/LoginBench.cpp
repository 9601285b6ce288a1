// One login as the login window does it: hashing the typed password and
// finding its user among 1,000 personnel rows, then reading the permissions.
// The wrong-password case is what every guess of an attacker costs.
#include "EmbeddedDb.h"
#include "config/InstallSettings.h"
#include "config/TZRConfig.h"
#include "db/FbError.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"
#include "users/PasswordHasher.h"
#include "users/TZR_Users.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPersonnel = 1000;

// Members are destroyed in reverse order, so users goes before the query and connection that
// config points at.
struct LoginDatabase
{
    std::unique_ptr<tv::test::EmbeddedDb> db;
    std::unique_ptr<tv::db::FbTransaction> transaction;
    std::unique_ptr<tv::db::FbQuery> query;
    tv::config::TZRConfig config;
    std::unique_ptr<tv::users::TZR_Users> users;
    // Set once when setup fails; every later call returns it unchanged and each benchmark skips
    // with it.
    QString error;
};

// Other users' rows carry hash-shaped values: the lookup treats them like
// real hashes, and making 1,000 real ones would take a minute.
QString fakeHash()
{
    // Random bytes become two upper-case hex digits each after the marker: the shape of a stored
    // hash, but from no password.
    QByteArray bytes(tv::users::PasswordHasher::kHashBytes, Qt::Uninitialized);
    randombytes_buf(bytes.data(), std::size_t(bytes.size()));
    return tv::users::PasswordHasher::marker() + QString::fromLatin1(bytes.toHex().toUpper());
}

LoginDatabase& database()
{
    // Built on first use and kept for the whole process; the check below returns at once when a
    // database exists or an earlier attempt failed, so a failed setup is not retried.
    static LoginDatabase d;
    if (d.db || !d.error.isEmpty())
        return d;
    d.db = std::make_unique<tv::test::EmbeddedDb>(3, u"tvk5.fdb"_s);
    if (!d.db->isReady()) {
        d.error = d.db->error();
        return d;
    }
    try {
        tv::schema::SchemaInstaller(d.db->connection()).install(tv::schema::DatabaseKind::Main);
        d.transaction = std::make_unique<tv::db::FbTransaction>(d.db->connection());
        d.query = std::make_unique<tv::db::FbQuery>(d.db->connection(), *d.transaction);
        // The password is hashed from its upper-case form while LoginByPassword types it in lower
        // case and still expects success.
        const QString hash = tv::users::PasswordHasher::forDatabase(*d.query).hash(u"ZAŻÓŁĆ-7"_s);
        const QString badge = tv::users::PasswordHasher::forDatabase(*d.query).hash(u"KOD-500"_s);
        auto& q = *d.query;
        q.beginFresh(u"insert into PERSONEL (ID, NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) "
                     "values (:id, :n, :i, 'Operator', 'Produkcja', :p, 0)"_s);
        for (int id = 1; id <= kPersonnel; ++id) {
            q.param(u"id"_s).setInt(id);
            q.param(u"n"_s).setString(u"Nazwisko %1"_s.arg(id));
            q.param(u"i"_s).setString(u"Imię"_s);
            // Only row 700 holds the real password hash; every other row carries a fakeHash value.
            q.param(u"p"_s).setString(id == 700 ? hash : fakeHash());
            q.exec();
        }
        // The same query takes new SQL; :id fills both ID and IDUSERA, so each permission row
        // belongs to the personnel row of the same id.
        q.setSql(u"insert into UPRAWNIENIA (ID, IDUSERA, DKEY, PASS2) values (:id, :id, :k, :p)"_s);
        for (int id = 1; id <= kPersonnel; ++id) {
            q.param(u"id"_s).setInt(id);
            q.param(u"k"_s).setString(u"..,,..,.."_s);
            // Row 500 holds the badge code hash that LoginByBadgeCode matches.
            q.param(u"p"_s).setString(id == 500 ? badge : fakeHash());
            q.exec();
        }
        d.transaction->commit();
    } catch (const tv::db::FbError& e) {
        d.error = e.message();
        return d;
    }
    // The config holds raw pointers into d, which lives for the whole process since it is static.
    d.config.MainDb = &d.db->connection();
    d.config.MainQuery = d.query.get();
    d.users = std::make_unique<tv::users::TZR_Users>(d.config);
    return d;
}

void login(benchmark::State& state, const QString& password, bool expected)
{
    auto& d = database();
    if (!d.error.isEmpty()) {
        state.SkipWithError(d.error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        // Any result other than the expected one stops the run, so a broken login is not timed as
        // a fast one.
        const bool ok = d.users->CheckPassword(password);
        if (ok != expected) {
            state.SkipWithError("unexpected login result");
            return;
        }
        benchmark::DoNotOptimize(d.users->UserId);
    }
    // Records the hasher's cost settings beside the timing; the shift turns bytes into MiB, e.g.
    // 67108864 >> 20 = 64.
    state.counters["argon2id_MiB"] = double(tv::users::PasswordHasher::kMemLimit >> 20);
    state.counters["argon2id_passes"] = double(tv::users::PasswordHasher::kOpsLimit);
}

void LoginByPassword(benchmark::State& state)
{
    login(state, u"zażółć-7"_s, true);
}

void LoginByBadgeCode(benchmark::State& state)
{
    login(state, u"kod-500"_s, true);
}

void LoginWrongPassword(benchmark::State& state)
{
    login(state, u"zgadywane"_s, false);
}

// With an emergency password configured every login checks it first.
void LoginWithEmergencyPasswordSet(benchmark::State& state)
{
    // Shares the database with the other benchmarks and changes its config only for the length of
    // this one.
    auto& d = database();
    tv::config::InstallSettings settings(QString{});
    if (!settings.setEmergencyPassword(u"awaria-1"_s)) {
        state.SkipWithError("emergency password not hashed");
        return;
    }
    d.config.EmergencyPassword = settings.emergencyPasswordHash();
    login(state, u"zażółć-7"_s, true);
    // Cleared afterwards because d is shared; later benchmarks would otherwise also check the
    // emergency password.
    d.config.EmergencyPassword.clear();
}

void HashOnly(benchmark::State& state)
{
    // A fixed salt and no database, so each iteration times the hash alone.
    const tv::users::PasswordHasher hasher(QByteArray(tv::users::PasswordHasher::kSaltBytes, '\x5a'));
    for (auto _ : state)
        benchmark::DoNotOptimize(hasher.hash(u"zażółć-7"_s));
}

} // namespace

BENCHMARK(HashOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(LoginByPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(LoginByBadgeCode)->Unit(benchmark::kMillisecond);
BENCHMARK(LoginWrongPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(LoginWithEmergencyPasswordSet)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // libsodium must be ready before fakeHash draws random bytes or any hashing runs; a failed
    // start ends the program with 1.
    if (sodium_init() < 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
