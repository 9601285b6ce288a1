// Screenshots of the objects tab and its windows for docs/program.md, each
// from the real windows over real embedded databases: the tab with an
// object's pictures, the object editor, the time calculator, the template
// list and the photo viewer.
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" objects_screenshots <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "PhotoDb.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "browser/Tibtimer.h"
#include "db/FbQuery.h"
#include "objects/ObjectsTab.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"
#include "templates/Twzorce.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QRadialGradient>
#include <QTabWidget>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// A machined part on a bench: enough of a picture to tell the frames apart.
QByteArray partPhoto(int seed)
{
    // Rendered at 1000x750. The 0.625 scale maps the 1600x1200 drawing coordinates onto it (1600 *
    // 0.625 = 1000).
    QImage image(1000, 750, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(0.625, 0.625); // drawn on a 1600 x 1200 plan
    QLinearGradient bench(0, 0, 0, 1200);
    bench.setColorAt(0, QColor(200, 205, 210));
    bench.setColorAt(1, QColor(90, 95, 105));
    p.fillRect(QRect(0, 0, 1600, 1200), bench);
    // The highlight centre moves left by 60 per seed, e.g. x 740 for seed 1 and 560 for seed 4, so
    // the four frames differ.
    QRadialGradient metal(800 - seed * 60, 560, 520);
    metal.setColorAt(0, QColor(245, 245, 240));
    metal.setColorAt(0.6, QColor(150, 155, 165));
    metal.setColorAt(1, QColor(70, 75, 85));
    p.setBrush(metal);
    p.setPen(QPen(QColor(40, 40, 45), 6));
    // Even seeds draw a disc; odd seeds draw a rounded block lowered by 30 per seed.
    if (seed % 2 == 0)
        p.drawEllipse(QPoint(800, 600), 420, 420);
    else
        p.drawRoundedRect(QRect(300, 260 + seed * 30, 1000, 560), 60, 60);
    p.setBrush(QColor(50, 50, 55));
    // The centre hole grows by 25 per seed: radius 145 for seed 1 and 220 for seed 4.
    p.drawEllipse(QPoint(800, 600), 120 + seed * 25, 120 + seed * 25);
    // The painter is ended before the image is encoded.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded as JPEG at quality 85 into the in-memory buffer; these bytes are what PhotoDb
    // stores.
    image.save(&buffer, "JPG", 85);
    return bytes;
}

bool save(QWidget* window, const QString& file)
{
    // Forces a synchronous paint and drains pending events, so the grab shows the finished layout.
    window->repaint();
    QApplication::processEvents();
    // Returns false when the file could not be written, and the caller counts that as a failure.
    return tv::test::framedGrab(window).save(file);
}

int run(const QString& folder)
{
    tv::test::EmbeddedDb main(3, u"tvk5.fdb"_s);
    // Without an embedded engine nothing can be shot, so the tool exits with status 1.
    if (!main.isReady()) {
        std::cerr << "no embedded engine: " << main.error().toStdString() << '\n';
        return 1;
    }
    // The main schema comes first, since the inserts below need its tables.
    tv::schema::SchemaInstaller(main.connection()).install(tv::schema::DatabaseKind::Main);
    tv::test::PhotoDb photos(main);
    // Photo slots 1..4 get ids 101..104, which are the gid1..gid4 values of object 1 below.
    for (int slot = 1; slot <= 4; ++slot)
        photos.store(slot, 100 + slot, partPhoto(slot));
    main.exec(u"insert into p_prod (id, nazwa, grupa1, dzial, sym1) values "
              u"(1, 'Wałek napędowy 40 mm', 'Wałki', 'Obróbka', 'WN-40')"_s);
    main.exec(u"insert into p_prod (id, nazwa, grupa1, dzial, sym1) values "
              u"(2, 'Zawór kulowy DN15', 'Zawory', 'Montaż', 'ZK-15')"_s);
    // Object 1 has ksort 5 against 0 for the others, so it comes first in the list, and its four
    // picture ids point at the stored photos.
    main.exec(
        u"insert into p_objekt (id, id_p, nazwa, k1, ksort, ico, stxt, gname1, gname2, gname3, gname4, "
        u"gid1, gid2, gid3, gid4, no_g, no_pw, gn, occ, ow, cp) values (1, 1, 'Instrukcja toczenia', 0, 5, "
        u"3, '// Toczenie zgrubne\n1. Zamocuj wałek w uchwycie \"3-szczękowym\"\n2. Naddatek ^0,5 mm^ "
        u"na stronę\n3. Obroty {1200 obr/min}, posuw 0,25 mm/obr\n#Kontrola# co 10 sztuk', 'widok ogólny', "
        u"'czoło', 'bok', 'detal', 101, 102, 103, 104, 0, 0, 2, 30, 240, 15)"_s);
    main.exec(u"insert into p_objekt (id, id_p, nazwa, k1, ksort, ico, stxt, no_g) values "
              u"(2, 1, 'Lista kontrolna', 500, 0, 12, 'wymiar, chropowatość, bicie', 1)"_s);
    main.exec(u"insert into p_objekt (id, id_p, nazwa, k1, ksort, ico, stxt, no_g) values "
              u"(3, 1, 'Smarowanie', 2, 0, 21, 'co zmianę', 1)"_s);
    main.exec(u"insert into p_wzorce (nazwa, stxt) values ('Kontrola wymiarów', "
              u"'// Kontrola\n1. Średnica ^40 h7^\n2. Długość 250 ±0,1')"_s);
    main.exec(u"insert into p_wzorce (nazwa, stxt) values ('Bezpieczeństwo', '#Okulary# i rękawice')"_s);

    // One transaction and one query, shared by the services and the window for the whole run.
    tv::db::FbTransaction transaction(main.connection());
    tv::db::FbQuery query(main.connection(), transaction);
    tv::TVostekPlus services;
    auto& config = services.Config;
    config.MainDb = &main.connection();
    config.MainQuery = &query;
    config.PhotoDb = &photos.connection();
    config.PhotoQuery = &photos.query();
    config.AppTitle = u"Tervana 5"_s;
    config.StationIni.setFileName(main.dir().filePath(u"station.ini"_s));
    config.LayoutIni.setFileName(main.dir().filePath(u"layout.ini"_s));
    services.Users.SetProgramPermissions();
    services.Log.SetProgramKinds();
    services.Users.FullName = u"Nowak Anna"_s;
    // Every permission is granted to a logged-in user, so the listing is not narrowed by
    // permissions.
    services.Users.Permissions.fill(true);
    services.Users.LoggedIn = true;

    tv::app::ProgramBrowserHost host(services);
    int failures = 0;
    // Collects failed saves instead of stopping, so the other files are still tried after one
    // fails.
    const auto check = [&failures](bool saved, const QString& name) {
        if (!saved) {
            std::cerr << "not saved: " << name.toStdString() << '\n';
            ++failures;
        }
    };
    {
        // The window lives in this block, so it is destroyed before the services, host and
        // databases declared above it.
        tv::app::T_pb window(services, main.connection(), query);
        window.setHost(&host);
        window.prepare(services.Users);
        window.resize(1280, 860);
        window.show();
        window.FormActivate();
        tv::app::ObjectsTab& tab = window.objectsTab();
        tab.sort_ob();
        // Loads the pictures directly instead of waiting for the timer, so the first shot already
        // shows them.
        tab.loadPictures();
        check(save(&window, folder + u"/objects-tab.png"_s), u"objects-tab.png"_s);

        // Each expect is set up before the call that opens that modal window. Its handler saves
        // the shot and closes the window, so the call can return.
        ModalDriver driver(std::chrono::seconds(60));
        driver.expect(u"TNObjekt"_s, [&](ModalWindow& w) {
            check(save(w.widget(), folder + u"/object-editor.png"_s), u"object-editor.png"_s);
            w.click(u"XiButtonCancel"_s);
        });
        tab.edit();
        driver.expect(u"TKCW"_s, [&](ModalWindow& w) {
            check(save(w.widget(), folder + u"/time-calculator.png"_s), u"time-calculator.png"_s);
            w.click(u"XiButtonClose"_s);
        });
        tab.calculateTime();
        driver.expect(u"TZR_FOTO_IMG_Viev"_s, [&](ModalWindow& w) {
            // Enlarged to 1280x1000 before the shot.
            w.widget()->resize(1280, 1000);
            check(save(w.widget(), folder + u"/photo-viewer.png"_s), u"photo-viewer.png"_s);
            w.close();
        });
        // Slot 1 holds photo 101, so the viewer has a picture to show.
        tab.showPicture(1);
        driver.expect(u"Twzorce"_s, [&](ModalWindow& w) {
            check(save(w.widget(), folder + u"/template-list.png"_s), u"template-list.png"_s);
            w.click(u"XiButtonCancel"_s);
        });
        // Opens the template list directly, with the window as its parent.
        tv::app::Twzorce::choose(services, &window);
    }
    // Exit status 1 when any shot failed to save.
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The output folder is the first argument or else the current directory, made absolute and
    // created if missing.
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s).absolutePath();
    QDir().mkpath(folder);
    // Prepares the engine before any EmbeddedDb is created in run.
    tv::test::EmbeddedDb::prepareEngine();
    return run(folder);
}
