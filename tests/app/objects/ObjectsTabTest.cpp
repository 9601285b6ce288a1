/*
 * Behaviour tests for the objects tab of the main window, on the ObjectsTest fixture. Each test
 * inserts p_objekt rows, opens the window with chosen permissions, and then checks the tab, its
 * widgets, the database and log1. Modal windows such as the editor, confirmations, viewers and the
 * time calculator are answered by a ModalDriver whose expect is registered before the call that
 * opens the window. Picture loading is driven by a timer, so tests advance it by calling Tick on
 * the tab's picture timer by hand instead of waiting.
 */
#include "ModalDriver.h"
#include "ObjectsFixture.h"
#include "TestJpeg.h"
#include "browser/Tibtimer.h"
#include "db/BrowseDataset.h"
#include "objects/TNObjekt.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTableView>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

class ObjectsTabTest : public tv::test::ObjectsTest
{
protected:
    // Advances the picture timer synchronously; no real time passes.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            tab().pictureTimer().Tick();
    }
    // The names in the tab's dataset, in its current order.
    QStringList listed() { return names(tab().objects()); }
};

// Permissions 3..6 are the categories T, P, U, I; category 500 is for all.
TEST_F(ObjectsTabTest, CategoriesFollowPermissions)
{
    // Aggregate order is id, name, k1, so the third value is the category.
    insertObject({1, u"tech"_s, 0});
    insertObject({2, u"prod"_s, 1});
    insertObject({3, u"utrz"_s, 2});
    insertObject({4, u"inne"_s, 3});
    insertObject({5, u"wszyscy"_s, 500});
    struct Case
    {
        std::initializer_list<int> permissions;
        QStringList expected;
    };
    // All rows share ksort 0, so the expected names are in case-insensitive name order, and
    // category 500 appears in every case.
    const Case cases[] = {
        {{3}, {u"tech"_s, u"wszyscy"_s}},
        {{6}, {u"inne"_s, u"wszyscy"_s}},
        {{}, {u"wszyscy"_s}},
        {{3, 4, 5, 6}, {u"inne"_s, u"prod"_s, u"tech"_s, u"utrz"_s, u"wszyscy"_s}},
    };
    for (const Case& c : cases) {
        open(c.permissions);
        EXPECT_EQ(listed(), c.expected);
        m_window.reset();
    }
}

TEST_F(ObjectsTabTest, SortWeightFirstThenNameIgnoringCase)
{
    // ksort decides first, descending (9, then 5, then 0). Within 5, Alfa precedes zeta ignoring
    // case; within 0, beta comes before ąbc in the database's ordering of upper(nazwa).
    insertObject({1, u"zeta"_s, 500, 5});
    insertObject({2, u"Alfa"_s, 500, 5});
    insertObject({3, u"beta"_s, 500, 0});
    insertObject({4, u"Omega"_s, 500, 9});
    insertObject({5, u"ąbc"_s, 500, 0});
    open({});
    EXPECT_EQ(listed(), QStringList({u"Omega"_s, u"Alfa"_s, u"zeta"_s, u"beta"_s, u"ąbc"_s}));
    // With no permissions, the where clause keeps only k1=500. The generated SQL is compared
    // literally, newlines included.
    EXPECT_EQ(tab().objects().sql(), u"Select * from p_objekt \nwhere ID_P =:idp and (k1=500 \n)\n"
                                     u"order by ksort desc,upper(nazwa)"_s);
}

TEST_F(ObjectsTabTest, ShowsDescriptionCaptionsAndFormattedParameters)
{
    // After the text come empty gids, noG 0 and the caption, then gn 2.5, occ 30, ow 120.456 and
    // cp 15.
    insertObject(
        {1, u"opis"_s, 500, 0, u"Krok 1 // uwaga"_s, {}, 0, u"widok z przodu"_s, 2.5, 30, 120.456, 15});
    open({});
    EXPECT_EQ(m_window->findChild<QPlainTextEdit*>(u"AdvMemo1"_s)->toPlainText(), u"Krok 1 // uwaga"_s);
    EXPECT_EQ(m_window->findChild<QLabel*>(u"LabelG1"_s)->text(), u"widok z przodu"_s);
    // occ is shown in seconds, ow rounded to two decimals per hour (120.456 to 120.46), and cp in
    // minutes.
    const QStringList values = {u"2.5"_s, u"30 sec."_s, u"120.46 /h"_s, u"15 min."_s};
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(m_window->findChild<QLabel*>(u"LabelParam"_s + QString::number(i + 1))->text(),
                  values.at(i));
    // no_g 0 keeps the bottom panel with the pictures visible.
    EXPECT_FALSE(tab().bottomPanel()->isHidden());
}

TEST_F(ObjectsTabTest, HiddenPicturesLoadNothing)
{
    // Photo id 10 in slot 1, which gid1 below refers to.
    m_photos->store(1, 10, tv::test::testJpeg({320, 240}));
    // no_g 1 hides the pictures.
    insertObject({1, u"ukryte"_s, 500, 0, u"x"_s, {10, 0, 0, 0}, 1});
    open({});
    QSignalSpy loaded(&tab(), &tv::app::ObjectsTab::picturesLoaded);
    tab().showObject();
    // Even after 20 ticks nothing loads and the first frame stays empty.
    tick(20);
    EXPECT_TRUE(tab().bottomPanel()->isHidden());
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(tab().picture(1)->pixmap().isNull());
}

TEST_F(ObjectsTabTest, PicturesLoadOnlyWhereTheCursorStops)
{
    for (int i = 1; i <= 3; ++i) {
        m_photos->store(1, 10 + i, tv::test::testJpeg({320, 240}));
        insertObject({i, u"obiekt %1"_s.arg(i), 500, 0, u"x"_s, {10 + i, 0, 0, 0}});
    }
    open({});
    QSignalSpy loaded(&tab(), &tv::app::ObjectsTab::picturesLoaded);
    tick(20); // the pictures of the first object, after the list was read
    // Only signals caused by the moves below are counted.
    loaded.clear();
    auto* grid = m_window->findChild<QTableView*>(u"XDBGrid2"_s);
    // The cursor moves to rows 1 and 2 with two ticks after each move, and the load is held back
    // while it keeps moving.
    for (int row = 1; row < 3; ++row) {
        grid->setCurrentIndex(grid->model()->index(row, 2));
        tick(2);
    }
    EXPECT_EQ(loaded.count(), 0) << "nothing while moving";
    // Delay + 1 ticks without a move allow one load, for object 3, where the cursor stopped.
    tick(tab().pictureTimer().Delay + 1);
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded.at(0).at(0).toInt(), 3);
    EXPECT_FALSE(tab().picture(1)->pixmap().isNull());
    // The 320x240 photo is scaled to 160x120, keeping its 4:3 ratio.
    EXPECT_EQ(tab().picture(1)->pixmap().size(), QSize(160, 120));
    // Object 3 has only gid1, so frame 2 stays empty.
    EXPECT_TRUE(tab().picture(2)->pixmap().isNull());
}

TEST_F(ObjectsTabTest, ClearedPictureStoresZeroAndKeepsCaption)
{
    m_photos->store(1, 10, tv::test::testJpeg({320, 240}));
    m_photos->store(2, 11, tv::test::testJpeg({320, 240}));
    insertObject({1, u"rysunek"_s, 500, 0, u"opis"_s, {10, 11, 0, 0}, 0, u"przód"_s});
    // Permission 2 is granted, as in every test here that edits, adds or removes.
    open({2});
    ModalDriver driver;
    driver.expect(u"TNObjekt"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u" Edytuj obiekt"_s);
        EXPECT_FALSE(w.find<QLabel>(u"Image1"_s)->pixmap().isNull()) << "loadg drew the stored picture";
        // XiButtonX1 clears the first picture in the editor.
        w.click(u"XiButtonX1"_s);
        EXPECT_TRUE(w.find<QLabel>(u"Image1"_s)->pixmap().isNull());
        w.click(u"XiButtonOK"_s);
    });
    m_window->findChild<QWidget*>(u"XiButton23"_s)->setFocus();
    EXPECT_TRUE(tab().edit());
    // gid1 becomes 0, while gid2 and the caption in gname1 stay.
    EXPECT_EQ(column(u"select gid1 || ':' || gid2 || ':' || gname1 from p_objekt"_s),
              QStringList({u"0:11:przód"_s}));
    EXPECT_EQ(m_photos->count(), 2) << "the photo itself stays";
    EXPECT_EQ(logLines(), QStringList({u"2|Edycja opisu rysunek"_s}));
}

// "Dodaj / zmień" draws a new photo id and stores the picture through the
// forms library's loader; a cancelled load leaves the frame as it was.
TEST_F(ObjectsTabTest, PictureFromTheLoaderShowsInTheFrame)
{
    // With the generator at 500, the next photo id drawn is 501.
    m_db->exec(u"set generator grafikaid_generator to 500"_s);
    open({2});
    tv::app::TNObjekt editor(*m_services, tab().icons());
    // The editor is built and loaded directly, without going through the tab.
    editor.load(tv::app::ObjectRecord::fresh(1, 1));
    // The loader's clipboard button reads this 400x300 image.
    QApplication::clipboard()->setImage(QImage::fromData(tv::test::testJpeg({400, 300})));
    ModalDriver driver;
    driver.expect(u"TQ_DLL_FOTO_LoadForm"_s, [](ModalWindow& w) {
        w.click(u"XiButton2"_s); // from the clipboard
        w.click(u"XiButton5"_s);
    });
    // Slot 3: the photo is stored under slot 3 with id 501, and Image3 shows it at the editor's
    // frame size.
    editor.changePicture(3);
    EXPECT_EQ(editor.photoId(3), 501);
    auto* frame = editor.findChild<QLabel*>(u"Image3"_s);
    EXPECT_EQ(frame->pixmap().size(), QSize(tv::app::TNObjekt::kFrameWidth, tv::app::TNObjekt::kFrameHeight));
    EXPECT_FALSE(m_photos->stored(3, 501).isEmpty());

    // XiButton6 cancels the load.
    driver.expect(u"TQ_DLL_FOTO_LoadForm"_s, [](ModalWindow& w) { w.click(u"XiButton6"_s); });
    editor.changePicture(3);
    EXPECT_EQ(editor.photoId(3), 501) << "cancelled: the frame keeps its picture";
    EXPECT_FALSE(frame->pixmap().isNull());
    // photoIds is zero-based, so index 2 is slot 3.
    EXPECT_EQ(editor.record().photoIds.at(2), 501);
}

TEST_F(ObjectsTabTest, AddedObjectGetsDefaultsAndLogEntry)
{
    // With the generator at 40, the new object gets id 41.
    m_db->exec(u"set generator gen_p_objekt_id to 40"_s);
    open({2});
    ModalDriver driver;
    driver.expect(u"TNObjekt"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u" Dodaj obiekt"_s);
        // A new object defaults to category k1 1, shown with this label, and to a memo of one
        // space.
        EXPECT_EQ(w.text(u"ComboBox1"_s), u"<B>P</B>RODUKCJA"_s);
        EXPECT_EQ(w.find<QPlainTextEdit>(u"AdvMemo1"_s)->toPlainText(), u" "_s);
        w.type(u"Edit1"_s, u"Instrukcja"_s);
        w.click(u"XiButtonOK"_s);
    });
    EXPECT_TRUE(tab().add());
    // The stored defaults are id_p 1, k1 1, typ 0, no_pw 1, no_g 0, stxt a single space and opis
    // null.
    EXPECT_EQ(
        column(u"select id || ':' || id_p || ':' || nazwa || ':' || k1 || ':' || typ || ':' || no_pw || "
               u"':' || no_g || ':[' || stxt || ']:' || coalesce(opis, 'null') from p_objekt"_s),
        QStringList({u"41:1:Instrukcja:1:0:1:0:[ ]:null"_s}));
    // After the add, the dataset cursor sits on the new row.
    EXPECT_EQ(tab().objects().asInt(u"ID"_s), 41);
    EXPECT_EQ(logLines(), QStringList({u"2|Dodanie opisu Instrukcja"_s}));
}

TEST_F(ObjectsTabTest, RefusedSaveKeepsEditorOpenAndLogsNothing)
{
    open({2});
    // A 201-character name, which the save refuses.
    const QString tooLong(201, u'x');
    ModalDriver driver;
    driver.expect(u"TNObjekt"_s, [&](ModalWindow& w) {
        w.find<QLineEdit>(u"Edit1"_s)->setText(tooLong);
        w.find<QPlainTextEdit>(u"AdvMemo1"_s)->setPlainText(u"treść"_s);
        w.click(u"XiButtonOK"_s);
        EXPECT_TRUE(w.widget()->isVisible()) << "still open after the refusal";
        EXPECT_EQ(w.find<QLineEdit>(u"Edit1"_s)->text(), tooLong);
        EXPECT_EQ(w.find<QPlainTextEdit>(u"AdvMemo1"_s)->toPlainText(), u"treść"_s);
        w.click(u"XiButtonCancel"_s);
    });
    // The Tok1 message opens inside the click on OK, so its handler runs before the checks that
    // follow that click.
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        EXPECT_FALSE(w.text(u"Label1"_s).isEmpty());
        w.click(u"XiButton1"_s);
    });
    EXPECT_FALSE(tab().add());
    // The driver had to close no window, so each one closed through its own button.
    EXPECT_EQ(driver.forcedCloses(), 0);
    EXPECT_EQ(column(u"select count(*) from p_objekt"_s), QStringList({u"0"_s}));
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(ObjectsTabTest, EmptyNameIsRefusedWithTheMessage)
{
    open({2});
    ModalDriver driver;
    driver.expect(u"TNObjekt"_s, [](ModalWindow& w) {
        w.click(u"XiButtonOK"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        w.click(u"XiButtonCancel"_s);
    });
    driver.expect(u"Tok1"_s, [](ModalWindow& w) {
        // Compared exactly, trailing spaces included.
        EXPECT_EQ(w.text(u"Label1"_s), u"Nazwa jest wymagana     "_s);
        w.click(u"XiButton1"_s);
    });
    EXPECT_FALSE(tab().add());
    EXPECT_EQ(column(u"select count(*) from p_objekt"_s), QStringList({u"0"_s}));
}

TEST_F(ObjectsTabTest, DeletedObjectIsLogged)
{
    insertObject({1, u"stary"_s, 500});
    open({2});
    ModalDriver driver;
    // XiButton1 accepts the confirmation, and the row is deleted.
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& w) { w.click(u"XiButton1"_s); });
    EXPECT_TRUE(tab().remove());
    EXPECT_EQ(column(u"select count(*) from p_objekt"_s), QStringList({u"0"_s}));
    EXPECT_EQ(logLines(), QStringList({u"2|Usówanie opisu stary"_s}));
}

TEST_F(ObjectsTabTest, DoubleClickOnEmptyPictureOrDescriptionDoesNothing)
{
    // An empty text and no photo ids.
    insertObject({1, u"pusty"_s, 500, 0, QString()});
    open({});
    ModalDriver driver; // any window that opens fails the test
    tab().showPicture(1);
    tab().showDescription();
    // No handler ran and no window had to be forced closed, so neither call opened a window.
    EXPECT_EQ(driver.stepsRun(), 0);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(ObjectsTabTest, DescriptionOpensInTheMemoViewer)
{
    insertObject({1, u"Długi opis"_s, 500, 0, u"linia 1\nlinia 2"_s});
    open({});
    ModalDriver driver;
    driver.expect(u"TMemoView"_s, [](ModalWindow& w) {
        // The title is the object's name.
        EXPECT_EQ(w.widget()->windowTitle(), u"Długi opis"_s);
        auto* memo = w.find<QPlainTextEdit>(u"AdvMemo1"_s);
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), u"linia 1\nlinia 2"_s);
        // The memo font starts at 10 points and then follows the slider.
        EXPECT_EQ(memo->font().pointSize(), 10);
        auto* slider = w.find<QSlider>(u"TrackBar1"_s);
        slider->setValue(14);
        EXPECT_EQ(memo->font().pointSize(), 14);
        // 2 is below the slider's range; QSlider clamps it to the minimum, which is 8.
        slider->setValue(2);
        EXPECT_EQ(slider->value(), 8);
        EXPECT_TRUE(w.widget()->windowState() & Qt::WindowMaximized);
        w.click(u"XiButton1"_s);
    });
    tab().showDescription();
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(ObjectsTabTest, PictureOpensInTheViewer)
{
    // Photo 12 in slot 2, matching gid2.
    m_photos->store(2, 12, tv::test::testJpeg({640, 480}));
    insertObject({1, u"zdjęcie"_s, 500, 0, u"x"_s, {0, 12, 0, 0}});
    open({});
    ModalDriver driver;
    driver.expect(u"TZR_FOTO_IMG_Viev"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"grafika"_s);
        EXPECT_EQ(w.find<QLabel>(u"Image1"_s)->pixmap().size(), QSize(640, 480)) << "full size";
        w.close();
    });
    tab().showPicture(2);
    // The viewer opened exactly once.
    EXPECT_EQ(driver.stepsRun(), 1);
}

TEST_F(ObjectsTabTest, TimeCalculatorFromTheParameterPanel)
{
    // gn 2, occ 30, ow 0 and cp 15. 00:40:00 is 2400 s: for example 100 / 2 cycles of 30 s (1500
    // s) plus cp 15 min (900 s), as in the first TimeCalculation case.
    insertObject({1, u"cykl"_s, 500, 0, u"x"_s, {}, 0, QString(), 2, 30, 0, 15});
    open({});
    ModalDriver driver;
    driver.expect(u"TKCW"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Kalkulator czasu wykonania"_s);
        EXPECT_EQ(w.text(u"LabelValue2"_s), u"30 sec."_s);
        EXPECT_EQ(w.text(u"PanelResult"_s), u"00:40:00"_s);
        w.click(u"RadioButton2"_s); // no throughput: the preparation alone
        // With ow 0 the throughput basis adds no time, leaving cp's 900 s.
        EXPECT_EQ(w.text(u"PanelResult"_s), u"00:15:00"_s);
        w.click(u"XiButtonClose"_s);
    });
    m_window->findChild<QWidget*>(u"XiButton25"_s)->setFocus();
    tab().calculateTime();
    EXPECT_EQ(driver.forcedCloses(), 0);
}

} // namespace
