// Rich-text viewers, wait windows, the picture viewer and the about box
// through the C header.
#include "ApiFixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

using namespace tv::test;
using namespace tv::test::vdxapi;

namespace {

using ViewerApi = ViewApiTest;

// Visible top-level windows with this objectName.
QList<QWidget*> shownWindows(const QString& name)
{
    // Collects every visible top-level widget whose objectName matches, so a test can count the
    // open viewer or wait windows the C calls created without holding any pointer to them.
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            found.append(w);
    }
    return found;
}

void handleDeferredDeletes()
{
    // Windows closed through the API are expected to be destroyed later, so the deferred deletions
    // are delivered here first and any events they post are handled after, before a test counts
    // the windows again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The body uses RTF escapes under the code page 1250 header plus one bold group; the first test
// expects them to read back as the Polish words in its assertion, with only that one word bold.
const QByteArray kRtf = R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0 Arial;}})"
                        R"(\f0 Zasady {\b wa\'bfne} dla pracownik\'f3w\par Druga linia\par})";

TEST_F(ViewerApi, ModalViewerShowsTheRichTextFile)
{
    const QString path = m_home.writeFile(u"zasady.rtf"_s, kRtf);
    QString text;
    bool bold = false;
    QSize size;
    ModalDriver driver;
    // The step runs while dvrft's modal loop is open; it copies what it needs into locals, because
    // the assertions below run only after dvrft has returned.
    driver.expect(u"Tvrft"_s, [&](ModalWindow& w) {
        auto* box = w.find<QTextEdit>(u"RichEdit1"_s);
        text = box->toPlainText();
        QTextCursor cursor = box->document()->find(u"ważne"_s);
        bold = !cursor.isNull() && cursor.charFormat().fontWeight() == QFont::Bold;
        size = w.widget()->size();
        EXPECT_EQ(w.widget()->windowTitle(), u"Zasady pracy"_s);
        w.click(u"XiButton1"_s);
    });
    // Title and path go in through host() because the C interface takes Windows-1250 bytes; 500
    // and 320 become the window size checked below.
    dvrft(host(u"Zasady pracy"_s).constData(), host(path).constData(), 500, 320, 2);
    EXPECT_TRUE(text.startsWith(u"Zasady ważne dla pracowników\nDruga linia"_s)) << text.toStdString();
    EXPECT_TRUE(bold);
    EXPECT_EQ(size, QSize(500, 320));
}

TEST_F(ViewerApi, ModalViewerShowsPlainTextAndAMissingFileAsNothing)
{
    const QString path = m_home.writeFile(u"notatka.txt"_s, host(u"Zażółć gęślą jaźń"_s));
    QStringList texts;
    ModalDriver driver;
    driver.expect(u"Tvrft"_s, [&](ModalWindow& w) {
        texts << w.find<QTextEdit>(u"RichEdit1"_s)->toPlainText();
        w.close();
    });
    // The two steps are matched in order: the first window is closed from its frame, the second
    // with XiButton1, so both ways of ending the modal call are covered.
    driver.expect(u"Tvrft"_s, [&](ModalWindow& w) {
        texts << w.find<QTextEdit>(u"RichEdit1"_s)->toPlainText();
        w.click(u"XiButton1"_s);
    });
    dvrft("", host(path).constData(), 300, 200, 0);
    // This path is never written, so the viewer still opens and its text box stays empty, which
    // the null QString in the expected list compares equal to.
    dvrft("", host(m_home.filePath(u"brak.rtf"_s)).constData(), 300, 200, 0);
    EXPECT_EQ(texts, (QStringList{u"Zażółć gęślą jaźń"_s, QString()}));
}

// showdvrft opens one modeless viewer at a time: the first call returns a positive reference, and
// a second call while it is open returns -1 and opens no second window.
TEST_F(ViewerApi, ShowdvrftTwiceGivesAReferenceThenMinusOne)
{
    const QString path = m_home.writeFile(u"a.rtf"_s, kRtf);
    const int32_t first = showdvrft("Pomoc", host(path).constData(), 400, 300, 2);
    EXPECT_GT(first, 0);
    ASSERT_EQ(shownWindows(u"Tvrft"_s).size(), 1);
    EXPECT_FALSE(shownWindows(u"Tvrft"_s).constFirst()->isModal());
    EXPECT_EQ(showdvrft("Pomoc", host(path).constData(), 400, 300, 2), -1);
    EXPECT_EQ(shownWindows(u"Tvrft"_s).size(), 1);

    // Closewdvrft(0) closes the open modeless viewer; calling it again with nothing open is
    // expected to do nothing.
    Closewdvrft(0);
    handleDeferredDeletes();
    EXPECT_TRUE(shownWindows(u"Tvrft"_s).isEmpty());
    Closewdvrft(0); // nothing left to close

    // After the first viewer is gone a new one opens and gets a reference other than the first.
    const int32_t second = showdvrft("Pomoc", host(path).constData(), 400, 300, 2);
    EXPECT_GT(second, 0);
    EXPECT_NE(second, first);
    Closewdvrft(0);
    handleDeferredDeletes();
}

TEST_F(ViewerApi, ClosingTheModelessViewerLetsANewOneOpen)
{
    // Empty title and path still give a viewer; closing it from its own frame, not Closewdvrft,
    // must also free the slot for the next showdvrft.
    ASSERT_GT(showdvrft("", "", 300, 200, 2), 0);
    ASSERT_EQ(shownWindows(u"Tvrft"_s).size(), 1);
    shownWindows(u"Tvrft"_s).constFirst()->close(); // the user's close box
    handleDeferredDeletes();
    EXPECT_TRUE(shownWindows(u"Tvrft"_s).isEmpty());
    EXPECT_GT(showdvrft("", "", 300, 200, 2), 0);
    Closewdvrft(0);
    handleDeferredDeletes();
}

TEST_F(ViewerApi, AModalViewerClosingKeepsTheModelessOneKnown)
{
    ASSERT_GT(showdvrft("", "", 300, 200, 2), 0);
    ModalDriver driver;
    // The modal viewer has the same objectName as the modeless one; closing it must not make the
    // library forget the modeless viewer, checked by the -1 below.
    driver.expect(u"Tvrft"_s, [](ModalWindow& w) { w.close(); });
    dvrft("", "", 300, 200, 2);
    // Still the one modeless viewer: it comes to the front, no second one opens.
    EXPECT_EQ(showdvrft("", "", 300, 200, 2), -1);
    EXPECT_EQ(shownWindows(u"Tvrft"_s).size(), 1);
    Closewdvrft(0);
    handleDeferredDeletes();
    EXPECT_TRUE(shownWindows(u"Tvrft"_s).isEmpty());
}

TEST_F(ViewerApi, WaitWindowShowsItsTextUntilClosewait)
{
    // Each showwait returns a positive reference; only that exact reference closes the window, so
    // 0 and a negative value leave it showing.
    const int32_t reference = showwait(host(u"Kopiuję pliki"_s).constData(), 1, 2);
    EXPECT_GT(reference, 0);
    const QList<QWidget*> shown = shownWindows(u"Txwait"_s);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.constFirst()->findChild<QLabel*>(u"Label1"_s)->text(), u"Kopiuję pliki"_s);
    EXPECT_TRUE(shown.constFirst()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(shown.constFirst()->windowFlags() & Qt::FramelessWindowHint);

    Closewait(0); // does nothing
    Closewait(-5);
    handleDeferredDeletes();
    EXPECT_EQ(shownWindows(u"Txwait"_s).size(), 1);

    Closewait(reference);
    handleDeferredDeletes();
    EXPECT_TRUE(shownWindows(u"Txwait"_s).isEmpty());
    Closewait(reference); // already gone: nothing happens
}

TEST_F(ViewerApi, EachShowwaitCreatesItsOwnWindow)
{
    // Two calls with different arguments give two windows and two references; closing a leaves
    // exactly the window labelled B.
    const int32_t a = showwait("A", 0, 2);
    const int32_t b = showwait("B", 9, 7);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(shownWindows(u"Txwait"_s).size(), 2);
    Closewait(a);
    handleDeferredDeletes();
    const QList<QWidget*> left = shownWindows(u"Txwait"_s);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.constFirst()->findChild<QLabel*>(u"Label1"_s)->text(), u"B"_s);
    Closewait(b);
    handleDeferredDeletes();
    EXPECT_TRUE(shownWindows(u"Txwait"_s).isEmpty());
}

TEST_F(ViewerApi, PictureViewerShowsAGeneratedPngAndClosesOnAClick)
{
    // The picture is made and saved at run time, so its 300 by 200 size is known and is expected
    // unscaled in the label's pixmap.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x80, 0xC0));
    const QString path = m_home.filePath(u"obraz.png"_s);
    ASSERT_TRUE(image.save(path, "PNG"));

    QSize pictureSize;
    QString hint;
    QString title;
    bool maximised = false;
    ModalDriver driver;
    driver.expect(u"Tbmpv"_s, [&](ModalWindow& w) {
        auto* picture = w.find<QLabel>(u"Image1"_s);
        pictureSize = picture->pixmap().size();
        hint = picture->toolTip();
        title = w.widget()->windowTitle();
        maximised = w.widget()->windowState() & Qt::WindowMaximized;
        // A click inside the picture ends the modal viewer; driver.done() below confirms the step
        // ran and the window closed.
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    });
    Dbmpview(host(path).constData(), 0, 0);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(pictureSize, QSize(300, 200));
    EXPECT_EQ(hint, path);
    EXPECT_EQ(title, u"podgląd pliku graficznego"_s);
    EXPECT_TRUE(maximised);
}

TEST_F(ViewerApi, PictureViewerOpensEmptyForAMissingOrBrokenFile)
{
    // The file has an image suffix but text content, so it cannot be decoded; together with the
    // missing file both cases must open the viewer with a null pixmap.
    const QString broken = m_home.writeFile(u"zly.jpg"_s, "to nie jest obraz");
    int empty = 0;
    ModalDriver driver;
    for (int i = 0; i < 2; ++i) {
        driver.expect(u"Tbmpv"_s, [&](ModalWindow& w) {
            if (w.find<QLabel>(u"Image1"_s)->pixmap().isNull())
                ++empty;
            w.close();
        });
    }
    Dbmpview(host(m_home.filePath(u"brak.png"_s)).constData(), 0, 0);
    Dbmpview(host(broken).constData(), 0, 0);
    EXPECT_EQ(empty, 2);
}

TEST_F(ViewerApi, AboutBoxShowsNameVersionAndTheProgramFile)
{
    QString name;
    QString version;
    QString properties;
    ModalDriver driver;
    driver.expect(u"Tdabout"_s, [&](ModalWindow& w) {
        name = w.text(u"Label2"_s);
        version = w.text(u"Label1"_s);
        EXPECT_EQ(w.widget()->windowTitle(), u"o programie"_s);
        // This caption opens the file-properties box as a nested modal window; it is handled by
        // the second step before the click returns, after which XiButton1 closes the about box.
        clickCaption(w, u"plik, wersja"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(u"TFileProperties"_s, [&](ModalWindow& w) {
        properties = qobject_cast<QMessageBox*>(w.widget())->text();
        qobject_cast<QMessageBox*>(w.widget())->button(QMessageBox::Ok)->click();
    });
    Daboutp(host(u"Tervana – baza wiedzy"_s).constData(), "wersja 5.1 (2006)", 0, 2);
    EXPECT_TRUE(driver.done());
    // The name label shows the program name after a leading space; the version text is shown as
    // given.
    EXPECT_EQ(name, u" Tervana – baza wiedzy"_s);
    EXPECT_EQ(version, u"wersja 5.1 (2006)"_s);
    EXPECT_TRUE(properties.contains(u"Plik: "_s + QCoreApplication::applicationFilePath()))
        << properties.toStdString();
    // Requiring a size line that is not the no-data text shows the program file was actually
    // measured.
    EXPECT_TRUE(properties.contains(u"Rozmiar: "_s));
    EXPECT_FALSE(properties.contains(u"Rozmiar: brak danych"_s));
}

TEST_F(ViewerApi, AboutBoxCutsTheProgramNameTo255Characters)
{
    const QString longName(300, u'x');
    QString name;
    ModalDriver driver;
    driver.expect(u"Tdabout"_s, [&](ModalWindow& w) {
        name = w.text(u"Label2"_s);
        w.close();
    });
    // A 300-character name is cut to 255 characters after the leading space, and a null version
    // pointer is accepted.
    Daboutp(host(longName).constData(), nullptr, 0, 9);
    EXPECT_EQ(name, u" "_s + QString(255, u'x'));
}

} // namespace
