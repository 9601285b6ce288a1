// Screenshot of the main window over 5,000 products for docs/program.md: the
// real window on an embedded database, the product tab showing the current
// product. Drawn inside a simple window frame (Xvfb has no window manager).
//   xvfb-run -a -s "-screen 0 1280x1024x24" main_window_screenshot <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

// Names a plant would use, in several thousand combinations.
void storeProducts(tv::db::FbConnection& connection, int count)
{
    // Ten kinds and five materials, so that names vary across the whole list.
    const QStringList kinds = {u"Łożysko kulkowe"_s,  u"Śruba imbusowa"_s,          u"Zawór kulowy"_s,
                               u"Uszczelka płaska"_s, u"Wałek napędowy"_s,          u"Żeliwna pokrywa"_s,
                               u"Ćwierćzłączka"_s,    u"Nakrętka samokontrująca"_s, u"Tuleja dystansowa"_s,
                               u"Koło zębate"_s};
    const QStringList materials = {u"stal"_s, u"mosiądz"_s, u"żeliwo"_s, u"aluminium"_s, u"PTFE"_s};
    const QStringList groups = {u"Łożyska"_s, u"Złączki"_s, u"Armatura"_s, u"Uszczelnienia"_s, u"Napędy"_s};
    const QStringList departments = {u"Dział mechaniczny"_s, u"Narzędziownia"_s, u"Montaż"_s,
                                     u"Utrzymanie ruchu"_s};
    // All rows go into one transaction, committed once after the loop.
    tv::db::FbTransaction transaction(connection);
    tv::db::FbQuery query(connection, transaction);
    transaction.start();
    query.setSql(u"insert into P_PROD (NAZWA, OPIS, GRUPA1, GRUPA2, DZIAL, SYM1, SYM2, BKOD1, BKOD2) "
                 "values (:n, :o, :g1, :g2, :d, :s1, :s2, :b1, :b2)"_s);
    for (int i = 0; i < count; ++i) {
        // The material changes every 10 products and repeats every 50, so within each run of 50
        // the kind and material pair is unique; e.g. i = 57 gives kind 7, material 57 / 10 % 5 =
        // 0, and the name "Nakrętka samokontrująca stal 11".
        const QString material = materials.at(i / kinds.size() % materials.size());
        query.param(u"n"_s).setString(
            u"%1 %2 %3"_s.arg(kinds.at(i % kinds.size()), material).arg(10 + i / 50));
        query.param(u"o"_s).setString(u"Element z materiału: %1"_s.arg(material));
        query.param(u"g1"_s).setString(groups.at(i % groups.size()));
        query.param(u"g2"_s).setString(material);
        query.param(u"d"_s).setString(departments.at(i % departments.size()));
        // Padded to five digits: i = 0 gives "TV-00001", i = 4999 gives "TV-05000".
        query.param(u"s1"_s).setString(u"TV-%1"_s.arg(i + 1, 5, 10, QChar(u'0')));
        query.param(u"s2"_s).setString(u"R%1"_s.arg(i % 97));
        // A long long base, since 5901234000000 does not fit an int; each product adds its index.
        query.param(u"b1"_s).setString(QString::number(5901234000000LL + i));
        query.param(u"b2"_s).setString(QString());
        query.exec();
    }
    transaction.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The output folder is the first argument, or the current folder when none is given.
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s).absolutePath();
    QDir().mkpath(folder);
    tv::test::EmbeddedDb::prepareEngine();
    tv::test::EmbeddedDb db(3, u"tvk5.fdb"_s);
    // Without the embedded engine nothing can be drawn, so the tool exits with 1.
    if (!db.isReady()) {
        std::cerr << "no embedded engine: " << db.error().toStdString() << '\n';
        return 1;
    }
    // The schema must exist before the products are stored.
    tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::Main);
    storeProducts(db.connection(), 5000);

    tv::db::FbTransaction transaction(db.connection());
    tv::db::FbQuery query(db.connection(), transaction);
    tv::TVostekPlus services;
    auto& config = services.Config;
    // The services work on the embedded database and on this query.
    config.MainDb = &db.connection();
    config.MainQuery = &query;
    config.StationIni.setFileName(db.dir().filePath(u"station.ini"_s));
    config.LayoutIni.setFileName(db.dir().filePath(u"layout.ini"_s));
    config.AppTitle = u"Tervana 5"_s;
    services.Users.SetProgramPermissions();
    services.Log.SetProgramKinds();
    services.Users.FullName = u"Administrator "_s;
    services.Users.UserId = 1;
    // Every right is set, so every button, tab and panel of the window is shown.
    services.Users.Permissions.fill(true);
    services.Users.LoggedIn = true;

    tv::app::ProgramBrowserHost host(services);
    tv::app::T_pb window(services, db.connection(), query);
    window.setHost(&host);
    window.prepare(services.Users);
    window.resize(1280, 860);
    window.show();
    window.FormActivate();
    window.findChild<QTabWidget*>(u"PageControl1"_s)->setCurrentIndex(0);
    // Row 3 is made current, so the product tab has a product to show.
    window.findChild<QTableView*>(u"XDBGrid1"_s)->selectRow(3);
    QTest::qWait(600); // the tab follows the list after its timer
    window.repaint();
    const bool saved = tv::test::framedGrab(&window).save(folder + u"/main-window.png"_s);
    window.hide();
    config.MainQuery = nullptr;
    if (!saved)
        std::cerr << "not saved: main-window.png\n";
    // Exits with 0 only when the picture was written.
    return saved ? 0 : 1;
}
