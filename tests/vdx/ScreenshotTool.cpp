// Opens every message and question dialog through the library's C header in
// colour schemes 0, 2 and 7 and saves each as a PNG, drawn inside a simple
// window frame (under Xvfb there is no window manager to draw one).
//   xvfb-run -a vdx_screenshots <output folder>
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "vdx.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

struct Shot
{
    QString name;
    QString window;
    std::function<void(int scheme)> open;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    QWidget host;
    host.resize(1024, 700);
    host.show();
    syncappvxdll(VdxWindowHandle(host.winId()));
    position(0, 0, 1024, 700);

    // Texts in Windows-1250, as the callers pass them.
    const QList<Shot> shots{
        {u"dok1"_s, u"Tok1"_s, [](int s) { Dok1("Zapisano zmiany w opisie produktu.", 0, s, 1); }},
        {u"dok1-error"_s, u"Tok1"_s,
         [](int s) {
             Dok1("Nie mo\xBF"
                  "na otworzy\xE6 pliku.",
                  1, s, 2);
         }},
        {u"dok2"_s, u"Tok1"_s,
         [](int s) {
             const int colours[] = {0xE2E2E2, 0xFFCC99, 0x00E800};
             Dok2("Uwaga: dane nie zosta\xB3y zapisane.", 0, 0, colours[s == 0 ? 0 : s == 2 ? 1 : 2], 1);
         }},
        {u"dok4"_s, u"Tok4"_s,
         [](int s) {
             Dok4("Informacja", "Baza danych: tvk5.fdb", "U\xBFytkownik: Kowalski",
                  "Ostatnie logowanie: 2026-12-14 07:15:02", "Wersja bazy: 5", 320, s);
         }},
        {u"dalarm2"_s, u"Talarm2"_s,
         [](int s) {
             Dalarm2("Has\xB3"
                     "a nie s\xB9 takie same  ",
                     s);
         }},
        {u"dtaknie1"_s, u"Ttaknie1"_s, [](int s) { Dtaknie1("Czy usun\xB9\xE6 zaznaczony komentarz?", s); }},
        {u"dtaknie2"_s, u"Ttaknie2"_s,
         [](int s) {
             Dtaknie2("Czy zako\xF1"
                      "czy\xE6 prac\xEA programu?",
                      s, 1);
         }},
        {u"dtakniecancel1"_s, u"Ttakniecancel"_s,
         [](int s) {
             Dtakniecancel1("Zapisa\xE6 zmiany przed zamkni\xEA"
                            "ciem okna?",
                            s);
         }},
        {u"dminimenu1"_s, u"TMiniMenu"_s,
         [](int s) {
             Dminimenu1("Wydruk", "Drukuj kart\xEA produktu", "Zapisz jako PDF",
                        "Podgl\xB9"
                        "d wydruku",
                        "", 3, s);
         }},
    };

    int failures = 0;
    for (const Shot& shot : shots) {
        for (int scheme : {0, 2, 7}) {
            const QString file =
                folder + u"/"_s + shot.name + u"-scheme"_s + QString::number(scheme) + u".png"_s;
            bool saved = false;
            ModalDriver driver;
            driver.expect(shot.window, [&](ModalWindow& w) {
                QWidget* window = w.widget();
                window->repaint();
                saved = tv::test::framedGrab(window).save(file);
                window->close();
            });
            shot.open(scheme);
            if (!saved) {
                std::cerr << "not saved: " << file.toStdString() << '\n';
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
