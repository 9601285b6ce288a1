// Opens the forms library's windows through its C header and saves each as
// a PNG inside a simple window frame (Xvfb has no window manager to draw one).
//   QT_QPA_PLATFORM=xcb xvfb-run -a zrforms_screenshots <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "TempDir.h"
#include "schema/SchemaInstaller.h"
#include "text/Win1250.h"
#include "util/DayCount.h"
#include "zrforms.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <functional>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// file is the full file name, extension included; prepare defaults to empty, so shots that need no
// setup leave it out and take skips it.
struct Shot
{
    QString file;
    QString window;
    std::function<void()> open;
    std::function<void(ModalWindow&)> prepare = {};
};

// Nine names; fillUserCall copies a pointer to each into the call in this order and reports their
// count.
const char* const kPermissionNames[] = {"Administracja",
                                        "Edycja danych",
                                        "Uprawnienia do kategorii Technologia",
                                        "Uprawnienia do kategorii Produkcja",
                                        "Uprawnienia do kategorii Utrzymanie ruchu",
                                        "Uprawnienia do kategorii Inne",
                                        "Uprawnienia do plik\xf3w i link\xf3w poziom 1",
                                        "Uprawnienia do plik\xf3w i link\xf3w poziom 1 i 2",
                                        "Dodawanie komentarzy"};

// Fills the call shared by the user administration shots: the caption, the permission name
// pointers and their count (9 here), plus two fixed settings.
void fillUserCall(ZrUserCall& call)
{
    call.caption = "Users";
    for (std::size_t k = 0; k < std::size(kPermissionNames); ++k)
        call.permissionNames[k] = kPermissionNames[k];
    call.permissionCount = int64_t(std::size(kPermissionNames));
    call.departmentType = 4;
    call.showAdminButtons = 1;
}

// Registers the step, then runs open. The step runs the optional prepare, handles events so its
// changes are painted, grabs the window and closes it; saved stays false if the window never
// appeared.
bool take(const Shot& shot, const QString& folder)
{
    bool saved = false;
    ModalDriver driver;
    driver.expect(shot.window, [&](ModalWindow& w) {
        if (shot.prepare)
            shot.prepare(w);
        QApplication::processEvents();
        // folder already ends with '/', so the file name is appended directly.
        saved = tv::test::framedGrab(w.widget()).save(folder + shot.file);
        w.close();
    });
    shot.open();
    return saved;
}

// A window opened from the user administration window: the administration
// window's step clicks the button, the nested step grabs the window.
bool takeFromAdmin(const QString& file, const QString& window, const QString& buttonName, uint32_t handle,
                   const QString& folder)
{
    bool saved = false;
    ModalDriver driver;
    // Both steps are registered before QDLLUSER_F1 runs; the second one matches the window that
    // buttonName opens, and saved shows whether it ran.
    driver.expect(u"Q_DLL_User_Form"_s, [&](ModalWindow& w) {
        w.click(buttonName);
        w.close();
    });
    driver.expect(window, [&](ModalWindow& w) {
        QApplication::processEvents();
        saved = tv::test::framedGrab(w.widget()).save(folder + file);
        w.close();
    });
    // The empty braces zero every field, so anything fillUserCall does not set is zero.
    ZrUserCall call{};
    fillUserCall(call);
    ZrUserPick pick{};
    QDLLUSER_F1(&pick, int32_t(handle), call);
    return saved;
}

// Type 1 phrases fill the simple and grouped windows, and the single type 5 row is a group name;
// the memo rows in SSPEC give the memo window text to show.
void addDictionaries(tv::test::EmbeddedDb& db)
{
    // Each phrase is put into the SQL with arg; none of them contains a quote, so the statements
    // stay valid.
    for (const char16_t* phrase : {u"Łożyska", u"Wałki", u"Obudowy", u"Śruby i nakrętki"})
        db.exec(u"insert into SLOWNIK (TYP, FRAZA) values (1, '%1')"_s.arg(QString::fromUtf16(phrase)));
    db.exec(u"insert into SLOWNIK (TYP, FRAZA) values (5, 'Obróbka')"_s);
    db.exec(u"insert into SLOWNIKEX (TYP, FRAZA, GRUPA, UWAGI) values (1, 'Gratować krawędzie', 'Obróbka', "
            u"'po frezowaniu')"_s);
    db.exec(u"insert into SLOWNIKEX (TYP, FRAZA, GRUPA) values (1, 'Fazować 0,5x45°', 'Obróbka')"_s);
    db.exec(u"insert into SLOWNIKEX (TYP, FRAZA, GRUPA) values (1, 'Myć w myjce', 'Montaż')"_s);
    // The \n in the C++ literal puts a real line break inside the SQL string, so the memo has two
    // lines.
    db.exec(u"insert into SSPEC (TYP, USETO, NAME, SX) values (1, 1, 'Instrukcja smarowania', "
            u"'1. Oczyścić gniazdo.\n2. Nałożyć smar.')"_s);
    db.exec(u"insert into SSPEC (TYP, USETO, NAME, SX) values (1, 1, 'Kontrola wymiarów', 'Co 50 sztuk.')"_s);
}

void addDictionaryShots(QList<Shot>& shots, uint32_t handle)
{
    shots.append({u"zrforms-slownik1.png"_s, u"TZR_DLL_Slownik1"_s, [handle] {
                      ZrDictionaryPick pick{};
                      // Type 1 with both flags set to 1, which per DictionaryApiTest shows both
                      // the panel and the edit button.
                      QDLLSl_1(&pick, handle, 1, "Grupa 1", 1, 1);
                  }});
    shots.append({u"zrforms-slownikex.png"_s, u"TZR_DLL_SlownikEx"_s, [handle] {
                      // caption and groups live until the lambda ends, so the pointers stored in
                      // call stay valid while QDLLSlEX runs.
                      const QByteArray caption = tv::text::toWin1250Lossy(u"Zwroty technologiczne"_s);
                      const QByteArray groups = tv::text::toWin1250Lossy(u"Grupa zwrotów"_s);
                      ZrDictionaryExCall call{};
                      call.caption = caption.constData();
                      call.phraseTitle = caption.constData();
                      call.groupTitle = groups.constData();
                      call.type = 1;
                      call.groupType = 5;
                      ZrDictionaryPick pick{};
                      // groupType 5 matches the type 5 SLOWNIK row that addDictionaries adds, and
                      // the grouped rows name it in GRUPA.
                      QDLLSlEX(&pick, handle, call);
                  }});
    shots.append({u"zrforms-slownikmemo.png"_s, u"TZR_DLL_SlownikMemo"_s,
                  [handle] { QDLLSlMEMO(handle, "Notatki", 1, 1, 0); }});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The separator is added here once, so every shot can just append its file name.
    const QString folder = (argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s) + u'/';
    QDir().mkpath(folder);
    tv::test::TempDir settings;
    // Points the library's settings folder at a temporary folder that is removed when main
    // returns.
    DllSetPath(0, QFile::encodeName(settings.path()).constData());

    tv::test::EmbeddedDb db(3, u"tvk5.fdb"_s);
    // Without a ready database nothing is inserted, handle becomes 0 and the shots are still
    // attempted.
    if (db.isReady()) {
        // The schema must be installed before the inserts, which need its tables.
        tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::Main);
        db.exec(u"insert into P_PROD (ID, NAZWA, DODANO) values (1, 'Obudowa', '2025-03-01 08:00:00')"_s);
        db.exec(u"insert into P_PROD (ID, NAZWA, DODANO) values (2, 'Pokrywa', '2025-03-02 09:30:00')"_s);
        db.exec(
            u"insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY, KONTAKTY) values "
            "('Kowalski', 'Jan', 'Technolog', 'Narz\u0119dziownia', '-', 0, 'wew. 214')"_s);
        db.exec(u"insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) values "
                "('\u0141uczak', 'Anna', 'Brygadzista', 'Monta\u017c', '-', 0)"_s);
        db.exec(u"insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) values "
                "('Zaj\u0105c', 'Piotr', 'Operator', 'Wtryskownia', '-', 0)"_s);
        // Adds a rights row keyed to user id 1.
        db.exec(
            u"insert into UPRAWNIENIA (IDUSERA, DKEY) values (1, '.,..,,.,.,,,,,,,,,,,,,,,,,,,,,x0000')"_s);
        addDictionaries(db);
    }
    const uint32_t handle = db.isReady() ? db.connection().handle() : 0;

    // The markup is converted to Windows-1250 in each open call, and characters that do not fit
    // are dropped or replaced.
    const QString html = u"<b>Informacja o bazie danych</b><br>imgx0 Plik: tvk5.fdb<br>"
                         u"<font color=\"clRed\">imgx1 Kopia zapasowa starsza niż 7 dni</font><br>"
                         u"<ind x=\"200\">Rozmiar: 12 MB"_s;
    QList<Shot> shots;
    shots.append({u"zrforms-edytorsql.png"_s, u"TZR_DLL_EdytorSQL"_s, [handle] { QDLLEdytorSQL(handle); },
                  [](ModalWindow& w) {
                      w.find<QPlainTextEdit>(u"SynEdit1"_s)
                          ->setPlainText(u"select ID, NAZWA, DODANO from P_PROD\nwhere DODANO >= :pdt1"_s);
                      w.click(u"XiButton2"_s);
                  }});
    // One shot per size code, each cast to uint8_t, giving files such as
    // zrforms-htmllabel-size99.png.
    for (int code : {0, 1, 2, 3, 99}) {
        shots.append({u"zrforms-htmllabel-size%1.png"_s.arg(code), u"TZR_DLL_InfoHTMLLabel"_s, [code, html] {
                          QDLLHtmlLabel(1, uint8_t(code), "Informacja",
                                        tv::text::toWin1250Lossy(html).constData(), 420, 260);
                      }});
    }
    shots.append({u"zrforms-timeerror.png"_s, u"TZR_DLL_InfoTmeError"_s, [] {
                      const double server =
                          tv::util::DayCount::fromDateTime(QDateTime(QDate(2025, 3, 1), QTime(8, 0, 0)));
                      // The workstation time is the server value plus 0.0125; in a day count that
                      // is 0.0125 * 1440 = 18 minutes.
                      QDLLTimeError(server, server + 0.0125, "Niezgodny czas", "ALERROR !!!!!!",
                                    "Czas serwera:", "Czas stanowiska:");
                  }});
    shots.append({u"zrforms-keyboard.png"_s, u"TZR_DLL_TKeyboard"_s, [] { QDLLTSKEY("Podaj tekst", 0); },
                  [](ModalWindow& w) {
                      // Two keys are pressed so the field shows typed text in the grab; the
                      // shifted shot also presses the left Shift key last.
                      w.click(u"Key2_4"_s);
                      w.click(u"Key2_2"_s);
                  }});
    shots.append({u"zrforms-keyboard-shifted.png"_s, u"TZR_DLL_TKeyboard"_s,
                  [] { QDLLTSKEY("Podaj Has\xb3o", 1); },
                  [](ModalWindow& w) {
                      w.click(u"Key2_4"_s);
                      w.click(u"Key2_2"_s);
                      w.click(u"KeyShiftL"_s);
                  }});
    addDictionaryShots(shots, handle);
    shots.append({u"zrforms-eurekaset.png"_s, u"TZR_DLL_LOG_EurekaSet"_s, [] { QDLLLOG_EUREKASET(); }});

    shots.append({u"zrforms-users.png"_s, u"Q_DLL_User_Form"_s, [handle] {
                      ZrUserCall call{};
                      fillUserCall(call);
                      ZrUserPick pick{};
                      QDLLUSER_F1(&pick, int32_t(handle), call);
                  }});

    int failures = 0;
    // Each entry is paired by index with buttons below: XiButton2 opens the user edit window,
    // XiButton4 the rights window and XiButton5 the preview.
    const QList<std::pair<QString, QString>> fromAdmin = {
        {u"zrforms-user-edit.png"_s, u"Q_DLL_User_Form_edit"_s},
        {u"zrforms-user-rights.png"_s, u"Q_DLL_User_Uprawnienia"_s},
        {u"zrforms-user-card.png"_s, u"frxPreview"_s}};
    const QStringList buttons = {u"XiButton2"_s, u"XiButton4"_s, u"XiButton5"_s};
    // These run before the plain shots; each one opens the administration window again from the
    // start.
    for (int i = 0; i < fromAdmin.size(); ++i) {
        if (!takeFromAdmin(fromAdmin[i].first, fromAdmin[i].second, buttons[i], handle, folder)) {
            std::cerr << "not saved: " << fromAdmin[i].first.toStdString() << '\n';
            ++failures;
        }
    }
    for (const Shot& shot : shots) {
        if (!take(shot, folder)) {
            std::cerr << "not saved: " << shot.file.toStdString() << '\n';
            ++failures;
        }
    }
    // The exit status is 1 if any window was not saved, and 0 otherwise.
    return failures == 0 ? 0 : 1;
}
