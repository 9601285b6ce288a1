// A link in the HTML message opens through the desktop's opener.
#include "FakeDocumentOpener.h"
#include "info/TZR_DLL_InfoHTMLLabel.h"
#include "ui/HtmlLabel.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(HtmlLabelLink, ClickOnTheLinkOpensItsTarget)
{
    struct Case
    {
        QString href;
        QString opened;
    };
    const Case cases[] = {{u"www.zaklad.pl"_s, u"www.zaklad.pl"_s},
                          {u"http://zaklad.pl/a"_s, u"http://zaklad.pl/a"_s},
                          {u"zaklad.pl"_s, u"http://zaklad.pl"_s}};
    for (const Case& c : cases) {
        tv::test::FakeDocumentOpener opener;
        tv::zrforms::TZR_DLL_InfoHTMLLabel window;
        window.setup(false, 1, u"Info"_s, u"<a href=\""_s + c.href + u"\">strona</a> i tekst"_s, 0, 0);
        auto* label = window.findChild<tv::ui::HtmlLabel*>(u"JvHTLabel1"_s);
        ASSERT_NE(label, nullptr);
        // Lays the label out at its own width; the first run carries the link, and its rectangle's
        // centre is where the click lands.
        const auto runs = label->layoutRuns(label->width());
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_EQ(runs.first().link, c.href);
        QTest::mouseClick(label, Qt::LeftButton, {}, runs.first().rect.center());
        // A click beside the link opens nothing more.
        QTest::mouseClick(label, Qt::LeftButton, {}, runs.last().rect.center());
        // Exactly one open per case, because the second click lands on the plain-text run.
        EXPECT_EQ(opener.opened(), QStringList{c.opened}) << c.href.toStdString();
    }
}
