/*
 * Drives the library's symbol, comment and number entry exports through their modal windows and
 * checks what each call returns. Each test arms a ModalDriver with the window class it expects and
 * a handler that types, presses keys or clicks, then makes the blocking export call; the handler
 * runs while that call's window is open, so expect() must come before the call it serves. Tests
 * that make several calls queue a new expect() before each one. Two parameterised suites run
 * symbol filtering and decimal parsing cases through one shared handler each.
 */
#include "ApiFixture.h"

#include <QLineEdit>

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

// Empty subclass of ApiTest, so these tests share one suite name and take their setup from
// ApiTest.
class EntryApi : public ApiTest
{
};

// One row of the symbol suite: filter and maxLength go straight into Dgsymbol, typed is entered
// into the edit, and expected is the C string the call must return.
struct SymbolCase
{
    const char* name;
    // 1 makes the edit drop punctuation such as '.', '@' and '-'; 0 lets it through, as the first
    // two rows show.
    uint8_t filter;
    // 0 means no limit; 3 cuts ABCDE to ABC.
    uint8_t maxLength;
    const char16_t* typed;
    const char* expected;
};

class SymbolTyping : public EntryApi, public ::testing::WithParamInterface<SymbolCase>
{
};

TEST_P(SymbolTyping, KeepsWhatTheRulesLetThrough)
{
    const SymbolCase& c = GetParam();
    ModalDriver driver;
    // The handler captures c by reference; this works because it runs inside the Dgsymbol call
    // below, while c is still alive.
    driver.expect(u"Tgetsymb"_s, [&](ModalWindow& w) {
        w.type(u"xiEdit1"_s, QString::fromUtf16(c.typed));
        w.click(u"XiButton1"_s);
    });
    // EXPECT_STREQ compares contents, so the answer must come back as a NUL-terminated string and
    // never as a null pointer.
    EXPECT_STREQ(Dgsymbol("Symbol", "Podaj symbol", c.filter, c.maxLength, 2), c.expected);
}

// The last lambda names each instance after its name field, so a failing row reads, for example,
// Rules/SymbolTyping.MaximumThree.
INSTANTIATE_TEST_SUITE_P(
    Rules, SymbolTyping,
    ::testing::Values(SymbolCase{"FilterRefusesDot", 1, 0, u"A.B", "AB"},
                      SymbolCase{"NoFilterKeepsDot", 0, 0, u"A.B", "A.B"},
                      SymbolCase{"FilterRefusesAllPunctuation", 1, 0, u"x.,/\\@#$%()[]<>?*\"^{}-:;y", "xy"},
                      SymbolCase{"MaximumThree", 0, 3, u"ABCDE", "ABC"},
                      SymbolCase{"ZeroIsNoLimit", 0, 0, u"ABCDEFGHIJKL", "ABCDEFGHIJKL"}),
    [](const auto& info) { return std::string(info.param.name); });

// Title and prompt are passed in the host encoding made by host() and must appear decoded in the
// labels; the returned text goes back through fromHost before it is compared.
TEST_F(EntryApi, SymbolShowsTitleAndPromptAndAnswersEnter)
{
    ModalDriver driver;
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label2"_s), u"Grupa"_s);
        EXPECT_EQ(w.text(u"Label1"_s), u"Nowa wartość"_s);
        // QTest types ASCII only; Polish letters go in as pasted.
        w.find<QLineEdit>(u"xiEdit1"_s)->insert(u"Żółw"_s);
        // Return in the edit accepts, so no button is clicked.
        w.key(Qt::Key_Return, u"xiEdit1"_s);
    });
    const QByteArray title = host(u"Grupa"_s);
    const QByteArray prompt = host(u"Nowa wartość"_s);
    EXPECT_EQ(fromHost(Dgsymbol(title.constData(), prompt.constData(), 1, 0, 2)), u"Żółw"_s);
}

// Both the second button and Escape drop the typed ABC and answer an empty string.
TEST_F(EntryApi, SymbolCancelGivesEmptyText)
{
    ModalDriver driver;
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"ABC"_s);
        w.click(u"XiButton2"_s);
    });
    // Null title and prompt are accepted.
    EXPECT_STREQ(Dgsymbol(nullptr, nullptr, 0, 0, 2), "");
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"ABC"_s);
        w.key(Qt::Key_Escape, u"xiEdit1"_s);
    });
    EXPECT_STREQ(Dgsymbol("T", "P", 0, 0, 9), "");
}

// Dgssymbol shows its second argument in the edit; OK returns it unchanged, while cancel answers
// "" and not the initial text.
TEST_F(EntryApi, SsymbolStartsFromTheInitialText)
{
    ModalDriver driver;
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"xiEdit1"_s), u"KOD-1"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_STREQ(Dgssymbol("T", "KOD-1", "P", 1, 10, 2), "KOD-1");

    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) { w.click(u"XiButton2"_s); });
    EXPECT_STREQ(Dgssymbol("T", "KOD-1", "P", 1, 10, 2), "");

    // The initial text starts selected: typing replaces it, End appends.
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"X"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_STREQ(Dgssymbol("T", "KOD", "P", 0, 0, 2), "X");
    driver.expect(u"Tgetsymb"_s, [](ModalWindow& w) {
        w.key(Qt::Key_End, u"xiEdit1"_s);
        w.type(u"xiEdit1"_s, u"2"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_STREQ(Dgssymbol("T", "KOD", "P", 0, 0, 2), "KOD2");
}

// A last argument of 1 gives captions that name their keys and lets Escape cancel; the next test
// passes 0.
TEST_F(EntryApi, CommentWithKeys)
{
    ModalDriver driver;
    driver.expect(u"Tgetcoment"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Uwagi"_s);
        EXPECT_EQ(w.text(u"XiButton1"_s), u"[Enter] OK"_s);
        EXPECT_EQ(w.text(u"XiButton2"_s), u"[Esc] Anuluj"_s);
        w.type(u"xiEdit1"_s, u"Wymiana formy"_s);
        w.key(Qt::Key_Return, u"xiEdit1"_s);
    });
    EXPECT_STREQ(Dgcoment("Uwagi", 0, 2, 1), "Wymiana formy");

    driver.expect(u"Tgetcoment"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"nic"_s);
        w.key(Qt::Key_Escape, u"xiEdit1"_s);
    });
    EXPECT_STREQ(Dgcoment("Uwagi", 0, 2, 1), "");
}

// With a last argument of 0, Escape and Return in the edit do nothing and the window stays
// visible; the close box still returns the typed text, and only the second button answers "".
TEST_F(EntryApi, CommentWithoutKeysIgnoresEscAndCloseBoxKeepsText)
{
    ModalDriver driver;
    driver.expect(u"Tgetcoment"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"XiButton1"_s), u"OK"_s);
        EXPECT_EQ(w.text(u"XiButton2"_s), u"Anuluj"_s);
        w.type(u"xiEdit1"_s, u"abc"_s);
        w.key(Qt::Key_Escape, u"xiEdit1"_s);
        w.key(Qt::Key_Return, u"xiEdit1"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        w.close();
    });
    EXPECT_STREQ(Dgcoment("K", 0, 2, 0), "abc");

    driver.expect(u"Tgetcoment"_s, [](ModalWindow& w) {
        w.type(u"xiEdit1"_s, u"abc"_s);
        w.click(u"XiButton2"_s);
    });
    EXPECT_STREQ(Dgcoment("K", 0, 2, 0), "");
}

TEST_F(EntryApi, WholeNumberStopsAtTheMaximum)
{
    ModalDriver driver;
    driver.expect(u"Tgetnum2"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Ile sztuk?"_s);
        // The spin box starts at the third argument, 8; five presses of Up stop at the maximum of
        // 10 instead of reaching 13.
        EXPECT_EQ(spinValue(w, u"SpinEdit1"_s), 8);
        for (int i = 0; i < 5; ++i)
            w.key(Qt::Key_Up, u"SpinEdit1"_s);
        EXPECT_EQ(spinValue(w, u"SpinEdit1"_s), 10);
        w.key(Qt::Key_Return, u"SpinEdit1"_s);
    });
    EXPECT_EQ(Dgetnum2("Ile sztuk?", 10, 8, 2), 10);
}

TEST_F(EntryApi, WholeNumberTypedOrRestoredByEsc)
{
    ModalDriver driver;
    driver.expect(u"Tgetnum2"_s, [](ModalWindow& w) {
        // Ctrl+A selects the spin text so that 7 replaces the start value 3 instead of being
        // appended to it.
        w.key(Qt::Key_A, u"SpinEdit1"_s, Qt::ControlModifier);
        w.type(u"SpinEdit1"_s, u"7"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(Dgetnum2("P", 10, 3, 2), 7);

    driver.expect(u"Tgetnum2"_s, [](ModalWindow& w) {
        w.key(Qt::Key_Up, u"SpinEdit1"_s);
        // Up makes the value 4, but Escape restores the start value, so the call answers 3.
        w.key(Qt::Key_Escape, u"SpinEdit1"_s);
    });
    EXPECT_EQ(Dgetnum2("P", 10, 3, 2), 3);

    // Both limits 0: any number.
    driver.expect(u"Tgetnum2"_s, [](ModalWindow& w) {
        w.key(Qt::Key_A, u"SpinEdit1"_s, Qt::ControlModifier);
        w.type(u"SpinEdit1"_s, u"123456"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_EQ(Dgetnum2("P", 0, 0, 2), 123456);
}

struct DecimalCase
{
    const char* name;
    const char16_t* typed;
    double expected;
};

class DecimalTyping : public EntryApi, public ::testing::WithParamInterface<DecimalCase>
{
};

TEST_P(DecimalTyping, ReadsTheTypedNumber)
{
    const DecimalCase& c = GetParam();
    ModalDriver driver;
    driver.expect(u"Tgetnum3"_s, [&](ModalWindow& w) {
        w.type(u"Edit1"_s, QString::fromUtf16(c.typed));
        w.key(Qt::Key_Return, u"Edit1"_s);
    });
    EXPECT_DOUBLE_EQ(Dgetnum3("Waga", 0, 2, 1), c.expected);
}

// 1.2.3 gives 1.23 because the second point is refused as it is typed, 4a-b,5 keeps only 4 and 5,
// and an empty edit and a lone point both answer -1.
INSTANTIATE_TEST_SUITE_P(Typing, DecimalTyping,
                         ::testing::Values(DecimalCase{"Decimal", u"12.5", 12.5},
                                           DecimalCase{"SecondPointRefused", u"1.2.3", 1.23},
                                           DecimalCase{"LettersRefused", u"4a-b,5", 45.0},
                                           DecimalCase{"NothingTyped", u"", -1.0},
                                           DecimalCase{"PointAlone", u".", -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deleting the point does not allow a new one: after 1. and Backspace the edit holds 1, the typed
// .5 adds only 5, and the answer is 15.
TEST_F(EntryApi, DecimalPointStaysRefusedAfterDeletingIt)
{
    ModalDriver driver;
    driver.expect(u"Tgetnum3"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"XiButton1"_s), u"OK"_s);
        EXPECT_EQ(w.widget()->windowTitle(), u"Waga"_s);
        w.type(u"Edit1"_s, u"1."_s);
        w.key(Qt::Key_Backspace, u"Edit1"_s);
        w.type(u"Edit1"_s, u".5"_s);
        EXPECT_EQ(w.text(u"Edit1"_s), u"15"_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_DOUBLE_EQ(Dgetnum3("Waga", 0, 2, 0), 15.0);
}

// Escape answers -1 even though 42 was typed; with a last argument of 1 the OK caption names the
// Enter key.
TEST_F(EntryApi, DecimalEscGivesMinusOneAndLengthIsLimited)
{
    ModalDriver driver;
    driver.expect(u"Tgetnum3"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"XiButton1"_s), u"OK [Enter]"_s);
        w.type(u"Edit1"_s, u"42"_s);
        w.key(Qt::Key_Escape, u"Edit1"_s);
    });
    EXPECT_DOUBLE_EQ(Dgetnum3("W", 0, 2, 1), -1.0);

    // Enter works whatever the keys flag says.
    driver.expect(u"Tgetnum3"_s, [](ModalWindow& w) {
        w.type(u"Edit1"_s, u"98765"_s);
        w.key(Qt::Key_Enter, u"Edit1"_s);
    });
    // The second argument 3 limits the length, so only 987 of 98765 is kept.
    EXPECT_DOUBLE_EQ(Dgetnum3("W", 3, 2, 0), 987.0);
}

} // namespace
