// Library-wide behaviour through the C header: host window, failures.
#include "ModalDriver.h"
#include "vdx.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Makes the next dialog of the named export throw while it is built.
class ForcedFailure final
{
public:
    // The destructor removes only VDX_TEST_THROW, so a forced failure covers just the calls made
    // while this object lives, while TERVANA_TESTING stays set.
    explicit ForcedFailure(const char* exportName)
    {
        qputenv("TERVANA_TESTING", "1"); // the hook works only in test runs
        qputenv("VDX_TEST_THROW", exportName);
    }
    ~ForcedFailure() { qunsetenv("VDX_TEST_THROW"); }
    ForcedFailure(const ForcedFailure&) = delete;
    ForcedFailure& operator=(const ForcedFailure&) = delete;
};

// Stores the box text, checks that it is a critical box with a single button, then presses OK; if
// the window is not a message box, w.fail reports that instead of using a null pointer.
void acceptErrorBox(ModalWindow& w, QString* text)
{
    auto* box = qobject_cast<QMessageBox*>(w.widget());
    if (!box) {
        w.fail(u"the error box is not a message box"_s);
        return;
    }
    *text = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 1);
    box->button(QMessageBox::Ok)->click();
}

} // namespace

// Once the host's native id has been handed over, the Tok1 window's parentWidget is the host
// QWidget itself.
TEST(FrameApi, DialogsBelongToTheHandedOverHostWindow)
{
    QWidget host;
    host.setObjectName(u"HostMain"_s);
    host.resize(300, 200);
    host.show();
    syncappvxdll(VdxWindowHandle(host.winId()));
    syncappvxdll(VdxWindowHandle(host.winId())); // twice: nothing changes
    syncappvxdll(0);                             // an empty handle changes nothing

    QWidget* parent = nullptr;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        parent = w.widget()->parentWidget();
        w.click(u"XiButton1"_s);
    });
    Dok1("a", 1, 0, 1);
    EXPECT_EQ(parent, &host);
}

struct FailureCase
{
    const char* exportName;
    int fallback;
};

class FailingDialog : public ::testing::TestWithParam<FailureCase>
{
};

// Forces the named export to fail, answers the error box, and checks the fallback, the error
// prefix and that the text names the export.
TEST_P(FailingDialog, ShowsTheErrorBoxAndReturnsTheFallback)
{
    const FailureCase& c = GetParam();
    ForcedFailure failure(c.exportName);
    QString text;
    ModalDriver driver;
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) { acceptErrorBox(w, &text); });
    // 12345 matches no fallback, so a missed branch shows up as a mismatch; Dok1 and Dalarm2
    // return nothing, so their branches set result to 0 with a comma expression.
    int result = 12345;
    const QByteArray name(c.exportName);
    if (name == "Dtaknie1")
        result = Dtaknie1("?", 2);
    else if (name == "Dtaknie2")
        result = Dtaknie2("?", 2, 1);
    else if (name == "Dtakniecancel1")
        result = Dtakniecancel1("?", 2);
    else if (name == "Dminimenu1")
        result = Dminimenu1("?", "a", "b", "c", "d", 4, 2);
    else if (name == "Dok1")
        Dok1("x", 1, 2, 2), result = 0;
    else if (name == "Dalarm2")
        Dalarm2("x", 2), result = 0;
    // done() confirms the error box was met, so the result came from the failure path.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(result, c.fallback);
    EXPECT_TRUE(text.startsWith(u"Error in Vdialog1DLL: "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.exportName))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(MessageAndQuestionExports, FailingDialog,
                         ::testing::Values(FailureCase{"Dtaknie1", 0}, FailureCase{"Dtaknie2", 0},
                                           FailureCase{"Dtakniecancel1", -1}, FailureCase{"Dminimenu1", 0},
                                           FailureCase{"Dok1", 0}, FailureCase{"Dalarm2", 0}));

// Once the ForcedFailure's scope ends, the same export shows its normal Ttaknie1 window again, and
// its first button answers 1.
TEST(FrameApi, AFailureDoesNotOutliveItsCall)
{
    {
        ForcedFailure failure("Dtaknie1");
        QString text;
        ModalDriver driver;
        driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) { acceptErrorBox(w, &text); });
        EXPECT_EQ(Dtaknie1("?", 2), 0);
    }
    ModalDriver driver;
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    EXPECT_EQ(Dtaknie1("?", 2), 1);
}
