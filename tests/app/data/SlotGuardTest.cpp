/*
 * Checks guarded, which runs a piece of work, reports any exception in an error box and a warning
 * line, and returns whether the work succeeded. A parameterised test throws one kind of exception
 * per case from a button's clicked slot. It answers the modal box through ModalDriver and compares
 * the box text and the single guard warning that WarningLog collects. A last test shows that work
 * throwing nothing returns true, opens no window and logs no guard line.
 */
#include "data/SlotGuard.h"

#include "ModalDriver.h"
#include "db/FbError.h"
#include "util/AppError.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

using namespace Qt::StringLiterals;
using tv::app::guarded;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

// Collects the warnings written while it lives.
class WarningLog final
{
public:
    // Installs the collector, keeps the previous handler for the destructor to restore, and clears
    // lines left over from an earlier log.
    WarningLog() : m_previous(qInstallMessageHandler(&WarningLog::collect)) { lines().clear(); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    static QStringList& lines()
    {
        // Static storage, because a Qt message handler is a plain function pointer and cannot
        // reach an instance.
        static QStringList collected;
        return collected;
    }
    // The guard's own lines (the platform may warn about other things).
    static QStringList guardLines() { return lines().filter(u"Błąd obsługi zdarzenia:"_s); }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Only warnings are kept, so debug and info output never reaches guardLines.
        if (type == QtWarningMsg)
            lines().append(text);
    }

    QtMessageHandler m_previous;
};

struct GuardCase
{
    const char* what;
    std::function<void()> raise;
    QString shown;  // the error box's text
    QString logged; // what the log line must hold besides it
};

// Names the case in the test's name.
void PrintTo(const GuardCase& c, std::ostream* out)
{
    *out << c.what;
}

class GuardedSlot : public ::testing::TestWithParam<GuardCase>
{
};

TEST_P(GuardedSlot, ShowsTheErrorAndKeepsItFromTheEventLoop)
{
    const GuardCase& c = GetParam();
    QPushButton button(u"Zapisz"_s);
    int runs = 0;
    // Starts true so the test can tell that guarded returned false, not merely that the flag was
    // left untouched.
    bool succeeded = true;
    // The button is also the context object, so the connection ends when the button is destroyed.
    QObject::connect(&button, &QPushButton::clicked, &button, [&] {
        ++runs;
        succeeded = guarded(c.raise);
    });
    button.show();
    // Created after the button so it collects only what follows.
    WarningLog log;
    QString shown;
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [&](ModalWindow& box) {
        shown = box.text(u"Label1"_s);
        box.click(u"XiButton1"_s);
    });
    // The asserts below rely on the click having run the slot, including the modal error box the
    // driver answers.
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(runs, 1) << c.what;
    EXPECT_FALSE(succeeded) << c.what;
    EXPECT_EQ(shown, c.shown) << c.what;
    const QStringList logged = WarningLog::guardLines();
    // Exactly one guard line per failure: it must hold both the shown text and the case's extra
    // detail.
    ASSERT_EQ(logged.size(), 1) << c.what;
    EXPECT_TRUE(logged.first().contains(c.shown)) << c.what;
    EXPECT_TRUE(logged.first().contains(c.logged)) << logged.first().toStdString();
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The text shared by cases with no dedicated message: standard exceptions and throws of any other
// type.
const QString kGeneral = u"Wystąpił nieoczekiwany błąd programu. Operacja nie została wykonana."_s;

INSTANTIATE_TEST_SUITE_P(
    Errors, GuardedSlot,
    ::testing::Values(
        GuardCase{"database error",
                  [] { throw tv::db::FbError(u"violation of PRIMARY or UNIQUE KEY"_s, -803, {335544665}); },
                  u"Operacja na bazie danych nie powiodła się:\n\nviolation of PRIMARY or UNIQUE KEY"_s,
                  u"SQLCODE -803, gds 335544665"_s},
        GuardCase{"program error",
                  [] { throw tv::util::AppError::fileNotRead(u"a.jpg"_s, u"Permission denied"_s); },
                  u"Nie można odczytać pliku \"a.jpg\"."_s, u"Permission denied"_s},
        GuardCase{"standard exception", [] { throw std::runtime_error("vector too long"); }, kGeneral,
                  u"vector too long"_s},
        GuardCase{"anything else", [] { throw 7; }, kGeneral, u"wyjątek nieznanego typu"_s}));

TEST(GuardedSlotRun, WorkThatSucceedsShowsNothing)
{
    WarningLog log;
    ModalDriver driver; // fails the test on any modal window
    int runs = 0;
    // guarded returns true when the work runs to its end.
    EXPECT_TRUE(guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(WarningLog::guardLines().isEmpty());
}

} // namespace
