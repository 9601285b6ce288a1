// The information windows through their exports.
#include "ModalDriver.h"
#include "text/Win1250.h"
#include "zrforms.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

// Each case opens one label window, records its size as it appears, then closes it; a fresh
// ModalDriver per case keeps expectations from leaking into the next case.
TEST(HtmlLabelApi, SizeForEachSizeCode)
{
    struct Case
    {
        uint8_t code;
        int width;
        int height;
        QSize size;
    };
    // Codes 0 to 3 give fixed sizes and ignore width and height; code 99 takes the given 300 by
    // 150; an unknown code, like 99 with a tiny 10 by 10, falls back to 209 by 51.
    const Case cases[] = {{0, 0, 0, {500, 450}},
                          {1, 0, 0, {500, 200}},
                          {2, 0, 0, {1000, 200}},
                          {3, 0, 0, {1000, 450}},
                          {99, 300, 150, {300, 150}},
                          // An unknown code: only the buttons' room, never an invisible modal window.
                          {5, 300, 150, {209, 51}},
                          {99, 10, 10, {209, 51}}};
    for (const Case& c : cases) {
        ModalDriver driver;
        QSize size;
        driver.expect(u"TZR_DLL_InfoHTMLLabel"_s, [&](ModalWindow& w) {
            size = w.widget()->size();
            w.widget()->close();
        });
        QDLLHtmlLabel(0, c.code, "Rozmiar", "<b>tekst</b>", c.width, c.height);
        EXPECT_EQ(size, c.size) << int(c.code);
    }
}

TEST(HtmlLabelApi, OkGivesOneAndAnulujOrTheCloseBoxZero)
{
    struct Case
    {
        const char* action;
        int result;
    };
    // XiButton1 is OK and XiButton2 is Anuluj; closing through the window's close box must return
    // the same 0 as Anuluj.
    for (const Case& c : {Case{"ok", 1}, Case{"cancel", 0}, Case{"close", 0}}) {
        ModalDriver driver;
        driver.expect(u"TZR_DLL_InfoHTMLLabel"_s, [&](ModalWindow& w) {
            const QString action = QString::fromLatin1(c.action);
            if (action == u"ok"_s)
                w.click(u"XiButton1"_s);
            else if (action == u"cancel"_s)
                w.click(u"XiButton2"_s);
            else
                w.close();
        });
        EXPECT_EQ(QDLLHtmlLabel(1, 0, "Pytanie", "Czy na pewno?", 0, 0), c.result) << c.action;
    }
}

TEST(HtmlLabelApi, EmptyCaptionIsInfoAndAnulujHiddenWithoutTheFlag)
{
    ModalDriver driver;
    QString caption;
    // It starts true, so if the handler never runs, the EXPECT_FALSE below fails instead of
    // passing by default.
    bool cancelShown = true;
    driver.expect(u"TZR_DLL_InfoHTMLLabel"_s, [&](ModalWindow& w) {
        caption = w.widget()->windowTitle();
        cancelShown = w.control(u"XiButton2"_s)->isVisible();
        w.click(u"XiButton1"_s);
    });
    // An empty caption must turn into the title "Info"; with 0 as the first argument, the Anuluj
    // button stays hidden.
    EXPECT_EQ(QDLLHtmlLabel(0, 1, "", "IMGX3 uwaga", 0, 0), 1);
    EXPECT_EQ(caption, u"Info"_s);
    EXPECT_FALSE(cancelShown);
}

// Labels are read in screen order: the error text, the first place's label and its moment, then
// the second place's label and its moment.
TEST(TimeErrorApi, ShowsBothMomentsUnderTheirLabels)
{
    ModalDriver driver;
    QStringList texts;
    QString caption;
    driver.expect(u"TZR_DLL_InfoTmeError"_s, [&](ModalWindow& w) {
        caption = w.widget()->windowTitle();
        for (const QString& name : {u"Label1"_s, u"Label2"_s, u"Label4"_s, u"Label3"_s, u"Label5"_s})
            texts.append(w.text(name));
        w.click(u"XiButton1"_s);
    });
    // 45658.5 is 2025-01-01 12:00.
    const QByteArray title = tv::text::toWin1250Lossy(u"Różnica czasu"_s);
    QDLLTimeError(45658.5, 45658.75, title.constData(), "ALERROR !!!!!!", "Serwer", "Stanowisko");
    EXPECT_EQ(caption, u"Różnica czasu"_s);
    EXPECT_EQ(texts, (QStringList{u"ALERROR !!!!!!"_s, u"Serwer"_s, u"2025-01-01 12:00:00"_s, u"Stanowisko"_s,
                                  u"2025-01-01 18:00:00"_s}));
}

// The page window is not modal, so no driver is involved; it is found among the top-level widgets
// by its object name.
TEST(PageWindowApi, KeptAndReusedUntilClosed)
{
    const auto pageWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"TZR_DLL_Info_BHTML"_s)
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    // Closing before any page window exists must be a harmless no-op.
    QDLLHtmlFBClose(); // before any page window: nothing happens
    EXPECT_EQ(pageWindow(), nullptr);

    EXPECT_EQ(QDLLHtmlFB(0, 0, 0), 0);
    QWidget* first = pageWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());

    QDLLHtmlFBClose();
    EXPECT_FALSE(first->isVisible());
    // A second open after closing must show the same hidden widget again, not build a new one.
    EXPECT_EQ(QDLLHtmlFB(0, 0, 0), 0);
    EXPECT_EQ(pageWindow(), first);
    EXPECT_TRUE(first->isVisible());
    // The final close hides the window, so later tests in the process never find it visible.
    QDLLHtmlFBClose();
}
