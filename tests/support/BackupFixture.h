/*
 * Builds an installation of three embedded databases, fills them with known data and offers them
 * as backup sources for backup and restore tests. SetUp skips the test when the engine cannot
 * create the databases; otherwise fill() writes 300 products with their objects to the main
 * database, three pictures to the picture database and one large document to the file database.
 * sources() and makeBackup() then give the backup its inputs. everything() snapshots every user
 * table of a connection so that a test can compare the data before a backup with the data after a
 * restore. folderEntries() shows what a backup left in m_folder.
 */
#pragma once

#include "InstalledDatabases.h"
#include "SchemaTestUtil.h"
#include "TempDir.h"
#include "backup/DatabaseBackup.h"
#include "schema/DatabaseDef.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <ostream>

// Readable failures of QString comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tv::test {

// The three databases of an installation holding products, objects with
// texts, pictures and one large document, and a folder for their backups.
class BackupFixture : public ::testing::Test
{
protected:
    static constexpr int kProducts = 300;
    static constexpr qsizetype kDocumentBytes = 19 * 1024 * 1024;

    void SetUp() override
    {
        // The check comes before fill(), because fill() opens connections that would fail without
        // the databases.
        if (!m_databases.isReady())
            GTEST_SKIP() << "embedded Firebird not available: " << m_databases.error().toStdString();
        fill();
    }

    QList<backup::BackupSource> sources() const
    {
        QList<backup::BackupSource> list;
        // The titles are taken by position in the order databaseDefs() yields its definitions, so
        // at(i++) needs there to be at most three definitions.
        const QStringList titles = {QStringLiteral("bazy głównej"), QStringLiteral("bazy grafik"),
                                    QStringLiteral("bazy plików")};
        int i = 0;
        for (const schema::DatabaseDef& def : schema::databaseDefs())
            list.append(
                {titles.at(i++), m_databases.path(def.kind), QFileInfo(def.fileName).completeBaseName()});
        return list;
    }

    backup::DatabaseBackup makeBackup() const
    {
        return backup::DatabaseBackup(sources(), InstalledDatabases::user(), InstalledDatabases::password());
    }

    static QByteArray randomBytes(qsizetype size, quint32 seed)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run, so a restored blob can be compared with
        // content that is made again.
        QRandomGenerator generator(seed);
        // fillRange writes whole 32-bit words straight into the array's storage.
        generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
        return bytes;
    }

    // Every user table of a database, each as its rows in the order of the first column.
    static std::vector<std::pair<QString, std::vector<std::vector<QVariant>>>> everything(db::FbConnection& c)
    {
        std::vector<std::pair<QString, std::vector<std::vector<QVariant>>>> tables;
        // System relations (nonzero flag) and views (those with view BLR) are left out, and
        // sorting by name keeps the table order stable between two snapshots.
        for (const QString& table :
             selectNames(c, QStringLiteral("select rdb$relation_name from rdb$relations "
                                           "where coalesce(rdb$system_flag, 0) = 0 "
                                           "and rdb$view_blr is null order by 1")))
            tables.emplace_back(table, selectRows(c, QStringLiteral("select * from ") + table +
                                                         QStringLiteral(" order by 1")));
        return tables;
    }

    QStringList folderEntries() const
    {
        // Hidden entries are counted too, so no file the backup leaves behind goes unseen; only
        // "." and ".." are skipped.
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    InstalledDatabases m_databases;
    // Receives the backups.
    TempDir m_folder;
    // A separate target for restores, so the restored files do not mix with the backup files.
    TempDir m_restored;

private:
    void fill()
    {
        auto main = m_databases.open(schema::DatabaseKind::Main);
        db::FbTransaction transaction(*main);
        db::FbQuery query(*main, transaction);
        // All 600 inserts share one transaction and one commit.
        transaction.start();
        for (int i = 1; i <= kProducts; ++i) {
            // The SQL is set again on every insert because the query alternates between the two
            // statements within one pass of the loop.
            query.setSql(
                QStringLiteral("insert into p_prod (id, nazwa, grupa1, opis) values (:id, :n, :g, :o)"));
            query.param(QStringLiteral("id")).setInt(i);
            query.param(QStringLiteral("n")).setString(QStringLiteral("Wyrób żółty nr %1").arg(i));
            // i % 7 spreads the products over seven groups, "Grupa 0" to "Grupa 6".
            query.param(QStringLiteral("g")).setString(QStringLiteral("Grupa %1").arg(i % 7));
            // 400 copies of one letter: i = 1 gives 'b', and i = 26 gives 'a' again.
            query.param(QStringLiteral("o")).setString(QString(400, QChar(u'a' + i % 26)));
            query.exec();
            query.setSql(
                QStringLiteral("insert into p_objekt (id, id_p, nazwa, stxt) values (:id, :p, :n, :t)"));
            query.param(QStringLiteral("id")).setInt(i);
            query.param(QStringLiteral("p")).setInt(i);
            query.param(QStringLiteral("n")).setString(QStringLiteral("Obiekt %1").arg(i));
            query.param(QStringLiteral("t"))
                .setString(QStringLiteral("Opis techniczny ąęś %1 ").repeated(20).arg(i));
            query.exec();
        }
        transaction.commit();

        auto photo = m_databases.open(schema::DatabaseKind::Photo);
        for (int i = 1; i <= 3; ++i)
            execCommitted(*photo,
                          QStringLiteral("insert into fotografie (id, idp, id1, foto, orgfilename, rozmiar) "
                                         "values (:id, :p, 1, :f, :n, :r)"),
                          [&](db::FbQuery& q) {
                              // Sizes of 204801, 204802 and 204803 bytes with seeds 1 to 3 give
                              // each picture its own length and content.
                              const QByteArray picture = randomBytes(200 * 1024 + i, quint32(i));
                              q.param(QStringLiteral("id")).setInt(i);
                              q.param(QStringLiteral("p")).setInt(i);
                              q.param(QStringLiteral("f")).setBlob(picture);
                              q.param(QStringLiteral("n")).setString(QStringLiteral("zdjęcie%1.jpg").arg(i));
                              q.param(QStringLiteral("r")).setInt(int(picture.size()));
                          });

        auto files = m_databases.open(schema::DatabaseKind::File);
        execCommitted(*files,
                      QStringLiteral("insert into pliki (id, idp, nazwa, orgfilename, rozmiar, px) "
                                     "values (1, 1, :n, :o, :r, :px)"),
                      [&](db::FbQuery& q) {
                          // 19 MiB is 19,922,944 bytes, a blob far larger than the pictures; it is
                          // made again with seed 19.
                          const QByteArray document = randomBytes(kDocumentBytes, 19);
                          q.param(QStringLiteral("n")).setString(QStringLiteral("Rysunek złożeniowy"));
                          q.param(QStringLiteral("o")).setString(QStringLiteral("rysunek.pdf"));
                          // The size fits in an int because 19 MiB is well below 2^31.
                          q.param(QStringLiteral("r")).setInt(int(document.size()));
                          q.param(QStringLiteral("px")).setBlob(document);
                      });
    }
};

} // namespace tv::test
