// A dialog that fails while it is built shows the library's error box and
// answers with its fallback.
#include "ApiFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <functional>

using namespace tv::test;
using namespace tv::test::vdxdates;

namespace {

// exportName names the export that is made to fail, and it also names the test instance. call runs
// that export and checks its fallback answer.
struct FailureCase
{
    const char* exportName;
    std::function<void()> call;
};

// Each test sets VDX_TEST_THROW to its export name after the base setup and removes it again
// afterwards, so only that one export fails.
class FailingPicker : public ApiTest, public ::testing::WithParamInterface<FailureCase>
{
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        qputenv("VDX_TEST_THROW", GetParam().exportName);
    }
    void TearDown() override { qunsetenv("VDX_TEST_THROW"); }
};

TEST_P(FailingPicker, ShowsTheErrorBoxAndAnswersTheFallback)
{
    QString shown;
    ModalDriver driver;
    // The error box is awaited before the call, because the call blocks until the box is
    // dismissed. Clicking OK lets the export return its fallback.
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) {
        auto* box = qobject_cast<QMessageBox*>(w.widget());
        // An ASSERT inside the lambda only leaves the lambda; the missing text then fails the
        // check below.
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    GetParam().call();
    EXPECT_TRUE(shown.startsWith(u"Error in Vdialog1DLL: "_s)) << shown.toStdString();
}

// Fallbacks: text exports return an empty string, Dgetnum2 returns -1 and Dgetnum3 -1.0, and getmc
// returns 1. codetsec returns the seconds it was given (3661). ddrok and getdoddo leave their
// struct untouched.
INSTANTIATE_TEST_SUITE_P(
    Exports, FailingPicker,
    ::testing::Values(FailureCase{"Dgsymbol", [] { EXPECT_STREQ(Dgsymbol("T", "P", 0, 0, 2), ""); }},
                      FailureCase{"Dgssymbol", [] { EXPECT_STREQ(Dgssymbol("T", "KOD", "P", 0, 0, 2), ""); }},
                      FailureCase{"Dgcoment", [] { EXPECT_STREQ(Dgcoment("K", 0, 2, 1), ""); }},
                      FailureCase{"Dgetnum2", [] { EXPECT_EQ(Dgetnum2("P", 10, 5, 2), -1); }},
                      FailureCase{"Dgetnum3", [] { EXPECT_DOUBLE_EQ(Dgetnum3("W", 0, 2, 1), -1.0); }},
                      FailureCase{"getdt",
                                  [] {
                                      // The date pickers fall back to the current moment. Tomorrow
                                      // is also accepted in case midnight passes between reading
                                      // today and the call.
                                      const QDate today = QDate::currentDate();
                                      const QDate answer = moment(getdt("", days(2006, 3, 31), 2)).date();
                                      EXPECT_TRUE(answer == today || answer == today.addDays(1));
                                  }},
                      FailureCase{"getdated",
                                  [] {
                                      const QDate today = QDate::currentDate();
                                      const QDate answer = moment(getdated("", days(2006, 3, 31), 2)).date();
                                      EXPECT_TRUE(answer == today || answer == today.addDays(1));
                                  }},
                      FailureCase{"getmc", [] { EXPECT_EQ(getmc("", 2), 1); }},
                      FailureCase{"codetsec", [] { EXPECT_EQ(codetsec("", 3661, 2), 3661); }},
                      FailureCase{"ddrok",
                                  [] {
                                      // The range is filled in beforehand, so values left
                                      // unchanged show that the failed dialog wrote nothing.
                                      VdxYearRange range{1999, 2001, 1, 1};
                                      ddrok(&range, "", 2);
                                      EXPECT_EQ(range.firstYear, 1999);
                                      EXPECT_EQ(range.lastYear, 2001);
                                  }},
                      FailureCase{"getdoddo",
                                  [] {
                                      // The period is set to values unlike the dates passed in,
                                      // and cancelled starts at 0, so any write by the failed
                                      // dialog would show.
                                      VdxPeriod period{1.0, 2.0, 0};
                                      getdoddo(&period, "", days(2006, 1, 1), days(2006, 1, 2), 2);
                                      EXPECT_DOUBLE_EQ(period.from, 1.0);
                                      EXPECT_DOUBLE_EQ(period.to, 2.0);
                                      EXPECT_EQ(period.cancelled, 0);
                                  }}),
    [](const auto& info) { return std::string(info.param.exportName); });

} // namespace
