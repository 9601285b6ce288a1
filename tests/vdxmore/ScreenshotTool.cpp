// Opens the password, connection-error and INI-editor dialogs through the
// library's C header in colour schemes 0, 2 and 7 and saves each as a PNG.
//   xvfb-run -a vdxmore_screenshots <output folder>
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "vdx.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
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
    std::function<void(ModalWindow&)> prepare;
    std::function<void(int scheme)> open;
};

const QByteArray kIni = "[Serwer]\r\n"
                        "; adres serwera baz danych\r\n"
                        "ServerPath=localhost:/srv/tervana/\r\n"
                        "Port=3050\r\n"
                        "\r\n"
                        "[Stacja]\r\n"
                        "Nazwa=Hala 2 - stanowisko 14\r\n"
                        "Schemat=2\r\n";

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The output folder comes from the first argument, or the current folder if none is given;
    // mkpath creates any missing parents and does nothing if the folder already exists.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);
    tv::test::TempDir dir;
    // The returned string is used as the written file's path and converted to UTF-8 bytes for the
    // C calls; ini must stay alive while the open lambdas that capture it by reference run.
    const QByteArray ini = dir.writeFile(u"quorixsoft/tvk51s/serwer.ini"_s, kIni).toUtf8();

    // A shown 1024x700 widget gives the library a native window handle through syncappvxdll, and
    // position gives it the same rectangle, so dialogs have a parent to open over.
    QWidget host;
    host.resize(1024, 700);
    host.show();
    syncappvxdll(VdxWindowHandle(host.winId()));
    position(0, 0, 1024, 700);

    // Builds a prepare step that types first into xiEdit1, and second into xiEdit2 only when
    // second is non-empty; the dpass shot passes an empty second, so only one field is filled.
    const auto typeInto = [](const QString& first, const QString& second) {
        return [first, second](ModalWindow& w) {
            w.type(u"xiEdit1"_s, first);
            if (!second.isEmpty())
                w.type(u"xiEdit2"_s, second);
        };
    };
    const QList<Shot> shots{
        {u"dpass"_s, u"TPass"_s, typeInto(u"tajne123"_s, {}), [](int s) { Dpass(s); }},
        {u"dsetpass"_s, u"TSetPass"_s, typeInto(u"nowe1"_s, u"nowe"_s),
         [](int s) {
             // Dsetpass writes its answer through result; the screenshot does not need it, so it
             // is never read.
             const char* result = nullptr;
             Dsetpass(&result, s);
         }},
        {u"ddberror"_s, u"Tfdberror"_s, [](ModalWindow&) {},
         [&ini](int s) {
             // Each literal is cut right after a hex escape so the following letter, such as c, is
             // not read as one more hex digit of that escape.
             ddberror("Brak po\xB3\xB9"
                      "czenia z serwerem baz danych !",
                      "Sprawd\x9F, czy serwer jest w\xB3\xB9"
                      "czony i czy adres w pliku ini jest poprawny.",
                      ini.constData(), "localhost:/srv/tervana/tvk5.fdb",
                      "Unable to complete network request to host \"localhost\".\r\n"
                      "Failed to establish a connection.\r\nConnection refused",
                      s);
         }},
        {u"dinieditor"_s, u"Tiniedit"_s,
         [](ModalWindow& w) {
             // moveCursor scrolls the editor so the end of the INI text is in view; if SynMemo1 is
             // missing, the window is grabbed as it is.
             if (auto* editor = w.find<QPlainTextEdit>(u"SynMemo1"_s))
                 editor->moveCursor(QTextCursor::End);
         },
         [&ini](int s) { dinieditor("Ustawienia stanowiska", ini.constData(), 0, 0, s); }},
    };

    int failures = 0;
    for (const Shot& shot : shots) {
        // Every shot is taken in schemes 0, 2 and 7, so with four shots this writes twelve files,
        // named like dpass-scheme2.png.
        for (int scheme : {0, 2, 7}) {
            const QString file =
                folder + u"/"_s + shot.name + u"-scheme"_s + QString::number(scheme) + u".png"_s;
            bool saved = false;
            ModalDriver driver;
            // The step runs when the window named shot.window opens; repaint paints it at once so
            // the grab does not catch a half-drawn window.
            driver.expect(shot.window, [&](ModalWindow& w) {
                shot.prepare(w);
                QWidget* window = w.widget();
                window->repaint();
                saved = tv::test::framedGrab(window).save(file);
                // Rejecting the dialog, as if it were cancelled, ends it so the export call can
                // return and the loop can go on.
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->reject();
            });
            // saved is read right after open returns, so the driver step must have run during this
            // call for the shot to count as taken.
            shot.open(scheme);
            if (!saved) {
                std::cerr << "not saved: " << file.toStdString() << '\n';
                ++failures;
            }
        }
    }
    // The exit status is 1 if any file was not saved, and 0 otherwise.
    return failures == 0 ? 0 : 1;
}
