/*
 * Runs RecordSaver against the database that RecordEditFixture provides. Each test loads a
 * description into TZR_FO through RecordDescriptions and passes RecordInput values to insert or
 * update. Each one then checks both the returned outcome (saved, id, error, connectionLost) and
 * the rows actually in the tables, so a save is judged by what landed. When a commit fails, the
 * saver keeps the row's id in pendingId, and the next insert either writes over that row if it
 * exists or starts afresh. refuseCommits and addProduct set up the two fates of an unanswered
 * commit.
 */
#include "recordform/RecordSaver.h"

#include "RecordEditFixture.h"
#include "data/RecordDescriptions.h"
#include "recordform/RecordInput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::RecordDescriptions;
using tv::records::RecordInput;
using tv::records::RecordSaver;
using tv::records::TZR_FO;

namespace {

class RecordSaverDb : public tv::test::RecordEditFixture
{
protected:
    // Fills the ten product fields in the order RE_Produkt describes them: field 3 is the yes/no
    // stored in ARCHIWUM and field 7 is SYM1. sym1 can be overridden so a test can trip a check on
    // SYM1 or show that an update changed it.
    RecordInput product(const QString& name, const QString& sym1 = u"S-1"_s)
    {
        RecordInput in;
        in.field(1).text = name;
        in.field(2).text = u"opis produktu"_s;
        in.field(3).boolValue = true;
        in.field(4).text = u"Wtryski"_s;
        in.field(5).text = u"Grupa B"_s;
        in.field(6).text = u"Narzędziownia"_s;
        in.field(7).text = sym1;
        in.field(8).text = u"S-2"_s;
        in.field(9).text = u"5900000000001"_s;
        in.field(10).text = u"5900000000002"_s;
        return in;
    }

    // Every commit of a transaction that wrote a product named "BLOCK" fails.
    void refuseCommits()
    {
        m_db->exec(u"create exception E_NO_COMMIT 'commit refused for the test'"_s);
        // The condition matches only BLOCK rows whose record version was written by the committing
        // transaction, so the refusal follows the write being committed. A BLOCK row stored some
        // other way does not block later commits.
        m_db->exec(u"create trigger T_NO_COMMIT on transaction commit as begin "
                   u"if (exists(select 1 from p_prod where nazwa = 'BLOCK' and "
                   u"rdb$record_version = current_transaction)) then exception E_NO_COMMIT; end"_s);
    }

    // A reference into the services' record description; RE_Produkt or RE_Comment rewrites it at
    // the start of each test, and the saver reads it on every call.
    TZR_FO& fo = m_services.RecordForm;
};

TEST_F(RecordSaverDb, ProductInsertAndUpdateRoundTrip)
{
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    // Parent id 0, because the product description writes no parent column.
    const auto inserted = saver.insert(fo, product(u"Kubek Ł-200"_s), 0);
    ASSERT_TRUE(inserted.saved) << inserted.error.toStdString();
    // The returned id must be the key read back from the table, not merely some positive number.
    EXPECT_EQ(inserted.id, scalar(u"select max(id) from p_prod"_s).toInt());
    EXPECT_EQ(count(u"p_prod"_s), 1);

    auto& rows = open(u"p_prod"_s);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.asString(u"NAZWA"_s), u"Kubek Ł-200"_s);
    EXPECT_EQ(rows.asString(u"OPIS"_s), u"opis produktu"_s);
    // boolValue true is stored as 1; the update below sets it to false and expects 0.
    EXPECT_EQ(rows.asInt(u"ARCHIWUM"_s), 1);
    EXPECT_EQ(rows.asString(u"GRUPA1"_s), u"Wtryski"_s);
    EXPECT_EQ(rows.asString(u"GRUPA2"_s), u"Grupa B"_s);
    EXPECT_EQ(rows.asString(u"DZIAL"_s), u"Narzędziownia"_s);
    EXPECT_EQ(rows.asString(u"SYM1"_s), u"S-1"_s);
    EXPECT_EQ(rows.asString(u"BKOD2"_s), u"5900000000002"_s);

    RecordInput changed = product(u"Kubek Ł-300"_s, u"S-9"_s);
    changed.field(3).boolValue = false;
    // update keys the row by inserted.id, and the outcome reports that same id back.
    const auto updated = saver.update(fo, changed, inserted.id);
    ASSERT_TRUE(updated.saved) << updated.error.toStdString();
    EXPECT_EQ(updated.id, inserted.id);
    rows.refresh();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.asString(u"NAZWA"_s), u"Kubek Ł-300"_s);
    EXPECT_EQ(rows.asString(u"SYM1"_s), u"S-9"_s);
    EXPECT_EQ(rows.asInt(u"ARCHIWUM"_s), 0);
    EXPECT_FALSE(m_transaction->isActive()) << "each save ends its transaction";
}

TEST_F(RecordSaverDb, CommentGetsTheParentAndItsMemo)
{
    RecordDescriptions::RE_Comment(fo);
    RecordSaver saver(*m_query);
    RecordInput in;
    in.field(1).text = u"Uwaga"_s;
    in.memo1 = u"Pierwsza linia\nDruga linia ąę"_s;
    // 41 is the parent id, which the comment description writes to ID_P. The memo goes to
    // KOMENTARZ with its line break and Polish letters intact.
    const auto saved = saver.insert(fo, in, 41);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    auto& rows = open(u"P_COMMENT"_s);
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.asInt(u"ID"_s), saved.id);
    EXPECT_EQ(rows.asInt(u"ID_P"_s), 41);
    EXPECT_EQ(rows.asString(u"KOMENTARZ"_s), u"Pierwsza linia\nDruga linia ąę"_s);
}

TEST_F(RecordSaverDb, RefusedInsertLeavesNothingAndTheNextAttemptStoresOnce)
{
    // The check constraint makes the database itself refuse the row, so the error text comes back
    // from the server carrying the constraint's name.
    m_db->exec(u"alter table p_prod add constraint CHK_SYM1 check (sym1 is null or sym1 <> 'ZLY')"_s);
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    const auto refused = saver.insert(fo, product(u"Kubek"_s, u"ZLY"_s), 0);
    EXPECT_FALSE(refused.saved);
    // The server answered, it only refused, so connectionLost stays false.
    EXPECT_FALSE(refused.connectionLost);
    EXPECT_TRUE(refused.error.contains(u"CHK_SYM1"_s)) << refused.error.toStdString();
    // message puts a fixed prefix in front of the database error and keeps the full error text
    // inside it.
    EXPECT_TRUE(RecordSaver::message(refused).startsWith(u"Baza danych nie przyjęła zapisu rekordu:"_s));
    EXPECT_TRUE(RecordSaver::message(refused).contains(refused.error));
    // The refusal came before any commit, so no pending id is left, and the next insert is a plain
    // fresh one.
    EXPECT_EQ(saver.pendingId(), 0);
    EXPECT_FALSE(m_transaction->isActive());
    EXPECT_EQ(count(u"p_prod"_s), 0);

    const auto saved = saver.insert(fo, product(u"Kubek"_s, u"DOBRY"_s), 0);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    EXPECT_EQ(count(u"p_prod"_s), 1);
}

TEST_F(RecordSaverDb, FailedCommitIsRetriedAsAFreshInsertWhenNothingLanded)
{
    refuseCommits();
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    // The insert statement itself succeeds and the trigger throws only at commit, so the failure
    // arrives after the row already has an id.
    const auto refused = saver.insert(fo, product(u"BLOCK"_s), 0);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.error.contains(u"commit refused for the test"_s)) << refused.error.toStdString();
    EXPECT_GT(saver.pendingId(), 0) << "the commit's fate is remembered by the row's id";
    EXPECT_EQ(count(u"p_prod"_s), 0);

    // No row exists under the pending id, so the saver inserts anew and clears pendingId back to
    // 0.
    const auto saved = saver.insert(fo, product(u"Kubek"_s), 0);
    ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    EXPECT_EQ(saver.pendingId(), 0);
    EXPECT_EQ(count(u"p_prod"_s), 1);
    EXPECT_EQ(scalar(u"select nazwa from p_prod"_s).toString(), u"Kubek"_s);
}

TEST_F(RecordSaverDb, RetryAfterACommitThatLandedDoesNotStoreTwice)
{
    refuseCommits();
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    const auto unanswered = saver.insert(fo, product(u"BLOCK"_s), 0);
    ASSERT_FALSE(unanswered.saved);
    const int pending = saver.pendingId();
    ASSERT_GT(pending, 0);
    // As if the commit had reached the database before the answer was lost.
    addProduct(pending, u"Kubek"_s);

    // A row with the pending id now exists, so insert writes the new input onto it instead of
    // adding a second row, and returns that id.
    const auto retried = saver.insert(fo, product(u"Kubek poprawiony"_s), 0);
    ASSERT_TRUE(retried.saved) << retried.error.toStdString();
    EXPECT_EQ(retried.id, pending);
    EXPECT_EQ(saver.pendingId(), 0);
    EXPECT_EQ(count(u"p_prod"_s), 1);
    EXPECT_EQ(scalar(u"select nazwa from p_prod"_s).toString(), u"Kubek poprawiony"_s)
        << "the retry writes the input over the stored row";
}

TEST_F(RecordSaverDb, UpdateOfAVanishedRowIsNotASave)
{
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    // Id 999 has no row. An update that touches nothing must come back unsaved, with the id named
    // in the error.
    const auto outcome = saver.update(fo, product(u"Kubek"_s), 999);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.error.contains(u"999"_s)) << outcome.error.toStdString();
    EXPECT_EQ(count(u"p_prod"_s), 0);
}

TEST_F(RecordSaverDb, TextWindows1250CannotHoldIsRefusedNamingTheField)
{
    RecordDescriptions::RE_Produkt(fo);
    RecordSaver saver(*m_query);
    // The emoji cannot be stored in Windows-1250, so the refusal names the field by its caption;
    // case is ignored because only the word is pinned.
    const auto outcome = saver.insert(fo, product(u"Kubek \U0001F600"_s), 0);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.error.contains(u"Nazwa"_s, Qt::CaseInsensitive)) << outcome.error.toStdString();
    EXPECT_EQ(count(u"p_prod"_s), 0);
}

TEST_F(RecordSaverDb, ABadDescriptionNameNeverReachesTheDatabase)
{
    RecordDescriptions::RE_Produkt(fo);
    // Field 2's column name carries statement text. The saver must refuse it before sending
    // anything, which the zero row count afterwards confirms.
    fo.field(2).Column = u"opis) values (1); --"_s;
    RecordSaver saver(*m_query);
    const auto outcome = saver.insert(fo, product(u"Kubek"_s), 0);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(outcome.error.contains(u"Niedozwolona nazwa"_s)) << outcome.error.toStdString();
    EXPECT_EQ(count(u"p_prod"_s), 0);
}

} // namespace
