// A window that fails while it is built shows the library's error box and the
// export answers its fallback.
#include "ViewFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <functional>

using namespace tv::test;
using namespace tv::test::vdxview;

namespace {

// One parameter: exportName is both the value put in VDX_TEST_THROW and the suffix of the test
// name, and call runs that export and checks its fallback answer with its own EXPECTs.
struct FailureCase
{
    const char* exportName;
    std::function<void()> call;
};

class FailingView : public ViewApiTest, public ::testing::WithParamInterface<FailureCase>
{
protected:
    // The variable is set after the base SetUp and removed before the base TearDown, so the
    // fixture's own setup and cleanup run without it.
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

TEST_P(FailingView, ShowsTheErrorBoxAndAnswersTheFallback)
{
    QString shown;
    ModalDriver driver;
    // The driver waits for the error box, records its text and clicks Ok so the export can go on
    // to return its fallback.
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) {
        auto* box = qobject_cast<QMessageBox*>(w.widget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // For example, Dcalcgetnum gives back its 5.5 start value, showdvrft gives -1 and the string
    // exports give an empty string.
    GetParam().call();
    EXPECT_TRUE(shown.startsWith(u"Error in Vdialog1DLL: "_s)) << shown.toStdString();
}

// The name generator turns each case into a name such as
// Exports/FailingView.ShowsTheErrorBoxAndAnswersTheFallback/MiniCalc; gtest needs these to be
// unique and made of letters, digits and underscores, and every exportName here is.
INSTANTIATE_TEST_SUITE_P(
    Exports, FailingView,
    ::testing::Values(FailureCase{"MiniCalc", [] { EXPECT_FLOAT_EQ(MiniCalc("", 0, 0, 5.0f, 2, 0), 0.0f); }},
                      FailureCase{"MiniCalcInt", [] { EXPECT_EQ(MiniCalcInt("", 0, 0, 5, 2, 0), 0); }},
                      FailureCase{"Dcalcgetnum",
                                  [] { EXPECT_FLOAT_EQ(Dcalcgetnum("", 0, 0, 5.5f, 2, 0), 5.5f); }},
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
