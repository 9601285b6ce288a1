// The library's state between calls: text results and the host window.
#include "LibraryState.h"
#include "TextResults.h"

#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::vdx::LibraryState;
using tv::vdx::TextResults;

TEST(TextResults, EachExportKeepsItsOwnWindows1250Text)
{
    EXPECT_STREQ(TextResults::current("TestExportNeverStored"), "");
    const char* first = TextResults::store("TestExportA", u"Zażółć"_s);
    EXPECT_STREQ(first, "Za\xBF\xF3\xB3\xE6");
    const char* other = TextResults::store("TestExportB", u"inny"_s);
    // Another export's call leaves the first text where it was.
    EXPECT_STREQ(first, "Za\xBF\xF3\xB3\xE6");
    EXPECT_EQ(TextResults::current("TestExportA"), first);
    EXPECT_STREQ(other, "inny");
    EXPECT_STREQ(TextResults::store("TestExportA", QString()), "");
}

TEST(LibraryState, AdoptsOnlyAKnownHostWindow)
{
    QWidget host;
    QWidget* child = new QWidget(&host);
    host.show();
    auto& state = LibraryState::instance();
    state.setHostWindow(child->winId()); // a control hands over its top-level window
    EXPECT_EQ(state.hostWindow(), &host);
    state.setHostWindow(0);
    EXPECT_EQ(state.hostWindow(), &host);
    state.setHostWindow(WId(0x7FFFFFF0)); // no such window in this process
    EXPECT_EQ(state.hostWindow(), &host);
}

TEST(LibraryState, ForgetsAHostWindowThatWasDestroyed)
{
    auto& state = LibraryState::instance();
    {
        QWidget host;
        host.show();
        state.setHostWindow(host.winId());
        EXPECT_EQ(state.hostWindow(), &host);
    }
    EXPECT_EQ(state.hostWindow(), nullptr);
}
