#pragma once

#include "EmbeddedDb.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"

#include <QByteArray>
#include <memory>

namespace tv::test {

// The photo database (dialect 1, the program's structure) beside a test's
// main database, with the general-purpose query the program uses on it.
class PhotoDb final
{
public:
    explicit PhotoDb(const EmbeddedDb& main);
    ~PhotoDb();

    db::FbConnection& connection() { return *m_connection; }
    db::FbQuery& query() { return *m_query; }

    // A picture row as the loader writes it.
    void store(int idp, int id1, const QByteArray& bytes);
    // The stored bytes of (idp, id1); empty without a row.
    QByteArray stored(int idp, int id1);
    int count();

private:
    std::unique_ptr<db::FbConnection> m_connection;
    std::unique_ptr<db::FbTransaction> m_transaction;
    std::unique_ptr<db::FbQuery> m_query;
};

} // namespace tv::test
