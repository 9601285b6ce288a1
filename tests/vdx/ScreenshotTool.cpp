// Opens each dialog of the library through its C header in colour schemes
// 0, 2 and 7 and saves it as a PNG, drawn inside a simple window frame (under
// Xvfb there is no window manager to draw one) with an open pop-up menu
// painted where it shows. Without names, every window of the table.
//   QT_QPA_PLATFORM=xcb xvfb-run -a vdx_screenshots <output folder> [name ...]
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "util/DayCount.h"
#include "vdx.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// One picture per colour scheme: <name>-scheme<n>.png of the window with this
// objectName, opened by open() and made ready by prepare().
struct Shot
{
    QString name;
    // objectName the driver waits for; several shots share one, such as Tfdt2 for the three period
    // pickers.
    QString window;
    // Runs the dialog in the given scheme; take() calls it only after queuing its handler.
    std::function<void(int scheme)> open;
    // Optional; when empty the window is grabbed exactly as it opens.
    std::function<void(ModalWindow&)> prepare = {};
};

// Converts a local date and time to the library's day-count double through DayCount, for the date
// dialogs below.
double days(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return tv::util::DayCount::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// The framed window with its open pop-up menu painted where it shows.
QImage framedWithMenu(QWidget* window)
{
    // The pop-up menu is its own window, so it is grabbed separately and painted over the framed
    // image.
    QImage image = tv::test::framedGrab(window);
    auto* menu = window->findChild<QMenu*>();
    if (menu && menu->isVisible()) {
        // The frame adds a border on each side and a title bar above.
        const int border = (image.width() - window->width()) / 2;
        const QPoint client(border, image.height() - window->height() - border);
        QPainter p(&image);
        // menu->pos() is global; mapFromGlobal turns it into window coordinates and the client
        // offset moves it into the framed image.
        p.drawImage(client + window->mapFromGlobal(menu->pos()), menu->grab().toImage());
    }
    return image;
}

void openShifts(ModalWindow& w)
{
    w.widget()->activateWindow();
    // Opens the window's menu at (80, 120) inside it, for framedWithMenu to paint; a window
    // without a QMenu is left as is.
    auto* menu = w.widget()->findChild<QMenu*>();
    if (menu)
        menu->popup(w.widget()->mapToGlobal(QPoint(80, 120)));
}

std::function<void(ModalWindow&)> typeInto(const QString& first, const QString& second = {})
{
    // The texts are captured by value, so the closure outlives its arguments; an empty second text
    // leaves xiEdit2 untouched.
    return [first, second](ModalWindow& w) {
        w.type(u"xiEdit1"_s, first);
        if (!second.isEmpty())
            w.type(u"xiEdit2"_s, second);
    };
}

// A small INI with CRLF line ends and a comment line, shown by the connection error and INI editor
// dialogs.
const QByteArray kIni = "[Serwer]\r\n"
                        "; adres serwera baz danych\r\n"
                        "ServerPath=localhost:/srv/tervana/\r\n"
                        "Port=3050\r\n"
                        "\r\n"
                        "[Stacja]\r\n"
                        "Nazwa=Hala 2 - stanowisko 14\r\n"
                        "Schemat=2\r\n";

// 400 tips, the first twelve with two lines of text.
QByteArray tips()
{
    QByteArray data;
    // Each tip starts with byte 0x01 and ends with 0x00; the first twelve get two lines, each
    // written as 0x06, a one-byte length and the bytes, so a line must stay under 256 bytes. Tips
    // 13 to 400 are empty.
    for (int n = 1; n <= 400; ++n) {
        data += char(0x01);
        if (n <= 12) {
            for (const QByteArray& line :
                 {QByteArray("Klawisz F3 otwiera okno wyszukiwania,"), QByteArray("a F4 filtr bie\xBF\xB9"
                                                                                  "cej listy.")}) {
                data += char(0x06);
                data += char(line.size());
                data += line;
            }
        }
        data += char(0x00);
    }
    return data;
}

// The files the pickers and viewers show, in a private folder that is also HOME.
struct Files
{
    Files()
    {
        // Nested folders for the folder picker; mkpath also creates the parent Dane folders.
        for (const QString& sub :
             {u"Dane/Rok 2005"_s, u"Dane/Rok 2006/Styczen"_s, u"Dane/Rok 2006/Luty"_s, u"Dane/Stare Dane"_s})
            QDir().mkpath(dir.filePath(sub));
        // Runs after the member initializers below have written their files, so only later reads
        // of HOME see the private folder.
        qputenv("HOME", dir.path().toLocal8Bit());
    }

    QByteArray write(const QString& name, const QByteArray& data) const
    {
        // Returns the written file's path as local 8-bit bytes, ready to pass to the C calls.
        return dir.writeFile(name, data).toLocal8Bit();
    }

    // Must stay declared first: members are initialized in declaration order and every one below
    // uses dir.
    tv::test::TempDir dir;
    QByteArray root = dir.filePath(u"Dane"_s).toLocal8Bit();
    QByteArray ini = write(u"quorixsoft/tvk51s/serwer.ini"_s, kIni);
    // One entry per line for the list picker.
    QByteArray list = write(u"lista.txt"_s, "Forma 12\nForma 7\nGniazdo 4\nPrasa 2\n");
    QByteArray tipsFile = write(u"porady.tip"_s, tips());
    QByteArray rtf = write(u"pomoc.rtf"_s,
                           R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}}{\colortbl;\red128\green0\blue0;})"
                           R"(\f0\fs28{\b\cf1 Baza wiedzy}\par\fs20 Opis produktu, pliki i komentarze s\'b9 )"
                           R"(dost\'eapne z {\i karty produktu}.\par})");
};

// Texts in Windows-1250, as the callers pass them.
QList<Shot> shots(const Files& f)
{
    // One fixed moment, captured by value into the date shots, so every scheme shows the same
    // date.
    const double when = days(2006, 3, 31, 14, 5, 9);
    return {
        // Messages and questions.
        {u"dok1"_s, u"Tok1"_s, [](int s) { Dok1("Zapisano zmiany w opisie produktu.", 0, s, 1); }},
        {u"dok1-error"_s, u"Tok1"_s,
         [](int s) {
             Dok1("Nie mo\xBF"
                  "na otworzy\xE6 pliku.",
                  1, s, 2);
         }},
        {u"dok2"_s, u"Tok1"_s,
         [](int s) {
             // Only schemes 0, 2 and 7 are run; the index maps 0 to the first colour, 2 to the
             // second and any other scheme, here 7, to the third.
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
        // Password, connection error and INI editor.
        {u"dpass"_s, u"TPass"_s, [](int s) { Dpass(s); }, typeInto(u"tajne123"_s)},
        {u"dsetpass"_s, u"TSetPass"_s,
         [](int s) {
             // The out pointer starts null and is not read afterwards; the shot only needs the
             // window.
             const char* result = nullptr;
             Dsetpass(&result, s);
         },
         typeInto(u"nowe1"_s, u"nowe"_s)},
        {u"ddberror"_s, u"Tfdberror"_s,
         [&f](int s) {
             // These lambdas hold f by reference, so the Files object must outlive every open
             // call; main keeps files alive for the whole run.
             ddberror("Brak po\xB3\xB9"
                      "czenia z serwerem baz danych !",
                      "Sprawd\x9F, czy serwer jest w\xB3\xB9"
                      "czony i czy adres w pliku ini jest poprawny.",
                      f.ini.constData(), "localhost:/srv/tervana/tvk5.fdb",
                      "Unable to complete network request to host \"localhost\".\r\n"
                      "Failed to establish a connection.\r\nConnection refused",
                      s);
         }},
        {u"dinieditor"_s, u"Tiniedit"_s,
         [&f](int s) { dinieditor("Ustawienia stanowiska", f.ini.constData(), 0, 0, s); },
         [](ModalWindow& w) {
             // If the editor is found the caret moves to the end of the text; otherwise the window
             // is grabbed as opened.
             if (auto* editor = w.find<QPlainTextEdit>(u"SynMemo1"_s))
                 editor->moveCursor(QTextCursor::End);
         }},
        // Text and number entry, dates, periods.
        {u"dgsymbol"_s, u"Tgetsymb"_s, [](int s) { Dgsymbol("Grupa 1", "Nowy symbol grupy", 1, 10, s); },
         [](ModalWindow& w) { w.type(u"xiEdit1"_s, u"WTR-2"_s); }},
        {u"dgssymbol"_s, u"Tgetsymb"_s,
         [](int s) { Dgssymbol("Dzia\xB3", "KONF", "Zmie\xF1 symbol", 0, 10, s); }},
        {u"dgcoment"_s, u"Tgetcoment"_s, [](int s) { Dgcoment("Komentarz do zmiany", 0, s, 1); },
         [](ModalWindow& w) { w.type(u"xiEdit1"_s, u"Wymiana gniazda nr 4, forma po regeneracji"_s); }},
        {u"dgetnum2"_s, u"Tgetnum2"_s, [](int s) { Dgetnum2("Liczba gniazd", 64, 8, s); }},
        {u"dgetnum3"_s, u"Tgetnum3"_s, [](int s) { Dgetnum3("Waga [kg]", 8, s, 1); },
         [](ModalWindow& w) { w.type(u"Edit1"_s, u"12.75"_s); }},
        {u"getdt"_s, u"Tfdt"_s,
         [when](int s) {
             getdt("Data i godzina przegl\xB9"
                   "du",
                   when, s);
         }},
        {u"getdated"_s, u"Tfdt"_s, [when](int s) { getdated("Data komentarza", when, s); }},
        {u"getmc"_s, u"Tfgetmc"_s, [](int s) { getmc("", s); }},
        {u"ddrok"_s, u"Tdrok"_s,
         [](int s) {
             // Zero-initialized out struct whose result is ignored.
             VdxYearRange r{};
             ddrok(&r, "Zakres lat", s);
         }},
        {u"codetsec"_s, u"Tcodetime"_s, [](int s) { codetsec("Czas przezbrojenia", 90061, s); }},
        {u"getdtoddo"_s, u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // The period crosses a year boundary, from 22:00 on the last day of one year to just
             // before 06:00 on the first day of the next.
             getdtoddo(&p, "Okres raportu", days(2006, 12, 31, 22), days(2007, 1, 1, 5, 59, 59), s);
         }},
        {u"getdtoddo-zmiany"_s, u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // The same picker with a period inside one day; openShifts opens its menu before the
             // grab.
             getdtoddo(&p, "Okres raportu", days(2006, 5, 10, 6), days(2006, 5, 10, 13, 59, 59), s);
         },
         openShifts},
        {u"getdoddo"_s, u"Tfdt2"_s,
         [](int s) {
             VdxPeriod p{};
             // An empty caption, as the call accepts.
             getdoddo(&p, "", days(2006, 5, 1), days(2006, 5, 31), s);
         }},
        // Calculators, keypad, pickers, viewers, about box.
        {u"minicalc"_s, u"TmCalc"_s, [](int s) { MiniCalc("Kalkulator", 0, 0, 12.5f, s, 0); }},
        {u"dcalcgetnum"_s, u"TCalcGetNum"_s, [](int s) { Dcalcgetnum("Ilo\x9C\xE6", 0, 0, 24.5f, s, 0); }},
        {u"dgetielink"_s, u"Tgetie1"_s, [](int s) { Dgetielink("Adres strony", s); }},
        {u"dngetdir"_s, u"Tngetdir"_s,
         [&f](int s) { Dngetdir("Wybierz katalog", f.root.constData(), "Dane", s); }},
        {u"dlistget"_s, u"Tdlista"_s, [&f](int s) { Dlistget(f.list.constData(), "Wybierz", 300, 200, s); }},
        {u"dxtips"_s, u"Tdtips"_s,
         [&f](int s) {
             Dxtips(f.tipsFile.constData(),
                    "Czy wiesz, \xBF"
                    "e...",
                    0, s);
         }},
        {u"dvrft"_s, u"Tvrft"_s, [&f](int s) { dvrft("Pomoc", f.rtf.constData(), 420, 220, s); }},
        {u"daboutp"_s, u"Tdabout"_s, [](int s) { Daboutp("Tervana", "wersja 5.1", 0, s); }},
    };
}

QString pictureFile(const QString& folder, const QString& name, int scheme)
{
    // For example folder "out", name "dok1" and scheme 2 give "out/dok1-scheme2.png".
    return folder + u"/"_s + name + u"-scheme"_s + QString::number(scheme) + u".png"_s;
}

bool take(const Shot& shot, int scheme, const QString& file)
{
    bool saved = false;
    ModalDriver driver;
    // Queued before shot.open, as in every dialog test, so the handler is ready when the window
    // appears.
    driver.expect(shot.window, [&](ModalWindow& w) {
        if (shot.prepare)
            shot.prepare(w);
        QWidget* window = w.widget();
        // The folder picker fills its tree after it shows.
        auto* tree = window->findChild<QTreeWidget*>();
        // Waits for the folder tree to become visible; on timeout it only warns and grabs anyway.
        if (tree && !QTest::qWaitFor([tree] { return tree->isVisible(); }))
            std::cerr << "folder tree not filled\n";
        // repaint() paints at once, so the grab shows the state prepare() left.
        window->repaint();
        saved = framedWithMenu(window).save(file);
        // The menu opened by openShifts is hidden before the window goes away.
        if (auto* menu = window->findChild<QMenu*>())
            menu->hide();
        // A dialog is rejected, ending it as cancelled; any other window is closed.
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
    shot.open(scheme);
    // False if the handler never ran or the PNG could not be written.
    return saved;
}

// The wait window is modeless: grabbed while it shows.
bool takeWait(int scheme, const QString& file)
{
    bool saved = false;
    // The call returns with the window still open, so it is searched for among the top-level
    // widgets.
    const int32_t wait = showwait("Kopiowanie plik\xF3w...", 1, uint8_t(scheme));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"Txwait"_s && w->isVisible()) {
            // Lets the new window paint before grab().
            QApplication::processEvents();
            // Grabbed without the drawn frame, unlike take().
            saved = w->grab().save(file);
        }
    }
    Closewait(wait);
    // Processes the close before the next scheme opens another wait window.
    QApplication::processEvents();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument is the output folder, "." when absent; any later arguments name the shots
    // to take.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted.append(QString::fromLocal8Bit(argv[i]));
    QDir().mkpath(folder);
    // Created before any shot, so its files and HOME exist; shots() keeps references into it.
    const Files files;

    QWidget host;
    host.resize(1024, 700);
    host.show();
    // A shown host window's native handle is passed to the library, and position() sets the area
    // the dialogs are placed in.
    syncappvxdll(VdxWindowHandle(host.winId()));
    position(0, 0, 1024, 700);

    int failures = 0;
    const auto report = [&failures](bool saved, const QString& file) {
        if (!saved) {
            std::cerr << "not saved: " << file.toStdString() << '\n';
            ++failures;
        }
    };
    // Each selected shot is taken in schemes 0, 2 and 7, giving three PNGs.
    for (const Shot& shot : shots(files)) {
        if (!wanted.isEmpty() && !wanted.contains(shot.name))
            continue;
        for (int scheme : {0, 2, 7}) {
            const QString file = pictureFile(folder, shot.name, scheme);
            report(take(shot, scheme, file), file);
        }
    }
    // The wait window has no entry in the table, so it is taken separately and selected by the
    // name "showwait".
    if (wanted.isEmpty() || wanted.contains(u"showwait"_s)) {
        for (int scheme : {0, 2, 7}) {
            const QString file = pictureFile(folder, u"showwait"_s, scheme);
            report(takeWait(scheme, file), file);
        }
    }
    // Non-zero exit status if any picture failed to save.
    return failures == 0 ? 0 : 1;
}
