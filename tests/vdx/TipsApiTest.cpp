// Dxtips through the C header: the tips file, the counter, the buttons and the
// show-at-start setting beside the tips file.
#include "ApiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

// A tips file of `count` tips, the first `filled` of them "Porada n" with a second line.
QByteArray tipsData(int count, int filled)
{
    QByteArray data;
    // Each tip is framed by bytes 0x01 and 0x00; filled tips get two lines, each written as 0x06,
    // a one-byte length and the bytes from host().
    for (int n = 1; n <= count; ++n) {
        data += char(0x01);
        if (n <= filled) {
            const QByteArray first = "Porada " + QByteArray::number(n);
            for (const QByteArray& line : {first, host(u"Druga linia porady"_s)}) {
                data += char(0x06);
                data += char(line.size());
                data += line;
            }
        }
        data += char(0x00);
    }
    return data;
}

class TipsApi : public ViewApiTest
{
protected:
    QString writeTips(int count = 400, int filled = 5)
    {
        // Writes into the test's home folder and returns the path; the defaults give 400 tips,
        // five of them with text.
        return m_home.writeFile(u"porady.tip"_s, tipsData(count, filled));
    }
    QString settings() const
    {
        QFile f(m_home.filePath(u"porady.ini"_s));
        // A missing settings file reads as an empty string, which the missing-file test relies on.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static int shownTips()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == u"Tdtips"_s && w->isVisible();
        return n;
    }
};

TEST_F(TipsApi, ShowsATipWithItsCounterAndSteps)
{
    const QString path = writeTips();
    QString caption;
    QStringList counters;
    QStringList texts;
    bool checked = false;
    ModalDriver driver;
    driver.expect(u"Tdtips"_s, [&](ModalWindow& w) {
        caption = w.text(u"Label1"_s);
        checked = w.find<QCheckBox>(u"CheckBox1"_s)->isChecked();
        counters << w.text(u"Label3"_s);
        texts << w.text(u"Label2"_s);
        clickCaption(w, u"Następny"_s);
        counters << w.text(u"Label3"_s);
        texts << w.text(u"Label2"_s);
        clickCaption(w, u"Poprzedni"_s);
        counters << w.text(u"Label3"_s);
        w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(false);
        clickCaption(w, u"Zamknij"_s);
    });
    // Third argument 1 asks for the at-start show; with no settings file yet, the window still
    // appears.
    Dxtips(host(path).constData(), host(u"Czy wiesz, że…"_s).constData(), 1, 2);
    ASSERT_EQ(counters.size(), 3);
    EXPECT_EQ(caption, u"Czy wiesz, że…"_s);
    EXPECT_TRUE(checked); // no settings file yet: show at start
    const int n = counters[0].section(u' ', 0, 0).toInt();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 4); // the random start is below the count
    // The total counts only the five tips with text, not all 400.
    EXPECT_EQ(counters[0], QString::number(n) + u" z 5"_s);
    EXPECT_EQ(counters[1], QString::number(n + 1) + u" z 5"_s);
    // Next and then Previous returns to the starting tip.
    EXPECT_EQ(counters[2], counters[0]);
    EXPECT_EQ(texts[0], u"Porada "_s + QString::number(n) + u"\nDruga linia porady"_s);
    EXPECT_EQ(texts[1], u"Porada "_s + QString::number(n + 1) + u"\nDruga linia porady"_s);
    // Unchecking the box before closing writes b=0 to the settings file beside the tips.
    EXPECT_TRUE(settings().contains(u"b=0"_s)) << settings().toStdString();
}

TEST_F(TipsApi, AtStartWithTheSettingOffShowsNothingButOnDemandShowsTheWindow)
{
    const QString path = writeTips();
    m_home.writeFile(u"porady.ini"_s, "[a]\nb=0\n");
    // At start with b=0 already saved, no window opens, so no handler is queued.
    Dxtips(host(path).constData(), "", 1, 2);
    EXPECT_EQ(shownTips(), 0);

    bool checked = true;
    ModalDriver driver;
    driver.expect(u"Tdtips"_s, [&](ModalWindow& w) {
        checked = w.find<QCheckBox>(u"CheckBox1"_s)->isChecked();
        w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(true);
        w.close();
    });
    // On demand (0) the window shows despite the saved setting; its box starts unchecked and
    // checking it saves b=1.
    Dxtips(host(path).constData(), "", 0, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(checked);
    EXPECT_TRUE(settings().contains(u"b=1"_s)) << settings().toStdString();
}

TEST_F(TipsApi, MissingTipsFileShowsNothing)
{
    // Both a missing path and a null path return without a window or a settings file.
    Dxtips(host(m_home.filePath(u"brak.tip"_s)).constData(), "", 0, 2);
    Dxtips(nullptr, "", 0, 2);
    EXPECT_EQ(shownTips(), 0);
    EXPECT_TRUE(settings().isEmpty());
}

TEST_F(TipsApi, ShortTipsFileIsReportedByTheErrorBox)
{
    // With only ten tips the library reports through its error box instead of opening the tips
    // window.
    const QString path = writeTips(10, 5);
    QString error;
    ModalDriver driver;
    driver.expect(u"VdxErrorBox"_s, [&](ModalWindow& w) {
        error = qobject_cast<QMessageBox*>(w.widget())->text();
        qobject_cast<QMessageBox*>(w.widget())->button(QMessageBox::Ok)->click();
    });
    Dxtips(host(path).constData(), "", 0, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(error.startsWith(u"Error in Vdialog1DLL: "_s)) << error.toStdString();
}

TEST_F(TipsApi, ASingleTipIsShownAsTheOnlyOne)
{
    const QString path = writeTips(400, 1);
    QString counter;
    ModalDriver driver;
    driver.expect(u"Tdtips"_s, [&](ModalWindow& w) {
        // With one filled tip, Next stays on it.
        clickCaption(w, u"Następny"_s);
        counter = w.text(u"Label3"_s);
        clickCaption(w, u"Zamknij"_s);
    });
    Dxtips(host(path).constData(), "", 0, 2);
    EXPECT_EQ(counter, u"1 z 1"_s);
}

} // namespace
