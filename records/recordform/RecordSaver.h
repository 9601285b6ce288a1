#pragma once

#include <QString>

namespace tv::db {
class FbQuery;
} // namespace tv::db
namespace tv::util {
class AppError;
} // namespace tv::util

namespace tv::records {

struct TZR_FODescription;
struct RecordInput;

// Runs the editor's insert or update on the query, each in its own
// transaction (the fresh start). A refused save leaves nothing behind and
// says why; the caller keeps the input for another attempt. An insert whose
// commit went unanswered (the connection broke while committing) is
// remembered by the id the database gave the row, so the next attempt first
// looks for that row and, when the commit did land, writes the input over
// it instead of adding the record a second time.
class RecordSaver final
{
public:
    struct Outcome
    {
        bool saved = false;
        int id = 0;    // the saved record's id
        QString error; // why it was not saved (mostly the database's message)
        bool connectionLost = false;
    };

    explicit RecordSaver(db::FbQuery& query);

    Outcome insert(const TZR_FODescription& description, const RecordInput& input, int parentId);
    // An id no row has any more is a failure, not a save.
    Outcome update(const TZR_FODescription& description, const RecordInput& input, int id);

    // Id of an insert whose commit is in doubt; 0 when none.
    int pendingId() const { return m_pendingId; }

    // The error box's text for an outcome that did not save.
    static QString message(const Outcome& outcome);

private:
    void restoreConnection();
    bool rowExists(const QString& table, int id);
    int ownNewId(const QString& table);
    Outcome runUpdate(const TZR_FODescription& description, const RecordInput& input, int id);
    Outcome failed(const util::AppError& error);
    void rollbackQuietly();

    db::FbQuery& m_query;
    int m_pendingId = 0;
};

} // namespace tv::records
