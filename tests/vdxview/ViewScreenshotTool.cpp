// Opens the calculators, pickers, viewers, wait window and about box through
// the C header in colour schemes 0, 2 and 7 and saves each as a framed PNG.
//   QT_QPA_PLATFORM=xcb xvfb-run -a vdxview_screenshots <output folder>
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "vdx.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// One screenshot: name is the file prefix, window is the object name the driver waits for, and
// open runs the export in the scheme it is given.
struct Shot
{
    QString name;
    QString window;
    std::function<void(int scheme)> open;
};

// The parent folder is created first; if the file cannot be opened, nothing is written and the
// caller is not told.
void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Builds a byte stream of 400 records. Each record starts with 0x01 and ends with 0x00, and only
// the first 12 carry text, each line written as 0x06, a one-byte length, then the line's bytes.
QByteArray tips()
{
    QByteArray data;
    for (int n = 1; n <= 400; ++n) {
        data += char(0x01);
        if (n <= 12) {
            for (const QByteArray& line :
                 {QByteArray("Klawisz F3 otwiera okno wyszukiwania,"), QByteArray("a F4 filtr bie\xBF\xB9"
                                                                                  "cej listy.")}) {
                data += char(0x06);
                // The length is a single byte: the first line is 37 bytes, so 0x25 is written
                // before it. A text record takes 69 bytes and an empty one 2, so the stream is
                // 12*69 + 388*2 = 1604 bytes.
                data += char(line.size());
                data += line;
            }
        }
        data += char(0x00);
    }
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);
    QTemporaryDir work;
    // Nested subfolders under Dane give the directory picker a tree with more than one level to
    // show.
    const QByteArray root = work.filePath(u"Dane"_s).toLocal8Bit();
    for (const char* sub : {"Rok 2005", "Rok 2006/Styczen", "Rok 2006/Luty", "Stare Dane"})
        QDir().mkpath(QString::fromLocal8Bit(root) + u"/"_s + QString::fromLatin1(sub));
    const QByteArray list = work.filePath(u"lista.txt"_s).toLocal8Bit();
    writeFile(QString::fromLocal8Bit(list), "Forma 12\nForma 7\nGniazdo 4\nPrasa 2\n");
    const QByteArray tipsPath = work.filePath(u"porady.tip"_s).toLocal8Bit();
    writeFile(QString::fromLocal8Bit(tipsPath), tips());
    const QByteArray rtf = work.filePath(u"pomoc.rtf"_s).toLocal8Bit();
    // The RTF declares code page 1250, and its \'xx escapes are bytes in that code page.
    writeFile(QString::fromLocal8Bit(rtf),
              R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}}{\colortbl;\red128\green0\blue0;})"
              R"(\f0\fs28{\b\cf1 Baza wiedzy}\par\fs20 Opis produktu, pliki i komentarze s\'b9 )"
              R"(dost\'eapne z {\i karty produktu}.\par})");
    // HOME is pointed into the temporary folder, so any path built from it during the run resolves
    // there.
    qputenv("HOME", work.path().toLocal8Bit());

    QWidget host;
    host.resize(1024, 700);
    host.show();
    syncappvxdll(VdxWindowHandle(host.winId()));
    position(0, 0, 1024, 700);

    const QList<Shot> shots{
        {u"minicalc"_s, u"TmCalc"_s, [](int s) { MiniCalc("Kalkulator", 0, 0, 12.5f, s, 0); }},
        {u"dcalcgetnum"_s, u"TCalcGetNum"_s, [](int s) { Dcalcgetnum("Ilo\x9C\xE6", 0, 0, 24.5f, s, 0); }},
        {u"dgetielink"_s, u"Tgetie1"_s, [](int s) { Dgetielink("Adres strony", s); }},
        {u"dngetdir"_s, u"Tngetdir"_s,
         [&](int s) { Dngetdir("Wybierz katalog", root.constData(), "Dane", s); }},
        {u"dlistget"_s, u"Tdlista"_s, [&](int s) { Dlistget(list.constData(), "Wybierz", 300, 200, s); }},
        {u"dxtips"_s, u"Tdtips"_s,
         [&](int s) {
             Dxtips(tipsPath.constData(),
                    "Czy wiesz, \xBF"
                    "e...",
                    0, s);
         }},
        {u"dvrft"_s, u"Tvrft"_s, [&](int s) { dvrft("Pomoc", rtf.constData(), 420, 220, s); }},
        {u"daboutp"_s, u"Tdabout"_s, [](int s) { Daboutp("Tervana", "wersja 5.1", 0, s); }},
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
                // Only the folder picker has a tree; QTest::qWaitFor waits up to its default 5
                // seconds for the tree to show, and on timeout the window is still grabbed, only
                // with a message.
                auto* tree = window->findChild<QTreeWidget*>();
                if (tree && !QTest::qWaitFor([tree] { return tree->isVisible(); }))
                    std::cerr << "folder tree not filled\n";
                window->repaint();
                saved = tv::test::framedGrab(window).save(file);
                // close works for any widget, so each window type ends without knowing its class.
                window->close();
            });
            shot.open(scheme);
            if (!saved) {
                std::cerr << "not saved: " << file.toStdString() << '\n';
                ++failures;
            }
        }
    }
    // The wait window is modeless: grabbed while it shows.
    for (int scheme : {0, 2, 7}) {
        const int32_t wait = showwait("Kopiowanie plik\xF3w...", 1, uint8_t(scheme));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == u"Txwait"_s && w->isVisible()) {
                // Pending events are handled so the window is painted before the grab.
                QApplication::processEvents();
                const QString file = folder + u"/showwait-scheme"_s + QString::number(scheme) + u".png"_s;
                if (!w->grab().save(file))
                    ++failures;
            }
        }
        // Closewait takes the handle from showwait, and the events that follow are handled so the
        // window is gone before the next scheme opens it again.
        Closewait(wait);
        QApplication::processEvents();
    }
    return failures == 0 ? 0 : 1;
}
