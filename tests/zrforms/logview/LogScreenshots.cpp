// Pictures of the log viewer and its period panel for the docs, through the
// library's C header, on a main database with a month of events.
//   QT_QPA_PLATFORM=xcb xvfb-run -a logview_screenshots <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "schema/SchemaInstaller.h"
#include "text/Win1250.h"
#include "zrforms.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <array>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

// Fills a fresh main database with ten events of the current month, then opens the viewer through
// QDLLLog1View. The ModalDriver handler saves two PNG files. The exit code is 0 only when both
// pictures were written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The output folder is the first argument, or the current folder when none is given, and is
    // created when missing.
    const QString folder = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s) + u'/';
    QDir().mkpath(folder);
    tv::test::TempDir settings;
    // Settings go to a temporary folder, passed as file-system bytes.
    DllSetPath(0, QFile::encodeName(settings.path()).constData());

    tv::test::EmbeddedDb db(3, u"tvk5.fdb"_s);
    // Without the embedded database engine there is nothing to show, so the run fails with exit
    // code 1.
    if (!db.isReady()) {
        std::cerr << "embedded Firebird not available\n";
        return 1;
    }
    tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::Main);
    // The events are dated in the current month because the viewer opens on the current month.
    const QDate month(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const struct
    {
        int day;
        const char* time;
        int kind;
        const char16_t* user;
        const char16_t* event;
    } events[] = {
        {1, "07:58", 1, u"Nowak Anna", u"Logowanie"},
        {1, "08:12", 2, u"Nowak Anna", u"Edycja produktu Obudowa"},
        {2, "09:30", 2, u"Nowak Anna", u"Dodanie opisu Montaż pokrywy"},
        {2, "10:05", 3, u"Kowalski Jan", u"Dodawanie pliku "},
        {3, "11:40", 4, u"Kowalski Jan", u"Otwarcie pliku rysunek_obudowy.pdf"},
        {3, "13:15", 5, u"Wiśniewska Ewa", u"Kasowanie komentarza  stara uwaga"},
        {4, "06:02", 1, u"Wiśniewska Ewa", u"Logowanie"},
        {4, "06:20", 2, u"Wiśniewska Ewa", u"Edycja metryki Pokrywa"},
        {5, "14:45", 4, u"Kowalski Jan", u"Kopiowanie pliku instrukcja.docx"},
        {5, "15:10", 2, u"Kowalski Jan", u"Klonowanie produktu Obudowa"},
    };
    // day counts from 1, so day 3 becomes the third of the month. kind is stored as TE. The texts
    // are pasted straight into the statement and contain no quotes.
    for (const auto& e : events)
        db.exec(u"insert into LOG1 (CZAS, TE, USR, EV) values ('%1 %2', %3, '%4', '%5')"_s
                    .arg(month.addDays(e.day - 1).toString(u"yyyy-MM-dd"_s), QString::fromLatin1(e.time))
                    .arg(e.kind)
                    .arg(QString::fromUtf16(e.user), QString::fromUtf16(e.event)));

    // The record takes Windows-1250 byte strings, so the Polish names are converted. The arrays
    // must outlive the call because the record only points at their data.
    const std::array<QByteArray, 5> names{"Logowanie do systemu", "Edycja tabel produktu",
                                          tv::text::toWin1250Lossy(u"Edycja plików i linków"_s),
                                          "Operacje na plikach", "Kasowanie komentarzy"};
    const std::array<uint32_t, 5> colours{0xD2FFD2, 0xBFDFFF, 0xC6FFFF, 0xC4C4FF, 0x6969FF};
    const QByteArray title = tv::text::toWin1250Lossy(u"Log czynności"_s);
    // Zero-initialised so that names and colours past the five kinds stay null and 0.
    ZrLogViewRecord record{};
    record.title = title.constData();
    record.kindCount = 5;
    for (std::size_t k = 0; k < names.size(); ++k) {
        record.kindNames[k] = names[k].constData();
        record.kindColours[k] = colours[k];
    }

    bool saved = false;
    ModalDriver driver;
    driver.expect(u"TZR_DLL_Log1View"_s, [&](ModalWindow& w) {
        // The window is resized and events are processed before the grab, so the picture shows the
        // laid-out grid.
        w.widget()->resize(860, 360);
        QApplication::processEvents();
        saved = tv::test::framedGrab(w.widget()).save(folder + u"zrforms-log1view.png"_s);
        // The panel after "b. rok": that button rose, the others sky.
        w.click(u"XiButton4"_s);
        QApplication::processEvents();
        // When the panel is not found, saved turns false and the run reports failure.
        QWidget* panel = w.control(u"TimePanelM1"_s);
        saved = saved && panel && panel->grab().save(folder + u"zrforms-timepanelm.png"_s);
        w.close();
    });
    // The call blocks until the handler closes the window, so saved is final afterwards.
    QDLLLog1View(db.connection().handle(), record, 1);
    if (!saved)
        std::cerr << "not saved\n";
    return saved ? 0 : 1;
}
