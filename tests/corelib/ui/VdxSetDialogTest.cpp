/*
 * Drives the modal dialog wrappers in VdxSet with ModalDriver. Each expect() queues a handler for
 * the next window whose class has the given name, and the handler reads the widgets and then
 * clicks, types or presses keys to close it. Meanwhile the test calls the wrapper, which blocks
 * until the dialog closes and then returns what was entered. Each test requires forcedCloses() to
 * be zero. The tests cover Polish text passing both ways, upper-cased passwords, icons, where a
 * dialog is placed and who owns it, and the date, symbol, calculator and link wrappers.
 */
#include "ModalDriver.h"
#include "PictureColours.h"
#include "TempDir.h"
#include "ui/VdxSet.h"
#include "util/DayCount.h"

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using tv::test::blueShare;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::test::redShare;
using tv::ui::VdxSet;
using namespace Qt::StringLiterals;

namespace {

TEST(VdxSetDialogs, PolishTextsCrossTheBorderBothWays)
{
    const QString question = u"Zażółć gęślą jaźń? ŁÓDŹ"_s;
    ModalDriver driver;
    // Clicking XiButton1 answers yes (true) and XiButton2 answers no (false); the question reaches
    // Label1 with every Polish letter intact.
    driver.expect(u"Ttaknie1"_s, [&question](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), question);
        w.click(u"XiButton1"_s);
    });
    EXPECT_TRUE(VdxSet::Dtaknie1(question, 2));
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    EXPECT_FALSE(VdxSet::Dtaknie1(u"?"_s, 2));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, PasswordTypedInLowerCaseComesBackUpperCased)
{
    ModalDriver driver;
    driver.expect(u"TPass"_s, [](ModalWindow& w) {
        // The password is typed in lower case with Polish letters and Return accepts it; Dpass
        // overwrites the old value with the upper-cased text.
        w.type(u"xiEdit1"_s, u"zażółć1"_s);
        w.key(Qt::Key_Return, u"xiEdit1"_s);
    });
    QString password = u"stare"_s;
    VdxSet::Dpass(2, password);
    EXPECT_EQ(password, u"ZAŻÓŁĆ1"_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, NewPasswordIsUpperCasedAndEmptyWhenCancelled)
{
    ModalDriver driver;
    // The two edits hold different cases of the same letters; accepting returns the upper-case
    // form "ABC".
    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"abc"_s);
        w.type(u"xiEdit2"_s, u"ABC"_s);
        w.click(u"XiButton1"_s);
    });
    QString password;
    VdxSet::Dsetpass(2, password);
    EXPECT_EQ(password, u"ABC"_s);

    driver.expect(u"TSetPass"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"abc"_s);
        // Cancelling sets the password to an empty string rather than keeping the earlier "ABC".
        w.click(u"XiButton2"_s);
    });
    VdxSet::Dsetpass(2, password);
    EXPECT_EQ(password, u""_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, Dok1AlwaysShowsTheErrorIcon)
{
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Błąd zapisu"_s);
        // The image is checked by its share of red pixels, so the test does not depend on the
        // exact picture.
        EXPECT_GT(redShare(w.find<QLabel>(u"Image2"_s)), 0.3) << "the red error picture";
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dok1(u"Błąd zapisu"_s, true, 2);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, InformationBoxShowsTheInformationIcon)
{
    double red = 1.0;
    double blue = 0.0;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        red = redShare(w.find<QLabel>(u"Image2"_s));
        blue = blueShare(w.find<QLabel>(u"Image2"_s));
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dok1Information(u"Utworzono bazy danych."_s, true, 2);
    EXPECT_EQ(driver.forcedCloses(), 0);
    // The information icon is mostly blue and has almost no red, which tells it apart from the
    // error icon of Dok1.
    EXPECT_GT(blue, 0.3) << "the blue information picture";
    EXPECT_LT(red, 0.05);
}

TEST(VdxSetDialogs, OkBoxShowsCharactersWindows1250CannotHold)
{
    // The text holds an emoji beyond the 16-bit range and a CJK character, neither of which exists
    // in Windows-1250; both wrappers must show the text unchanged, and Return closes each box
    // without naming a button.
    const QString text = u"Pole \"Opis\" zawiera znak \U0001F600 (U+1F600) i \u65E5, reszta: zażółć"_s;
    QList<QString> shown;
    ModalDriver driver;
    for (int i = 0; i < 2; ++i) {
        driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
            shown.append(w.text(u"Label1"_s));
            w.key(Qt::Key_Return);
        });
    }
    VdxSet::Dok1(text, false, 2);
    VdxSet::Dok1Information(text, true, 2);
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(shown, (QList<QString>{text, text}));
}

TEST(VdxSetDialogs, CentreOnFormPlacesTheNextDialogOnTheWindow)
{
    QWidget form;
    form.setGeometry(100, 50, 400, 300);
    form.show();
    // vsCentreOnForm sets where the next dialog goes: the centre of the form's frame geometry
    // minus half the dialog size, using integer halving.
    VdxSet::vsCentreOnForm(&form);
    const QRect r = form.frameGeometry();
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&r](ModalWindow& w) {
        const QSize size = w.widget()->size();
        EXPECT_EQ(w.widget()->pos(), QPoint(r.left() + r.width() / 2 - size.width() / 2,
                                            r.top() + r.height() / 2 - size.height() / 2));
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dok1(QString(), false, 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, CentreOnScreenUsesTheWholeScreen)
{
    // vsCentreOnScreen uses the screen's width and height halved; the expected position is not
    // shifted by the screen's origin.
    VdxSet::vsCentreOnScreen();
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        const QRect screen = w.widget()->screen()->geometry();
        const QSize size = w.widget()->size();
        EXPECT_EQ(w.widget()->pos(),
                  QPoint(screen.width() / 2 - size.width() / 2, screen.height() / 2 - size.height() / 2));
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dok1(u"x"_s, false, 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, HandOverMakesTheWindowOwnTheDialogs)
{
    QWidget main;
    main.resize(300, 200);
    main.show();
    // After handOver the dialog's parent widget is the given window.
    VdxSet::handOver(&main);
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&main](ModalWindow& w) {
        EXPECT_EQ(w.widget()->parentWidget(), &main);
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dok1(u"x"_s, false, 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
    VdxSet::handOver(nullptr); // a library without a window changes nothing
}

} // namespace

namespace {

TEST(VdxSetDialogs, IniPathOutsideWindows1250IsNotPassedMangled)
{
    tv::test::TempDir dir;
    const QString path = dir.writeFile(u"Журнал.ini"_s, "[a]\n");
    ModalDriver driver;
    // Two windows are expected in turn, first Tfdberror and then a Tok1 box; driver.done() checks
    // that both appeared.
    driver.expect(u"Tfdberror"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Edit2"_s), u"Nie znaleziono pliku ini"_s);
        EXPECT_EQ(w.text(u"Memo2"_s), u""_s);
        // The error text reaches Label6 with its Polish letters intact, while the path itself has
        // a Cyrillic name outside Windows-1250.
        EXPECT_EQ(w.text(u"Label6"_s), u"Błąd: zażółć"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    VdxSet::ddberror(u"Brak"_s, u""_s, path, u"db"_s, u"Błąd: zażółć"_s, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace

namespace {

TEST(VdxSetDialogs, DateWrappersCarryDateTimesBothWays)
{
    const QDateTime initial(QDate(2006, 3, 31), QTime(14, 5, 9));
    ModalDriver driver;
    driver.expect(u"Tfdt"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Początek zmiany"_s);
        // Accepting getdt returns the initial date-time unchanged, and field fs1 shows its hour,
        // 14.
        EXPECT_EQ(w.text(u"fs1"_s), u"14"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(VdxSet::getdt(u"Początek zmiany"_s, 2, initial), initial);

    driver.expect(u"Tfdt"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    // getdated keeps only the day and sets the time to midnight.
    EXPECT_EQ(VdxSet::getdated(u"Dzień"_s, 2, initial), QDateTime(QDate(2006, 3, 31), QTime(0, 0)));

    driver.expect(u"Tfgetmc"_s, [](ModalWindow& w) { w.click(u"XiButton11"_s); });
    // Clicking XiButton11 makes getmc return 11.
    EXPECT_EQ(VdxSet::getmc(u"nie widać"_s, 2), 11);

    VdxPeriod period{0, 0, 1};
    driver.expect(u"Tfdt2"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    // After accepting, cancelled is 0 and from/to hold DayCount values that toDate turns back into
    // the two days passed in.
    VdxSet::getdoddo(u"Okres"_s, 2, initial, initial.addDays(1), period);
    EXPECT_EQ(period.cancelled, 0);
    EXPECT_EQ(tv::util::DayCount::toDate(period.from), QDate(2006, 3, 31));
    EXPECT_EQ(tv::util::DayCount::toDate(period.to), QDate(2006, 4, 1));
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace

namespace {

TEST(VdxSetDialogs, SymbolWrappersReturnTheTypedText)
{
    ModalDriver driver;
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Nazwa grupy"_s);
        w.type(u"xiEdit1"_s, u"Żółw 1"_s);
        w.click(u"XiButton1"_s);
    });
    QString text = u"stary"_s;
    // Dgsymbol replaces the old text with what was typed.
    VdxSet::Dgsymbol(u"Grupa"_s, u"Nazwa grupy"_s, false, 0, 2, text);
    EXPECT_EQ(text, u"Żółw 1"_s);

    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        // Dgssymbol starts the edit with its second argument, so accepting without typing returns
        // that value.
        EXPECT_EQ(w.text(u"xiEdit1"_s), u"Łąka"_s);
        w.click(u"XiButton1"_s);
    });
    VdxSet::Dgssymbol(u"Grupa"_s, u"Łąka"_s, u"Nazwa"_s, false, 0, 2, text);
    EXPECT_EQ(text, u"Łąka"_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace

namespace {

TEST(VdxSetDialogs, CalculatorWrappersGiveTheConfirmedOrStartValue)
{
    ModalDriver driver;
    driver.expect(u"TmCalc"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Długość"_s);
        // The title becomes the window title and the entry starts at 2.5, the last argument;
        // XiButton21 confirms.
        EXPECT_EQ(w.text(u"Entry"_s), u"2.5"_s);
        w.click(u"XiButton21"_s);
    });
    EXPECT_FLOAT_EQ(VdxSet::MiniCalc(u"Długość"_s, 0, 0.4f, 1.6f, 2.5f), 2.5f);

    driver.expect(u"TmCalc"_s, [](ModalWindow& w) { w.close(); });
    // Closing the window without confirming returns 7, the fourth argument of this call.
    EXPECT_EQ(VdxSet::MiniCalcInt(u"Sztuk"_s, 0, 0, 7, 0), 7);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST(VdxSetDialogs, LinkPickerGivesTheTypedAddressOrNothing)
{
    ModalDriver driver;
    driver.expect(u"Tgetie1"_s, [](ModalWindow& w) {
        // The typed address keeps its non-ASCII letters; cancelling sets the address to an empty
        // string instead of keeping the old one.
        w.type(u"Edit1"_s, u"https://example.com/łódź"_s);
        w.click(u"XiButton1"_s);
    });
    QString address = u"stary"_s;
    VdxSet::Dgetielink(u"Adres"_s, 2, address);
    EXPECT_EQ(address, u"https://example.com/łódź"_s);

    driver.expect(u"Tgetie1"_s, [](ModalWindow& w) {
        w.type(u"Edit1"_s, u"x"_s);
        w.click(u"XiButton2"_s);
    });
    VdxSet::Dgetielink(u"Adres"_s, 2, address);
    EXPECT_EQ(address, u""_s);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace
