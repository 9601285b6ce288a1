// Screenshots of the filter box, the find box (a phrase found) and the
// settings window, each shown by its real code path over a small product list.
// Drawn inside a simple window frame (under Xvfb there is no window manager).
//   xvfb-run -a -s "-screen 0 1280x1024x24" filter_screenshots <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "filter/TZR_Filtry_Findbox1.h"
#include "multiedit/TMultiEdit.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"
#include "settings/Tustawienia.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Repaints first so the image shows the widget's current state even before the event loop has run,
// then reports whether the framed image was written.
bool grab(QWidget* window, const QString& file)
{
    window->repaint();
    return tv::test::framedGrab(window).save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: filter_screenshots <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The engine is prepared before the database object is made; without a ready database the tool
    // exits with 1, while a missing folder argument exits with 2.
    tv::test::EmbeddedDb::prepareEngine();
    tv::test::EmbeddedDb db(3, u"tvk5.fdb"_s);
    if (!db.isReady()) {
        std::cerr << "embedded Firebird not available\n";
        return 1;
    }
    // Installing the main schema creates p_prod, which the three rows below fill; "Żółta pokrywa"
    // is the row the find box later moves to.
    tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::Main);
    db.exec(u"insert into p_prod (id, nazwa, sym1, archiwum) values (1, 'Wałek napędowy', 'W-100', 0)"_s);
    db.exec(u"insert into p_prod (id, nazwa, sym1, archiwum) values (2, 'Żółta pokrywa', 'P-200', 0)"_s);
    db.exec(u"insert into p_prod (id, nazwa, sym1, archiwum) values (3, 'Śruba M8', 'S-300', 0)"_s);

    tv::TVostekPlus services;
    // Both ini files live in the database folder, and the station values are written before any
    // window is opened.
    services.Config.StationIni.setFileName(db.dir().filePath(u"station.ini"_s));
    services.Config.LayoutIni.setFileName(db.dir().filePath(u"layout.ini"_s));
    services.Config.StationIni.writeString(u"set"_s, u"g1"_s, u"Łożyska"_s);
    services.Config.StationIni.writeInteger(u"set"_s, u"fg1"_s, 2);
    tv::db::FbTransaction transaction(db.connection());
    tv::db::BrowseDataset products(db.connection(), transaction);
    products.setSql(u"select * from p_prod order by id"_s);
    products.open();

    tv::records::FilterColumns columns;
    columns.Columns = {u"nazwa"_s, u"opis"_s, u"grupa1"_s, u"sym1"_s};
    columns.Captions = {u"Nazwa"_s, u"Opis"_s, u"Grupa 1"_s, u"Symbol 1"_s};
    columns.Types = {u"S"_s, u"S"_s, u"S"_s, u"S"_s};
    // These are parallel lists with one entry per column, and only grupa1 has a non-zero
    // dictionary flag.
    columns.ColumnDictionaries = {0, 0, 1, 0};

    // Each grab is evaluated before "&& ok", so a failed save does not skip the later screenshots
    // but still makes the run report failure.
    bool ok = true;
    {
        // The handler is registered before OpenFilterBox because that call blocks while the modal
        // box is shown. The handler fills both conditions, saves the image and presses XiButton3
        // to leave, and the block ends the driver once the box has returned.
        ModalDriver driver(std::chrono::seconds(60));
        driver.expect(u"TZR_Filtry_Filtrbox1"_s, [&](ModalWindow& w) {
            w.find<QComboBox>(u"ComboBox3"_s)->setCurrentIndex(2);
            w.find<tv::records::TMultiEdit>(u"MultiEdit1"_s)->setVString(u"wałek"_s);
            w.find<QComboBox>(u"ComboBox4"_s)->setCurrentIndex(3);
            w.find<QComboBox>(u"ComboBox5"_s)->setCurrentIndex(3);
            w.find<tv::records::TMultiEdit>(u"MultiEdit2"_s)->setVString(u"S-300"_s);
            ok = grab(w.widget(), out.filePath(u"filter-box.png"_s)) && ok;
            w.click(u"XiButton3"_s);
        });
        services.Filters.OpenFilterBox(nullptr, nullptr, columns, products, false);
    }
    // The find box is not modal, so it is driven directly; 11 is the instance number that, in the
    // find-box tests, also names its layout section fbx1_11.
    services.Filters.OpenFindBox(11, products, {u"nazwa"_s, u"sym1"_s}, {u"Nazwa"_s, u"Symbol 1"_s}, 0);
    tv::records::TZR_Filtry_Findbox1* find = services.Filters.findBox();
    // RadioButton3 selects the third mode. Nastepny moves to the next matching row, and
    // processEvents lets that be painted before the grab.
    find->findChild<QRadioButton*>(u"RadioButton3"_s)->click();
    find->findChild<QLineEdit*>(u"Edit1"_s)->setText(u"ŻÓŁTA"_s);
    find->Nastepny();
    QApplication::processEvents();
    ok = grab(find, out.filePath(u"find-box.png"_s)) && ok;
    // Closing writes the box's column, mode and phrase into the layout ini, as the find-box tests
    // check.
    find->close();
    {
        ModalDriver driver(std::chrono::seconds(60));
        // The settings window is only captured and then left with XiButton2.
        driver.expect(u"ustawienia"_s, [&](ModalWindow& w) {
            ok = grab(w.widget(), out.filePath(u"settings-window.png"_s)) && ok;
            w.click(u"XiButton2"_s);
        });
        tv::app::Tustawienia::run(services);
    }
    std::cout << (ok ? "saved" : "failed") << '\n';
    return ok ? 0 : 1;
}
