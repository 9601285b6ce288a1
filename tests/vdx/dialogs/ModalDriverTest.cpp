// The modal-window driver itself: steps in order, nested windows, and every
// way a test could otherwise hang.
#include "ModalDriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Runs a plain modal QDialog with an OK button that accepts and a line edit, returning exec's
// result so tests can see whether the driver clicked OK (1) or closed the dialog (0).
int runDialog(const QString& name)
{
    QDialog dialog;
    dialog.setObjectName(name);
    auto* ok = new QPushButton(u"OK"_s, &dialog);
    ok->setObjectName(u"Ok"_s);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(u"Edit"_s);
    // The edit is moved below the button so the two children do not overlap.
    edit->move(0, 40);
    return dialog.exec();
}

} // namespace

TEST(ModalDriver, RunsStepsInOrderAcrossNestedWindows)
{
    QStringList order;
    QString typed;
    QDialog outer;
    outer.setObjectName(u"Outer"_s);
    auto* open = new QPushButton(u"Open"_s, &outer);
    open->setObjectName(u"Open"_s);
    // The inner dialog runs inside the click handler, so its result is recorded only after the
    // inner step has closed it.
    QObject::connect(open, &QPushButton::clicked, &outer,
                     [&] { order.append(u"inner returned %1"_s.arg(runDialog(u"Inner"_s))); });

    ModalDriver driver;
    driver.expect(u"Outer"_s, [&](ModalWindow& w) {
        order.append(u"outer"_s);
        w.click(u"Open"_s);
    });
    driver.expect(u"Inner"_s, [&](ModalWindow& w) {
        order.append(u"inner"_s);
        w.type(u"Edit"_s, u"Łódź"_s);
        typed = w.text(u"Edit"_s);
        w.click(u"Ok"_s);
    });
    driver.expect(u"Outer"_s, [&](ModalWindow& w) {
        order.append(u"outer again"_s);
        w.close();
    });
    // Three steps over two windows: Outer is matched again after Inner returns, and closing it
    // gives Rejected.
    EXPECT_EQ(outer.exec(), QDialog::Rejected);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(driver.stepsRun(), 3);
    // The order shows the inner dialog's result arriving between the inner step and the second
    // outer step.
    EXPECT_EQ(order, (QStringList{u"outer"_s, u"inner"_s, u"inner returned 1"_s, u"outer again"_s}));
    EXPECT_EQ(typed, u"Łódź"_s);
}

TEST(ModalDriver, ClosesAWindowNobodyExpects)
{
    // EXPECT_NONFATAL_FAILURE checks that the driver reports the failure with this text instead of
    // letting it fail the surrounding test; the short timeout keeps the unexpected window from
    // waiting long.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver(200ms);
            EXPECT_EQ(runDialog(u"Surprise"_s), QDialog::Rejected);
        },
        "unexpected modal window 'Surprise'");
}

// A window of another name arrives while Expected is awaited; the driver reports it and closes
// that window.
TEST(ModalDriver, FailsAndClosesWhenTheExpectedWindowDoesNotCome)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver(200ms);
            driver.expect(u"Expected"_s, [](ModalWindow& w) { w.click(u"Ok"_s); });
            EXPECT_EQ(runDialog(u"Other"_s), QDialog::Rejected);
        },
        "no modal window 'Expected' appeared in time");
}

// A failed lookup inside a step closes the window by force, counted by forcedCloses.
TEST(ModalDriver, AMissingControlFailsTheStepAndClosesTheWindow)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.expect(u"Window"_s, [](ModalWindow& w) { w.click(u"NoSuchButton"_s); });
            EXPECT_EQ(runDialog(u"Window"_s), QDialog::Rejected);
            EXPECT_EQ(driver.forcedCloses(), 1);
        },
        "no control 'NoSuchButton' in window 'Window'");
}

// An expected step still pending when the driver is destroyed is reported as a failure.
TEST(ModalDriver, AStepThatNeverRanFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.expect(u"Never"_s, [](ModalWindow&) {});
        },
        "modal step for window 'Never' never ran");
}

TEST(ModalDriver, ClosesAWindowNobodyExpectsThatOpensInsideAStep)
{
    EXPECT_NONFATAL_FAILURE(
        {
            QDialog outer;
            outer.setObjectName(u"Outer"_s);
            auto* open = new QPushButton(u"Open"_s, &outer);
            open->setObjectName(u"Open"_s);
            int inner = -1;
            QObject::connect(open, &QPushButton::clicked, &outer, [&] {
                // The surprise dialog blocks inside the click until the driver closes it; only
                // then is the outer dialog accepted.
                inner = runDialog(u"Surprise"_s);
                outer.accept();
            });
            ModalDriver driver(200ms);
            // The click does not return while the surprise is open.
            driver.expect(u"Outer"_s, [](ModalWindow& w) { w.click(u"Open"_s); });
            EXPECT_EQ(outer.exec(), QDialog::Accepted);
            EXPECT_EQ(inner, QDialog::Rejected);
        },
        "unexpected modal window 'Surprise'");
}
