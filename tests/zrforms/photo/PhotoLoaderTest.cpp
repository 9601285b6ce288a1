/*
 * Tests the photo loader against a database from PhotoDbTest. A picture comes from a file, from
 * the clipboard or straight into the crop area; TCropImage crops it, PhotoSaver encodes it as
 * JPEG, and it is stored under an idp and id1 pair with a size limit in megabytes, where 0 means
 * 3. Modal message windows are answered by ModalDriver handlers named by window class, and the
 * file dialog is replaced by an installed fake. Helpers read back the decoded size of the stored
 * picture and the single fotografie row as text.
 */
#include "EmbeddedDb.h"
#include "InstalledFake.h"
#include "ModalDriver.h"
#include "PhotoDbTest.h"
#include "TestJpeg.h"
#include "photo/PhotoSaver.h"
#include "photo/PictureFilePicker.h"
#include "photo/TCropImage.h"
#include "photo/TQ_DLL_FOTO_LoadForm.h"
#include "zrforms.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::PhotoSaver;
using tv::zrforms::TCropImage;
using tv::zrforms::TQ_DLL_FOTO_LoadForm;

namespace {

// The fake records the filter it was asked for and returns a preset path. It is made in the test
// body, so it lives through the load.
class FakePictureFilePicker final : public tv::test::InstalledFake<tv::zrforms::PictureFilePicker>
{
public:
    QString pickPicture(QWidget* /*owner*/, const QString& filter) override
    {
        asked = filter;
        return answer;
    }
    QString answer;
    QString asked;
};

// Noise compresses badly: a JPEG of it is large.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed 5 gives the same noise, and so the same JPEG size, on every run. OR-ing in
    // 0xFF000000 makes every pixel opaque.
    QRandomGenerator generator(5);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, generator.generate() | 0xFF000000u);
    return image;
}

class PhotoLoaderTest : public tv::test::PhotoDbTest
{
protected:
    tv::db::DbHandle handle() { return m_photos->connection().handle(); }

    QString writeJpeg(QSize size)
    {
        // The path lies in the main test folder, and the file name holds a non-ASCII letter.
        const QString path = m_main->dir().filePath(u"zdjęcie.jpg"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tv::test::testJpeg(size));
        return path;
    }

    QSize storedSize(int idp, int id1) { return QImage::fromData(m_photos->stored(idp, id1), "JPG").size(); }

    // "idp:id1:orgfilename:rozmiar" of the only row.
    QString row()
    {
        tv::db::FbQuery& q = m_photos->query();
        // All four columns are joined into one string, so a single comparison checks the whole
        // row. coalesce makes a null orgfilename show as 'null', while an empty one shows as
        // nothing, as in "2:77::".
        q.beginFresh(u"select idp || ':' || id1 || ':' || coalesce(orgfilename, 'null') || ':' || rozmiar "
                     u"from fotografie"_s);
        q.exec();
        // With no row the result is an empty string. The commit ends the query's transaction
        // before the next use.
        const QString text = q.eof() ? QString() : q.field(0).toString();
        q.close();
        q.transaction().commit();
        return text;
    }
};

TEST(PhotoSaver, LimitZeroMeansThreeMegabytes)
{
    struct Case
    {
        qint64 bytes;
        int limit;
        bool fits;
    };
    // The limit in megabytes is compared strictly against bytes. At limit 0, which means 3 MB,
    // 2999999 bytes fit and 3000000 do not. At limit 1 the edge is 1000000, and zero bytes always
    // fit.
    const Case cases[] = {{2999999, 0, true},  {3000000, 0, false}, {999999, 1, true},
                          {1000000, 1, false}, {4999999, 5, true},  {0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PhotoSaver::fits(c.bytes, c.limit), c.fits) << c.bytes << " / " << c.limit;
    EXPECT_EQ(PhotoSaver::tooLargeMessage(0), u"Rozmiar zdjęcia przekracza 3Mb ! "_s);
}

TEST(TCropImage, NewPictureFitsAndCropsInsideTheLines)
{
    TCropImage crop;
    crop.resize(353, 345);
    EXPECT_TRUE(crop.cropped().isNull()) << "empty area";
    // A 400x300 picture in a 353x345 area is scaled by about 347/400 = 0.8675 to 347x260. The crop
    // lines start 2*kLineWidth pixels inside the shown picture.
    crop.setPicture(QImage(400, 300, QImage::Format_RGB32));
    EXPECT_EQ(crop.pictureRect().size(), QSize(347, 260));
    EXPECT_EQ(crop.insets().left, 2 * TCropImage::kLineWidth);
    // 6 shown pixels are 6.9 of the picture's, rounded to 7 on every side.
    EXPECT_EQ(crop.cropped().size(), QSize(386, 286));

    TCropImage small;
    small.resize(353, 345);
    small.setPicture(QImage(100, 80, QImage::Format_RGB32));
    EXPECT_EQ(small.pictureRect().size(), QSize(100, 80)) << "never enlarged";
    // The area may shrink to 50x50 whatever picture it holds.
    EXPECT_EQ(small.minimumSize(), QSize(50, 50));
}

TEST(TCropImage, DraggedLinesThatCrossChangePlaces)
{
    TCropImage crop;
    crop.resize(353, 345);
    crop.setPicture(QImage(347, 339, QImage::Format_RGB32));
    // The picture fills the area without scaling, so the drag positions map one to one onto
    // picture pixels.
    const QRect shown = crop.pictureRect();
    // Left line dragged to the right past the right line.
    const QPoint grab(shown.left() + 6, shown.center().y());
    QTest::mousePress(&crop, Qt::LeftButton, {}, grab);
    // The move event is built by hand so that it carries the left button still held between press
    // and release.
    QMouseEvent move(QEvent::MouseMove, QPointF(shown.right() - 2, shown.center().y()),
                     crop.mapToGlobal(QPointF()), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&crop, &move);
    QTest::mouseRelease(&crop, Qt::LeftButton, {}, QPoint(shown.right() - 2, shown.center().y()));
    const TCropImage::Insets insets = crop.insets();
    // Once dragged past each other the lines swap roles. The crop becomes a strip under 30 pixels
    // wide, and neither inset goes negative.
    EXPECT_LE(shown.left() + insets.left, shown.right() - insets.right) << "left stays left of right";
    EXPECT_GE(insets.left, 0);
    EXPECT_GE(insets.right, 0);
    EXPECT_LT(crop.cropped().width(), 30);
}

TEST_F(PhotoLoaderTest, PictureFromAFileStoredAsJpeg)
{
    FakePictureFilePicker picker;
    picker.answer = writeJpeg({400, 300});
    // The arguments are the handle, idp 2, id1 77 and a limit of 0, that is 3 MB.
    TQ_DLL_FOTO_LoadForm form(handle(), 2, 77, 0);
    form.loadFromFile();
    EXPECT_EQ(picker.asked, u"Bmp, JPG (*.jpg *.jpeg *.bmp)"_s);
    // The preview shows the cropped picture: 386x286 is the same crop as the 400x300 case above.
    EXPECT_EQ(form.preview()->pixmap().size(), QSize(386, 286));
    form.confirm();
    EXPECT_EQ(form.result(), TQ_DLL_FOTO_LoadForm::kResultOk);
    EXPECT_EQ(storedSize(2, 77), QSize(386, 286));
    // orgfilename is stored empty, and rozmiar equals the byte count of the stored JPEG.
    EXPECT_EQ(row(), u"2:77::"_s + QString::number(m_photos->stored(2, 77).size()));
}

TEST_F(PhotoLoaderTest, StoringAgainReplacesThePairsPicture)
{
    // A picture is already stored for the pair. The count staying at 1 after confirm shows that
    // the row is replaced, not duplicated.
    m_photos->store(1, 5, tv::test::testJpeg({20, 20}));
    TQ_DLL_FOTO_LoadForm form(handle(), 1, 5, 0);
    form.cropArea()->setPicture(QImage(300, 200, QImage::Format_RGB32));
    form.confirm();
    EXPECT_EQ(form.result(), TQ_DLL_FOTO_LoadForm::kResultOk);
    EXPECT_EQ(m_photos->count(), 1);
    EXPECT_NE(storedSize(1, 5), QSize(20, 20));
}

TEST_F(PhotoLoaderTest, PictureOverTheLimitIsRefused)
{
    TQ_DLL_FOTO_LoadForm form(handle(), 1, 6, 1);
    form.cropArea()->setPicture(noise(1600));
    // This guard stops the test from passing only because the encoded crop happened to be small.
    ASSERT_GE(PhotoSaver::encode(form.cropArea()->cropped()).size(), 1000000) << "the fixture must be large";
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Rozmiar zdjęcia przekracza 1Mb ! "_s);
        w.click(u"XiButton1"_s);
    });
    form.confirm();
    EXPECT_NE(form.result(), TQ_DLL_FOTO_LoadForm::kResultOk);
    EXPECT_EQ(m_photos->count(), 0);
}

TEST_F(PhotoLoaderTest, NothingHappensWithAnEmptyPreview)
{
    TQ_DLL_FOTO_LoadForm form(handle(), 1, 6, 0);
    ModalDriver driver; // no message either
    form.confirm();
    EXPECT_NE(form.result(), TQ_DLL_FOTO_LoadForm::kResultOk);
    EXPECT_EQ(m_photos->count(), 0);
}

TEST_F(PhotoLoaderTest, StoreThatFailsIsNotReportedAsStored)
{
    // No connection: the database refuses the statement.
    TQ_DLL_FOTO_LoadForm form(0, 1, 6, 0);
    form.cropArea()->setPicture(QImage(100, 100, QImage::Format_RGB32));
    ModalDriver driver;
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"Label1"_s).startsWith(u"Nie zapisano zdjęcia."_s))
            << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    form.confirm();
    EXPECT_NE(form.result(), TQ_DLL_FOTO_LoadForm::kResultOk);
}

TEST_F(PhotoLoaderTest, ExportStoresThePictureFromTheClipboard)
{
    // The export is called with idp 3, id1 9, limit 0 and the title "qqq". XiButton2 pastes the
    // clipboard into Image1, XiButton5 confirms, and the call returns 1.
    QApplication::clipboard()->setImage(QImage::fromData(tv::test::testJpeg({240, 180})));
    ModalDriver driver;
    driver.expect(u"TQ_DLL_FOTO_LoadForm"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"qqq"_s);
        EXPECT_EQ(w.widget()->size(), QSize(916, 474));
        w.click(u"XiButton2"_s);
        EXPECT_FALSE(w.find<QLabel>(u"Image1"_s)->pixmap().isNull());
        w.click(u"XiButton5"_s);
    });
    EXPECT_EQ(QDLLFOTO_LI(int32_t(handle()), 3, 9, 0, "qqq"), 1);
    EXPECT_FALSE(storedSize(3, 9).isEmpty());
}

TEST_F(PhotoLoaderTest, ExportWithAnEmptyClipboardStoresNothing)
{
    QApplication::clipboard()->clear();
    ModalDriver driver;
    driver.expect(u"TQ_DLL_FOTO_LoadForm"_s, [](ModalWindow& w) {
        w.click(u"XiButton2"_s);
        EXPECT_EQ(w.widget()->windowTitle(), u"no image"_s);
        w.click(u"XiButton6"_s);
    });
    // With nothing to paste the title becomes "no image". The form is closed with XiButton6 and
    // the call returns 0 without storing.
    EXPECT_EQ(QDLLFOTO_LI(int32_t(handle()), 3, 9, 0, "qqq"), 0);
    EXPECT_EQ(m_photos->count(), 0);
}

} // namespace
