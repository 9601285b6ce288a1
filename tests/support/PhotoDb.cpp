/*
 * Creates the photo database in the main test database's folder, installs the photo schema on it,
 * and keeps one connection, transaction and query for the object's life. store() inserts a picture
 * row through that query. stored() and count() read through the same query, close it and commit
 * before returning.
 */
#include "PhotoDb.h"

#include "schema/SchemaInstaller.h"

namespace tv::test {

PhotoDb::PhotoDb(const EmbeddedDb& main) : m_connection(std::make_unique<db::FbConnection>())
{
    const QString path = main.createDatabase(QStringLiteral("fotobase.fdb"), 1);
    m_connection->attach(path, EmbeddedDb::user(), EmbeddedDb::password());
    schema::SchemaInstaller(*m_connection).install(schema::DatabaseKind::Photo);
    // The transaction needs the attached, schema-installed connection, and the query needs both,
    // so this order of construction is required.
    m_transaction = std::make_unique<db::FbTransaction>(*m_connection);
    m_query = std::make_unique<db::FbQuery>(*m_connection, *m_transaction);
}

PhotoDb::~PhotoDb() = default;

void PhotoDb::store(int idp, int id1, const QByteArray& bytes)
{
    // The original file name is stored empty and rozmiar gets the byte count, so a 0-byte array
    // stores size 0.
    m_query->runFresh(QStringLiteral("insert into fotografie (foto, orgfilename, rozmiar, idp, id1) "
                                     "values (:f, '', :r, :p, :i)"),
                      [&](db::FbQuery& q) {
                          q.param(QStringLiteral("f")).setBlob(bytes);
                          q.param(QStringLiteral("r")).setInt(int(bytes.size()));
                          q.param(QStringLiteral("p")).setInt(idp);
                          q.param(QStringLiteral("i")).setInt(id1);
                      });
}

QByteArray PhotoDb::stored(int idp, int id1)
{
    QByteArray bytes;
    m_query->beginFresh(QStringLiteral("select foto from fotografie where idp = :p and id1 = :i"));
    m_query->param(QStringLiteral("p")).setInt(idp);
    m_query->param(QStringLiteral("i")).setInt(id1);
    m_query->exec();
    // No matching row leaves the result empty.
    if (!m_query->eof())
        bytes = m_query->asBytes(QStringLiteral("FOTO"));
    m_query->close();
    m_transaction->commit();
    return bytes;
}

int PhotoDb::count()
{
    m_query->beginFresh(QStringLiteral("select count(*) from fotografie"));
    m_query->exec();
    // count(*) always yields exactly one row, so no eof() check is needed here.
    const int n = m_query->field(0).toInt();
    m_query->close();
    m_transaction->commit();
    return n;
}

} // namespace tv::test
