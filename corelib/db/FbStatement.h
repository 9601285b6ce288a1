#pragma once

#include "FbField.h"
#include "FbSqlda.h"

#include <QString>
#include <QVariant>
#include <ibase.h>
#include <vector>

namespace tv::db {

class FbConnection;
class FbTransaction;

// One prepared DSQL statement and its cursor: the client-API side of FbQuery.
// A statement of an attachment that has since gone is known dead by the
// connection's generation and is prepared again.
class FbStatement final
{
public:
    FbStatement(FbConnection& connection, FbTransaction& transaction);
    ~FbStatement();
    FbStatement(const FbStatement&) = delete;
    FbStatement& operator=(const FbStatement&) = delete;

    // Sets the text as sent to the server; drops an earlier preparation.
    void setText(const QString& serverSql);
    // Prepares unless prepared on the current attachment; context names the
    // statement in error messages.
    void prepare(const QString& context);
    bool isPrepared() const { return m_prepared && isAlive(); }

    // Binds one value per marker (names for messages), executes, and for a
    // select opens the cursor and fetches the first row.
    void execute(const std::vector<QVariant>& values, const std::vector<QString>& names,
                 const QString& context);
    void fetch();
    void closeCursor();

    bool returnsRows() const;
    bool isOpen() const { return m_open; }
    bool eof() const { return m_eof; }
    void setEof()
    {
        m_eof = true;
        m_row.clear();
    }
    const std::vector<FbField>& fields() const { return m_fields; }
    std::vector<QVariant>& row() { return m_row; }
    void setFetchBlobs(bool on) { m_fetchBlobs = on; }
    // Off: fetched rows stay in the message buffer undecoded (row() is empty).
    void setDecodeRows(bool on) { m_decodeRows = on; }
    const FbSqlda& message() const { return m_out; }

    int rowsAffected() const;
    QString plan();

private:
    bool isAlive() const;
    void unprepare();
    void free(unsigned short option);
    void requireTransaction();
    void readStatementType();
    void bind(const std::vector<QVariant>& values, const std::vector<QString>& names);
    void decodeRow();

    FbConnection& m_connection;
    FbTransaction& m_transaction;
    QString m_text;
    isc_stmt_handle m_handle = 0;
    quint64 m_generation = 0;
    bool m_prepared = false;
    int m_statementType = 0;
    bool m_fetchBlobs = true;
    bool m_decodeRows = true;
    FbSqlda m_in;
    FbSqlda m_out;
    std::vector<short> m_inTypes; // types as the server described them
    std::vector<QByteArray> m_inStorage;
    std::vector<short> m_inNulls;
    std::vector<FbField> m_fields;
    bool m_open = false;
    bool m_eof = true;
    std::vector<QVariant> m_row;
};

} // namespace tv::db
