// A window that fails while it is built shows the library's error box and the
// export answers its fallback.
#include "ApiFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <functional>

using namespace Qt::StringLiterals;
using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

// exportName selects the failing export through VDX_TEST_THROW and also names the instance; call
// makes that export's call and checks its fallback.
struct FailureCase
{
    const char* exportName;
    std::function<void()> call;
};

// The home folder is private: some windows read and write files there.
class FailingExport : public ViewApiTest, public ::testing::WithParamInterface<FailureCase>
{
protected:
    // The variable is set after the base SetUp and removed before the base TearDown, so it exists
    // only while the test body runs.
    void SetUp() override
    {
        ViewApiTest::SetUp();
        qputenv("VDX_TEST_THROW", GetParam().exportName);
    }
    void TearDown() override
    {
        qunsetenv("VDX_TEST_THROW");
        ViewApiTest::TearDown();
    }
};

// The error box is answered with OK, after which the call returns and its own EXPECTs check the
// fallback; if no box appears, shown stays empty and the prefix check fails.
TEST_P(FailingExport, ShowsTheErrorBoxAndAnswersTheFallback)
{
    QString shown;
    ModalDriver driver;
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) {
        auto* box = qobject_cast<QMessageBox*>(w.widget());
        // This ASSERT leaves only the handler lambda, not the test, when the window is not a
        // QMessageBox.
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    GetParam().call();
    EXPECT_TRUE(shown.startsWith(u"Error in Vdialog1DLL: "_s)) << shown.toStdString();
}

// A date picker answers now: today, or tomorrow when the day turned meanwhile.
void expectNow(double answer)
{
    const QDate today = QDate::currentDate();
    // moment() turns the returned day value into a date and time; the 2006-03-31 passed in would
    // fail the check.
    const QDate date = moment(answer).date();
    EXPECT_TRUE(date == today || date == today.addDays(1));
}

// Fallbacks differ: text calls answer "", Dgetnum2 and Dgetnum3 answer -1, getmc answers 1,
// codetsec, Dcalcgetnum and Dcalcgetint answer the value passed in (3661, 5.5, 6), MiniCalc and
// MiniCalcInt answer 0, and the date pickers answer now. Calls with no EXPECT only check the error
// box.
INSTANTIATE_TEST_SUITE_P(
    Exports, FailingExport,
    ::testing::Values(
        // Entry and pickers.
        FailureCase{"Dgsymbol", [] { EXPECT_STREQ(Dgsymbol("T", "P", 0, 0, 2), ""); }},
        FailureCase{"Dgssymbol", [] { EXPECT_STREQ(Dgssymbol("T", "KOD", "P", 0, 0, 2), ""); }},
        FailureCase{"Dgcoment", [] { EXPECT_STREQ(Dgcoment("K", 0, 2, 1), ""); }},
        FailureCase{"Dgetnum2", [] { EXPECT_EQ(Dgetnum2("P", 10, 5, 2), -1); }},
        FailureCase{"Dgetnum3", [] { EXPECT_DOUBLE_EQ(Dgetnum3("W", 0, 2, 1), -1.0); }},
        FailureCase{"getdt", [] { expectNow(getdt("", days(2006, 3, 31), 2)); }},
        FailureCase{"getdated", [] { expectNow(getdated("", days(2006, 3, 31), 2)); }},
        FailureCase{"getmc", [] { EXPECT_EQ(getmc("", 2), 1); }},
        FailureCase{"codetsec", [] { EXPECT_EQ(codetsec("", 3661, 2), 3661); }},
        FailureCase{"ddrok",
                    [] {
                        // ddrok and getdoddo fill in a struct; after a failure it must come back
                        // exactly as it went in.
                        VdxYearRange range{1999, 2001, 1, 1};
                        ddrok(&range, "", 2);
                        EXPECT_EQ(range.firstYear, 1999);
                        EXPECT_EQ(range.lastYear, 2001);
                    }},
        FailureCase{"getdoddo",
                    [] {
                        VdxPeriod period{1.0, 2.0, 0};
                        getdoddo(&period, "", days(2006, 1, 1), days(2006, 1, 2), 2);
                        EXPECT_DOUBLE_EQ(period.from, 1.0);
                        EXPECT_DOUBLE_EQ(period.to, 2.0);
                        EXPECT_EQ(period.cancelled, 0);
                    }},
        // Calculators, keypad, pickers, viewers, wait window and about box.
        FailureCase{"MiniCalc", [] { EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 5.0f, 2, 0), 0.0f); }},
        FailureCase{"MiniCalcInt", [] { EXPECT_EQ(MiniCalcInt("", 0, 0, 5, 2, 0), 0); }},
        FailureCase{"Dcalcgetnum", [] { EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 5.5f, 2, 0), 5.5f); }},
        FailureCase{"Dcalcgetint", [] { EXPECT_EQ(Dcalcgetint("", 0, 0, 6, 2, 0), 6); }},
        FailureCase{"Dgetielink", [] { EXPECT_STREQ(Dgetielink("", 2), ""); }},
        FailureCase{"Dngetdir", [] { EXPECT_STREQ(Dngetdir("", "/tmp/", "tmp", 2), ""); }},
        FailureCase{"Dlistget", [] { EXPECT_STREQ(Dlistget("", "", 200, 200, 2), ""); }},
        FailureCase{"Dlistedit", [] { Dlistedit("", "", 200, 200, 2); }},
        FailureCase{"dvrft", [] { dvrft("", "", 200, 200, 2); }},
        FailureCase{"showdvrft", [] { EXPECT_EQ(showdvrft("", "", 200, 200, 2), -1); }},
        FailureCase{"showwait", [] { EXPECT_EQ(showwait("", 0, 2), 0); }},
        FailureCase{"Dbmpview", [] { Dbmpview("", 0, 0); }},
        FailureCase{"Daboutp", [] { Daboutp("", "", 0, 2); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.exportName); });

} // namespace
