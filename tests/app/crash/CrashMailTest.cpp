/*
 * Checks how CrashMail picks a crash report's recipient from the settings' mailing mode. It also
 * checks the mail-client arguments and mailto link it builds, with the report attached.
 */
#include "crash/CrashMail.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::app::CrashMail;
using tv::config::CrashSettings;

TEST(CrashMail, RecipientForEachMailingChoice)
{
    CrashSettings s;
    s.mail = u"ja@zaklad.pl"_s;
    const struct
    {
        int mode;
        QString recipient;
    } cases[] = {{0, {}}, {1, CrashMail::makerAddress()}, {2, u"ja@zaklad.pl"_s}, {5, {}}};
    for (const auto& c : cases) {
        s.mailMode = c.mode;
        EXPECT_EQ(CrashMail::recipient(s), c.recipient) << c.mode;
    }
}

TEST(CrashMail, TheReportIsAttachedAndTheAddressFilled)
{
    const QStringList args =
        CrashMail::composeArguments(u"ja@zaklad.pl"_s, u"/tmp/r/tervana-crash-1-2.txt"_s);
    EXPECT_EQ(args.last(), u"ja@zaklad.pl"_s);
    const auto attach = args.indexOf(u"--attach"_s);
    ASSERT_GE(attach, 0);
    EXPECT_EQ(args.at(attach + 1), u"/tmp/r/tervana-crash-1-2.txt"_s);
    EXPECT_TRUE(
        CrashMail::mailtoUrl(u"ja@zaklad.pl"_s, u"/tmp/r/x.txt"_s).startsWith(u"mailto:ja@zaklad.pl?"_s));
}
