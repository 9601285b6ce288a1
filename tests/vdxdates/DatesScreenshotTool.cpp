// Opens the entry dialogs and the date and period pickers through the C header
// in colour schemes 0, 2 and 7 and saves each as a PNG inside a drawn frame.
//   QT_QPA_PLATFORM=xcb xvfb-run -a vdxdates_screenshots <output folder>
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "util/DayCount.h"
#include "vdx.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Turns a calendar date and time into the DayCount number that the C date exports take and return.
double days(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return tv::util::DayCount::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// window is the dialog the driver waits for. open calls the C export with a scheme and blocks
// until the dialog closes. prepare, if set, fills in or opens things in the dialog before the
// grab.
struct Shot
{
    QString name;
    QString window;
    std::function<void(int scheme)> open;
    std::function<void(ModalWindow&)> prepare;
};

// The framed window with its open pop-up menu painted where it shows.
QImage withMenu(QWidget* window)
{
    QImage image = tv::test::framedGrab(window);
    auto* menu = window->findChild<QMenu*>();
    if (menu && menu->isVisible()) {
        // The frame adds a border on each side and a title bar above.
        const int border = (image.width() - window->width()) / 2;
        // The bottom border is as wide as a side border, so whatever height is left above the
        // client area is the title bar.
        const QPoint client(border, image.height() - window->height() - border);
        QPainter p(&image);
        // The menu position is global. Mapping it into window coordinates and adding the client
        // origin places it on the framed image.
        p.drawImage(client + window->mapFromGlobal(menu->pos()), menu->grab().toImage());
    }
    return image;
}

// Prepare step for the shifts shot: it activates the dialog and pops up its first QMenu child at
// window point (80,120), so the grab shows it open. A dialog without a menu is grabbed as it is.
void openShifts(ModalWindow& w)
{
    w.widget()->activateWindow();
    auto* menu = w.widget()->findChild<QMenu*>();
    if (menu)
        menu->popup(w.widget()->mapToGlobal(QPoint(80, 120)));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    QWidget host;
    host.resize(1024, 700);
    host.show();
    // The host window's native handle is handed to syncappvxdll, and position is given the same
    // 1024×700 rectangle.
    syncappvxdll(VdxWindowHandle(host.winId()));
    position(0, 0, 1024, 700);

    // A fixed moment, 31 March 2006 14:05:09, keeps the pictures the same whatever the current
    // date.
    const double when = days(2006, 3, 31, 14, 5, 9);
    // Texts in Windows-1250, as the callers pass them.
    const QList<Shot> shots{
        {u"dgsymbol"_s, u"Tgetsymb"_s, [](int s) { Dgsymbol("Grupa 1", "Nowy symbol grupy", 1, 10, s); },
         [](ModalWindow& w) { w.type(u"xiEdit1"_s, u"WTR-2"_s); }},
        {u"dgssymbol"_s,
         u"Tgetsymb"_s,
         [](int s) { Dgssymbol("Dzia\xB3", "KONF", "Zmie\xF1 symbol", 0, 10, s); },
         {}},
        {u"dgcoment"_s, u"Tgetcoment"_s, [](int s) { Dgcoment("Komentarz do zmiany", 0, s, 1); },
         [](ModalWindow& w) { w.type(u"xiEdit1"_s, u"Wymiana gniazda nr 4, forma po regeneracji"_s); }},
        {u"dgetnum2"_s, u"Tgetnum2"_s, [](int s) { Dgetnum2("Liczba gniazd", 64, 8, s); }, {}},
        {u"dgetnum3"_s, u"Tgetnum3"_s, [](int s) { Dgetnum3("Waga [kg]", 8, s, 1); },
         [](ModalWindow& w) { w.type(u"Edit1"_s, u"12.75"_s); }},
        {u"getdt"_s,
         u"Tfdt"_s,
         [when](int s) {
             // The literal is split because \xB9 followed by "du" would read d as one more hex
             // digit of the escape.
             getdt("Data i godzina przegl\xB9"
                   "du",
                   when, s);
         },
         {}},
        {u"getdated"_s, u"Tfdt"_s, [when](int s) { getdated("Data komentarza", when, s); }, {}},
        {u"getmc"_s, u"Tfgetmc"_s, [](int s) { getmc("", s); }, {}},
        {u"ddrok"_s,
         u"Tdrok"_s,
         [](int s) {
             VdxYearRange r{};
             ddrok(&r, "Zakres lat", s);
         },
         {}},
        {u"codetsec"_s, u"Tcodetime"_s, [](int s) { codetsec("Czas przezbrojenia", 90061, s); }, {}},
        {u"getdtoddo"_s,
         u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // This period crosses the new year, from 31 December 2006 22:00 to 1 January 2007
             // 05:59:59.
             getdtoddo(&p, "Okres raportu", days(2006, 12, 31, 22), days(2007, 1, 1, 5, 59, 59), s);
         },
         {}},
        {u"getdtoddo-zmiany"_s, u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // A single-day period from 06:00 to 13:59:59, shot with the menu opened by
             // openShifts.
             getdtoddo(&p, "Okres raportu", days(2006, 5, 10, 6), days(2006, 5, 10, 13, 59, 59), s);
         },
         openShifts},
        {u"getdoddo"_s,
         u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // The whole of May 2006, with an empty title.
             getdoddo(&p, "", days(2006, 5, 1), days(2006, 5, 31), s);
         },
         {}},
    };

    int failures = 0;
    for (const Shot& shot : shots) {
        // Each shot is taken in schemes 0, 2 and 7, giving names such as getdt-scheme2.png.
        for (int scheme : {0, 2, 7}) {
            const QString file =
                folder + u"/"_s + shot.name + u"-scheme"_s + QString::number(scheme) + u".png"_s;
            bool saved = false;
            ModalDriver driver;
            // The driver must be given the window before open is called, because open blocks in
            // the modal dialog. The callback runs while the dialog is showing.
            driver.expect(shot.window, [&](ModalWindow& w) {
                if (shot.prepare)
                    shot.prepare(w);
                QWidget* window = w.widget();
                window->repaint();
                saved = withMenu(window).save(file);
                if (auto* menu = window->findChild<QMenu*>())
                    menu->hide();
                // Closing the dialog is what lets open return so the loop can go on.
                window->close();
            });
            shot.open(scheme);
            // saved stays false if the expected window never appeared or the PNG could not be
            // written. Any such shot makes the exit code 1.
            if (!saved) {
                std::cerr << "not saved: " << file.toStdString() << '\n';
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
