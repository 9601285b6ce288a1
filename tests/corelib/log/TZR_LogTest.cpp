/*
 * Tests TZR_Log against a real main-schema database. Each Write should end as one committed LOG1
 * row, with overlong texts cut to the column limits and any work already open on the shared query
 * thrown away. Failures should be swallowed so that the query stays usable for the next event.
 * Rows are read back through a second attachment, so only committed data is visible. The
 * EventKinds tests need no database: they check the built-in kind table and what a LogHost is
 * handed when the viewer opens.
 */
#include "log/TZR_Log.h"

#include "MainSchemaDb.h"
#include "SchemaTestUtil.h"
#include "config/TZRConfig.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using tv::log::TZR_Log;

namespace {

// The fixture points the configuration's MainQuery at the schema test's query. m_log is built from
// m_config once, and later tests change m_config.MainQuery and expect Write to follow that change.
class EventLog : public tv::test::MainSchemaTest
{
protected:
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        // If the base setup skipped or failed, m_query may not be usable, so its pointer is not
        // taken.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_config.MainQuery = m_query.get();
    }

    // Rows as another attachment sees them: only committed work counts.
    std::vector<std::vector<QVariant>> rows()
    {
        return tv::test::selectRows(other(), u"select TE, USR, EV, CZAS from LOG1 order by ID"_s);
    }

    tv::config::TZRConfig m_config;
    // m_log must be declared after m_config, because members are initialised in declaration order
    // and m_log is constructed from m_config.
    TZR_Log m_log{m_config};
};

// No time is passed to Write, so a valid CZAS value shows that the database fills it in.
TEST_F(EventLog, WriteStoresKindUserAndEventWithTheTime)
{
    m_log.Write(2, u"Kowalski Jan"_s, u"Dodanie opisu Śruba M6"_s);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0].toInt(), 2);
    EXPECT_EQ(stored[0][1].toString(), u"Kowalski Jan"_s);
    EXPECT_EQ(stored[0][2].toString(), u"Dodanie opisu Śruba M6"_s);
    EXPECT_TRUE(stored[0][3].toDateTime().isValid());
    // After Write, nothing is left open on the transaction that the test query shares.
    EXPECT_FALSE(m_transaction->isActive());
}

// One row of the cut table gives the lengths of the generated user and event texts, and how many
// leading characters of each must be stored.
struct CutCase
{
    const char* name;
    int userLength;
    int eventLength;
    int storedUser;
    int storedEvent;
};

class EventLogCuts : public EventLog, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(EventLogCuts, LongTextsAreCutNeverRefused)
{
    const CutCase& c = GetParam();
    QString user;
    for (int i = 0; i < c.userLength; ++i)
        user += QChar(u'a' + i % 26);
    QString event;
    // Digits alternate with 'ż' so that the limit is tested in characters. A cut measured in bytes
    // of a multi-byte encoding would keep fewer than storedEvent characters.
    for (int i = 0; i < c.eventLength; ++i)
        event += i % 2 ? u'ż' : QChar(u'0' + i % 10);
    m_log.Write(1, user, event);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][1].toString(), user.left(c.storedUser));
    EXPECT_EQ(stored[0][2].toString(), event.left(c.storedEvent));
}

// user60_event250 keeps 50 and 200 characters. exact_limits stores both texts whole. one_over
// drops exactly one character from each. no_user stores an empty user, which compares equal to
// left(0) whether it comes back empty or NULL. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Lengths, EventLogCuts,
                         ::testing::Values(CutCase{"user60_event250", 60, 250, 50, 200},
                                           CutCase{"exact_limits", 50, 200, 50, 200},
                                           CutCase{"one_over", 51, 201, 50, 200},
                                           CutCase{"short", 5, 10, 5, 10}, CutCase{"no_user", 0, 9, 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLog, FreshStartDropsWorkLeftOpenOnTheQuery)
{
    // This insert is started but never committed. Write must discard it, so only Write's own row
    // is seen and the kind 9 row never appears.
    m_transaction->start();
    m_query->setSql(u"insert into LOG1 (TE, USR, EV) values (9, 'x', 'nie zatwierdzone')"_s);
    m_query->exec();
    m_log.Write(1, u"Nowak Anna"_s, u"Logowanie"_s);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][2].toString(), u"Logowanie"_s);
}

TEST_F(EventLog, FailingInsertIsRolledBackSilently)
{
    m_db->exec(u"create exception LOG_FULL 'log full'"_s);
    // The trigger raises LOG_FULL only for TE = 3. The first Write therefore fails inside the
    // database, and the second one, with kind 2, passes.
    m_db->exec(u"create trigger LOG1_FAIL for LOG1 before insert position 5 as begin "
               "if (new.TE = 3) then exception LOG_FULL; end"_s);
    EXPECT_NO_THROW(m_log.Write(3, u"Nowak Anna"_s, u"Edycja pliku "_s));
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_TRUE(rows().empty());
    // The query is usable at once for the next event.
    m_log.Write(2, u"Nowak Anna"_s, u"Edycja produktu X"_s);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(EventLog, TextOutsideWindows1250IsDroppedSilently)
{
    // U+1F600 has no Windows-1250 code.
    EXPECT_NO_THROW(m_log.Write(2, u"Nowak"_s, u"Edycja produktu \U0001F600"_s));
    EXPECT_TRUE(rows().empty());
}

TEST_F(EventLog, WithoutMainQueryNothingHappens)
{
    // MainQuery is cleared after m_log was built, so this checks that Write reads the
    // configuration at call time.
    m_config.MainQuery = nullptr;
    EXPECT_NO_THROW(m_log.Write(1, u"Nowak"_s, u"Logowanie"_s));
    EXPECT_TRUE(rows().empty());
}

// No database is needed here, only a default configuration.
TEST(EventKinds, ProgramKindsWithNamesAndColours)
{
    tv::config::TZRConfig config;
    TZR_Log log(config);
    log.SetProgramKinds();
    EXPECT_EQ(log.KindCount, 5);
    const QString names[] = {u"Logowanie do systemu"_s, u"Edycja tabel produktu"_s,
                             u"Edycja plików i linków"_s, u"Operacje na plikach"_s,
                             u"Kasowanie komentarzy"_s};
    const quint32 colours[] = {0xD2FFD2, 0xBFDFFF, 0xC6FFFF, 0xC4C4FF, 0x6969FF};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(log.KindNames[std::size_t(i)], names[i]);
        EXPECT_EQ(log.KindColours[std::size_t(i)], colours[i]);
        EXPECT_EQ(log.KindTextColours[std::size_t(i)], 0u);
    }
    // Slot 5 lies past KindCount and stays empty, which shows that the arrays are larger than the
    // number of kinds in use.
    EXPECT_TRUE(log.KindNames[5].isEmpty());
}

TEST(EventKinds, ViewerRecordCarriesKindsInUseOnly)
{
    tv::config::TZRConfig config;
    TZR_Log log(config);
    log.SetProgramKinds();
    log.ViewerTitle = u"Zdarzenia"_s;
    // SetKind numbers kinds from 1 (kind 7 lands at index 6 below). Kinds 0 and 21 are therefore
    // both out of range and are ignored, leaving KindCount and slot 0 unchanged.
    log.SetKind(0, u"zero"_s, 1);
    log.SetKind(21, u"za duży"_s, 1);
    log.KindNames[7] = u"poza zakresem"_s; // past KindCount: not handed over
    log.KindColours[7] = 0x123456;
    EXPECT_EQ(log.KindCount, 5);

    // The host keeps the last record, the delete flag and the connection handle. The handle starts
    // at 1 so that a handed-over 0 is visible as a change.
    struct ViewerHost final : tv::log::LogHost
    {
        std::optional<tv::log::LogViewerRecord> seen;
        bool deleteAllowed = false;
        tv::db::DbHandle handle = 1;
        void showViewer(tv::db::DbHandle mainDb, const tv::log::LogViewerRecord& record,
                        bool allowDelete) override
        {
            handle = mainDb;
            seen = record;
            deleteAllowed = allowDelete;
        }
    } host;
    log.ShowViewer(true); // no host: nothing opens
    log.setHost(&host);
    log.ShowViewer(true);
    const auto& seen = host.seen;
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(host.deleteAllowed);
    EXPECT_EQ(host.handle, 0u); // no main connection in this configuration
    EXPECT_EQ(seen->title, u"Zdarzenia"_s);
    EXPECT_EQ(seen->kindCount, 5);
    EXPECT_EQ(seen->kindNames[4], u"Kasowanie komentarzy"_s);
    EXPECT_EQ(seen->kindColours[0], 0xD2FFD2u);
    // Index 7 was written directly but lies past KindCount, so the record carries an empty name
    // and colour 0 there.
    EXPECT_TRUE(seen->kindNames[7].isEmpty());
    EXPECT_EQ(seen->kindColours[7], 0u);

    // Setting kind 7 stores it at index 6 and raises KindCount to 7. ViewerRecord() reflects the
    // change when it is called again.
    log.SetKind(7, u"Siódmy"_s, 0x00FF00, 0xFFFFFF);
    EXPECT_EQ(log.KindCount, 7);
    EXPECT_EQ(log.ViewerRecord().kindTextColours[6], 0xFFFFFFu);
}

} // namespace
