/*
 * Tests TZR_FOTO, which draws a picture stored in the photo database into a QLabel and shows it in
 * a viewer window. PhotoDbTest provides the connection, the query and the store helper; SetUp
 * points the config at them before the fixture's TZR_FOTO is used. Pictures are drawn on a fixed
 * 160 × 120 label, so pixel colours at known points show whether the picture was centred, scaled
 * or left out.
 */
#include "photo/TZR_FOTO.h"

#include "CorruptPictures.h"
#include "ModalDriver.h"
#include "PhotoDbTest.h"
#include "TestJpeg.h"
#include "config/TZRConfig.h"
#include "photo/PhotoDecoder.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using tv::records::PhotoDecoder;
using tv::records::TZR_FOTO;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

class TZR_FOTOTest : public tv::test::PhotoDbTest
{
protected:
    void SetUp() override
    {
        PhotoDbTest::SetUp();
        // When the database fixture skipped or failed, the config is left unset and the test body
        // is not reached.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_config.PhotoDb = &m_photos->connection();
        m_config.PhotoQuery = &m_photos->query();
        m_image.setFixedSize(160, 120);
    }
    // Reads a pixel of the label's current pixmap.
    QColor at(int x, int y) const { return m_image.pixmap().toImage().pixelColor(x, y); }

    tv::config::TZRConfig m_config;
    TZR_FOTO m_store{m_config};
    QLabel m_image;
};

TEST_F(TZR_FOTOTest, SmallPictureDrawnAtItsOwnSizeCentredOnDarkRed)
{
    const QByteArray jpeg = tv::test::testJpeg({40, 30});
    // store takes the slot first and then the id, while PhotoToImage takes the id first and then
    // the slot.
    m_photos->store(2, 7, jpeg);
    // PhotoToImage returns the number of stored bytes it read.
    EXPECT_EQ(m_store.PhotoToImage(&m_image, true, 7, 2), jpeg.size());
    ASSERT_EQ(m_image.pixmap().size(), QSize(160, 120));
    EXPECT_EQ(at(0, 0), PhotoDecoder::background());
    EXPECT_EQ(at(59, 59), PhotoDecoder::background()) << "left of the picture";
    // The picture is centred: (160 − 40) / 2 = 60 and (120 − 30) / 2 = 45, so (98, 46) lies just
    // inside its top right.
    const QColor inside = at(98, 46); // top right of the 40 x 30 picture at (60, 45)
    EXPECT_GT(inside.green(), 90);
    EXPECT_LT(inside.red(), 60);
}

TEST_F(TZR_FOTOTest, LargePictureFillsTheFrameOrAssignedUnchanged)
{
    const QByteArray jpeg = tv::test::testJpeg({1280, 960});
    m_photos->store(1, 3, jpeg);
    EXPECT_EQ(m_store.PhotoToImage(&m_image, true, 3, 1), jpeg.size());
    EXPECT_NE(at(159, 0), PhotoDecoder::background());
    // Without fitting, the pixmap is assigned at the picture's own 1280 × 960.
    EXPECT_EQ(m_store.PhotoToImage(&m_image, false, 3, 1), jpeg.size());
    EXPECT_EQ(m_image.pixmap().size(), QSize(1280, 960));
}

TEST_F(TZR_FOTOTest, NoRowOrEmptyContentClearsTheImage)
{
    m_photos->store(1, 4, QByteArray());
    for (const auto& [slot, id] : {std::pair{1, 4}, std::pair{1, 99}, std::pair{2, 4}}) {
        // A pixmap is set before each call so that clearing it can be observed. Empty content, an
        // unknown id and a different slot all return 0.
        m_image.setPixmap(QPixmap(10, 10));
        EXPECT_EQ(m_store.PhotoToImage(&m_image, true, id, slot), 0);
        EXPECT_TRUE(m_image.pixmap().isNull());
    }
}

TEST_F(TZR_FOTOTest, CorruptPictureGivesAnEmptyFrameAndAnEmptyViewer)
{
    const auto cases = tv::test::corruptPictures(tv::test::testJpeg({64, 48}));
    for (int i = 0; i < cases.size(); ++i)
        m_photos->store(1, 100 + i, cases.at(i).bytes);
    for (int i = 0; i < cases.size(); ++i) {
        const auto& c = cases.at(i);
        // Corrupt bytes are still counted as read, but the frame shows only the background.
        EXPECT_EQ(m_store.PhotoToImage(&m_image, true, 100 + i, 1), c.bytes.size()) << c.name.toStdString();
        EXPECT_EQ(at(0, 0), PhotoDecoder::background()) << c.name.toStdString();
        ModalDriver driver;
        driver.expect(u"TZR_FOTO_IMG_Viev"_s, [&c](ModalWindow& w) {
            EXPECT_EQ(w.widget()->windowTitle(), u"grafika"_s);
            // A cut-off JPEG may decode its first rows, so only the other cases must leave the
            // viewer's label empty.
            if (c.name != u"cut in half"_s) {
                EXPECT_TRUE(w.find<QLabel>(u"Image1"_s)->pixmap().isNull()) << c.name.toStdString();
            }
            // A click on the picture closes the viewer.
            QTest::mouseClick(w.find<QLabel>(u"Image1"_s), Qt::LeftButton);
        });
        m_store.ShowPhoto(1, 100 + i, u"grafika"_s);
        EXPECT_EQ(driver.stepsRun(), 1) << c.name.toStdString();
        EXPECT_EQ(driver.forcedCloses(), 0) << c.name.toStdString();
    }
}

TEST_F(TZR_FOTOTest, ViewerShowsNothingWithoutARow)
{
    // Any window opening would be unexpected here; the two counts confirm that none opened.
    ModalDriver driver; // a window here fails the test
    m_store.ShowPhoto(1, 12345, u"grafika"_s);
    EXPECT_EQ(driver.stepsRun(), 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(TZR_FOTOTest, LoadWithoutALoaderStoresNothing)
{
    // The config has no loader set, so nothing is added to the photo table.
    EXPECT_FALSE(m_store.LoadPhoto(1, 5));
    EXPECT_EQ(m_photos->count(), 0);
}

} // namespace
