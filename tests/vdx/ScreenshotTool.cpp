// Opens every message and question dialog through the library's C header in
// colour schemes 0, 2 and 7 and saves each as a PNG, drawn inside a simple
// window frame (under Xvfb there is no window manager to draw one).
//   xvfb-run -a vdx_screenshots <output folder>
#include "ModalDriver.h"
#include "vdx.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

QImage framed(QWidget* window)
{
    const QImage client = window->grab().toImage();
    constexpr int titleHeight = 26;
    constexpr int border = 1;
    QImage image(client.width() + 2 * border, client.height() + titleHeight + border, QImage::Format_ARGB32);
    image.fill(QColor(0x4A, 0x4D, 0x52));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient title(0, 0, 0, titleHeight);
    title.setColorAt(0, QColor(0x5B, 0x5F, 0x66));
    title.setColorAt(1, QColor(0x43, 0x46, 0x4B));
    p.fillRect(QRect(0, 0, image.width(), titleHeight), title);
    QFont font(u"Liberation Sans"_s);
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0xF2, 0xF2, 0xF2));
    p.drawText(QRect(10, 0, image.width() - 40, titleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               window->windowTitle());
    if (window->windowFlags() & Qt::WindowCloseButtonHint) {
        const QRectF box(image.width() - 24, 5, 16, 16);
        p.setPen(QPen(QColor(0xE8, 0xE8, 0xE8), 1.6));
        p.drawLine(box.topLeft() + QPointF(4, 4), box.bottomRight() - QPointF(4, 4));
        p.drawLine(box.topRight() + QPointF(-4, 4), box.bottomLeft() + QPointF(4, -4));
    }
    p.drawImage(border, titleHeight, client);
    return image;
}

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
                saved = framed(window).save(file);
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
