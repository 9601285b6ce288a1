// The log viewer on a real offscreen window over a real main database: the
// statement and rows of each period button and kind, the rows' colours,
// deleting the rows shown, printing, and the export with its call record.
#include "FakeClock.h"
#include "MainSchemaDb.h"
#include "ModalDriver.h"
#include "Moment.h"
#include "TempDir.h"
#include "db/BrowseDataset.h"
#include "logview/LogList.h"
#include "logview/LogReport.h"
#include "logview/LogRowsModel.h"
#include "logview/TZR_DLL_Log1View.h"
#include "look/WinColour.h"
#include "timepanel/TTimePanelM.h"
#include "zrforms.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::test::at;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::LogStatement;
using tv::zrforms::TZR_DLL_Log1View;

namespace {

// The exact statement text the list is expected to run. The kind variant adds the TE filter before
// the time bounds.
const QString kAllSql =
    u"Select * from log1 where ID>0 and czas>= :day  and czas <= :day2 order by czas desc"_s;
const QString kKindSql =
    u"Select * from log1 where ID>0 and TE=:te and czas>= :day  and czas <= :day2 order by czas desc"_s;

// Five kinds with background colours, but a text colour only for kind 5. The other kinds keep text
// colour 0, which is the black foreground the colour test expects.
tv::log::LogViewerRecord programKinds()
{
    tv::log::LogViewerRecord kinds;
    kinds.title = u"Log czynności"_s;
    kinds.kindCount = 5;
    const QString names[] = {u"Logowanie do systemu"_s, u"Edycja tabel produktu"_s,
                             u"Edycja plików i linków"_s, u"Operacje na plikach"_s,
                             u"Kasowanie komentarzy"_s};
    const quint32 colours[] = {0xD2FFD2, 0xBFDFFF, 0xC6FFFF, 0xC4C4FF, 0x6969FF};
    for (std::size_t k = 0; k < 5; ++k) {
        kinds.kindNames[k] = names[k];
        kinds.kindColours[k] = colours[k];
    }
    kinds.kindTextColours[4] = 0xFFFFFF;
    return kinds;
}

class LogViewerTest : public tv::test::MainSchemaTest
{
protected:
    // Seven rows placed around the edges of March 2026. Id 1 is on the first instant and id 2 half
    // a second before the end. Id 3 is one second before March and id 4 the first instant of
    // April. Id 5 has kind 7, past the five kinds. Id 6 is in 2025 and id 7 on the last second of
    // 2026.
    void SetUp() override
    {
        MainSchemaTest::SetUp();
        // Inserts nothing when the base fixture skipped or failed.
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct
        {
            int id;
            const char* czas;
            int te;
            const char16_t* usr;
            const char16_t* ev;
        } rows[] = {
            {1, "2026-03-01 00:00:00", 1, u"Anna Nowak", u"Logowanie"},
            {2, "2026-03-31 23:59:59.5000", 2, u"Jan Kowalski", u"Edycja produktu Śruba"},
            {3, "2026-02-28 23:59:59", 2, u"Jan Kowalski", u"Dodanie produktu Wałek"},
            {4, "2026-04-01 00:00:00", 3, u"Anna Nowak", u"Dodawanie pliku "},
            {5, "2026-03-10 12:00:00", 7, u"Obcy program", u"Zdarzenie spoza listy"},
            {6, "2025-12-31 23:00:00", 5, u"Anna Nowak", u"Kasowanie komentarza  uwaga"},
            {7, "2026-12-31 23:59:59", 4, u"Jan Kowalski", u"Kopiowanie pliku rysunek.pdf"},
        };
        for (const auto& r : rows)
            m_db->exec(
                u"insert into LOG1 (ID, CZAS, TE, USR, EV) values (%1, '%2', %3, '%4', '%5')"_s.arg(r.id)
                    .arg(QString::fromLatin1(r.czas))
                    .arg(r.te)
                    .arg(QString::fromUtf16(r.usr), QString::fromUtf16(r.ev)));
    }

    // The window is shown so that visibility checks and mouse clicks work. allowDelete decides
    // whether the delete button is offered.
    std::unique_ptr<TZR_DLL_Log1View> open(bool allowDelete = true)
    {
        auto window =
            std::make_unique<TZR_DLL_Log1View>(m_db->connection().handle(), programKinds(), allowDelete);
        window->show();
        return window;
    }

    // Both fetches are needed so that rowCount covers every row, not just the first batch. Column
    // 3 holds the event text.
    static QStringList shown(TZR_DLL_Log1View& w, int column = 3)
    {
        QStringList values;
        auto* grid = w.findChild<QTableView*>(u"XDBGrid1"_s);
        grid->model()->fetchMore({});
        w.list().dataset().fetchAll();
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            values.append(grid->model()->index(row, column).data().toString());
        return values;
    }

    static void clickPanel(TZR_DLL_Log1View& w, int button)
    {
        // From the cases below, the panel buttons are 1 free range (Tfdt2), 2 current month, 3
        // chosen month (Tfgetmc) and 4 current year.
        QTest::mouseClick(w.periodPanel().findChild<QPushButton*>(u"XiButton%1"_s.arg(button)),
                          Qt::LeftButton);
    }

    static void setKind(TZR_DLL_Log1View& w, int kind)
    {
        // Index 0 is "wszystko" for every kind, and index k filters on kind k.
        w.findChild<QComboBox*>(u"ComboBox1"_s)->setCurrentIndex(kind);
    }

    // Reads through its own transaction, independent of the window's dataset, so it sees what was
    // really committed.
    QStringList remainingIds()
    {
        QStringList ids;
        tv::db::FbTransaction transaction(m_db->connection());
        tv::db::FbQuery query(m_db->connection(), transaction);
        transaction.start();
        query.setSql(u"select ID from LOG1 order by ID"_s);
        for (query.exec(); !query.eof(); query.next())
            ids.append(query.asString(u"ID"_s));
        transaction.commit();
        return ids;
    }

    // "Now" is fixed at 14 March 2026 10:30, so the current month is March 2026 and the current
    // year is 2026.
    tv::test::FakeClock m_clock{at(2026, 3, 14, 10, 30)};
};

// Builds the expected parameters in bound order: te only when a kind is chosen, then day and day2.
LogStatement expected(const QString& sql, int kind, const QDateTime& day, const QDateTime& day2)
{
    LogStatement statement{sql, {}};
    if (kind > 0)
        statement.params.append({u"te"_s, kind});
    statement.params.append({u"day"_s, day});
    statement.params.append({u"day2"_s, day2});
    return statement;
}

} // namespace

TEST_F(LogViewerTest, OpensOnTheCurrentMonthOfEveryKind)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), u"Log czynności"_s);
    auto* kinds = w->findChild<QComboBox*>(u"ComboBox1"_s);
    ASSERT_EQ(kinds->count(), 6);
    EXPECT_EQ(kinds->itemText(0), u"wszystko"_s);
    EXPECT_EQ(kinds->itemText(5), u"Kasowanie komentarzy"_s);
    EXPECT_EQ(kinds->currentIndex(), 0);
    // The month ends at 23:59:59.999, so id 2 at 23:59:59.5 is inside, while id 3 one second
    // before March and id 4 on 1 April are outside.
    EXPECT_EQ(w->list().lastStatement(),
              expected(kAllSql, 0, at(2026, 3, 1), at(2026, 3, 31, 23, 59, 59, 999)));
    EXPECT_EQ(shown(*w),
              (QStringList{u"Edycja produktu Śruba"_s, u"Zdarzenie spoza listy"_s, u"Logowanie"_s}));
    // Times show date and minutes only, separated by four spaces, and the newest row comes first.
    EXPECT_EQ(shown(*w, 0),
              (QStringList{u"31.03.2026    23:59"_s, u"10.03.2026    12:00"_s, u"01.03.2026    00:00"_s}));
    auto* grid = w->findChild<QTableView*>(u"XDBGrid1"_s);
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles.append(grid->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (QStringList{u"Czas"_s, u"Użytkownik"_s, u"Typ zdarzenia"_s, u"Zdarzenie"_s}));
    // The current-month button is the active one when the window opens.
    EXPECT_EQ(w->periodPanel().activeButton(), int(tv::zrforms::TTimePanelM::CurrentMonth));
}

TEST_F(LogViewerTest, EachPeriodButtonAndKindReadsItsRowsThroughParameters)
{
    auto w = open();
    struct Case
    {
        const char* what;
        std::function<void(TZR_DLL_Log1View&)> choose;
        int kind;
        QDateTime day;
        QDateTime day2;
        QStringList events;
    };
    const QDateTime endMarch = at(2026, 3, 31, 23, 59, 59, 999);
    const QDateTime endYear = at(2026, 12, 31, 23, 59, 59, 999);
    // The cases run in sequence on one window. The kind is set before each period click, so the
    // click reloads with that kind.
    const Case cases[] = {
        {"month, kind 2",
         [](auto& v) { clickPanel(v, 2); },
         2,
         at(2026, 3, 1),
         endMarch,
         {u"Edycja produktu Śruba"_s}},
        {"month, kind 4 (none)", [](auto& v) { clickPanel(v, 2); }, 4, at(2026, 3, 1), endMarch, {}},
        {"year, every kind",
         [](auto& v) { clickPanel(v, 4); },
         0,
         at(2026, 1, 1),
         endYear,
         {u"Kopiowanie pliku rysunek.pdf"_s, u"Dodawanie pliku "_s, u"Edycja produktu Śruba"_s,
          u"Zdarzenie spoza listy"_s, u"Logowanie"_s, u"Dodanie produktu Wałek"_s}},
        {"year, kind 2",
         [](auto& v) { clickPanel(v, 4); },
         2,
         at(2026, 1, 1),
         endYear,
         {u"Edycja produktu Śruba"_s, u"Dodanie produktu Wałek"_s}},
        {"chosen February",
         [](auto& v) {
             // In this test, the month dialog answered with XiButton2 yields February 2026, which
             // ends on the 28th.
             ModalDriver driver;
             driver.expect(u"Tfgetmc"_s, [](ModalWindow& m) { m.click(u"XiButton2"_s); });
             clickPanel(v, 3);
         },
         0,
         at(2026, 2, 1),
         at(2026, 2, 28, 23, 59, 59, 999),
         {u"Dodanie produktu Wałek"_s}},
        {"free range over the month's turn",
         [](auto& v) {
             // The free range runs to the end of its second day. That catches id 1 at midnight of
             // 1 March as well as id 3 late on 28 February.
             ModalDriver driver;
             driver.expect(u"Tfdt2"_s, [](ModalWindow& m) {
                 m.find<QCalendarWidget>(u"Calendar1"_s)->setSelectedDate(QDate(2026, 2, 28));
                 m.find<QCalendarWidget>(u"Calendar2"_s)->setSelectedDate(QDate(2026, 3, 1));
                 m.click(u"XiButton1"_s);
             });
             clickPanel(v, 1);
         },
         0,
         at(2026, 2, 28),
         at(2026, 3, 1, 23, 59, 59, 999),
         {u"Logowanie"_s, u"Dodanie produktu Wałek"_s}},
    };
    for (const Case& c : cases) {
        setKind(*w, c.kind);
        c.choose(*w);
        EXPECT_EQ(w->list().lastStatement(), expected(c.kind > 0 ? kKindSql : kAllSql, c.kind, c.day, c.day2))
            << c.what;
        EXPECT_EQ(shown(*w), c.events) << c.what;
    }
}

TEST_F(LogViewerTest, RowsTakeTheirKindsColoursAndName)
{
    auto w = open();
    clickPanel(*w, 4);
    w->list().dataset().fetchAll();
    auto& rows = w->rows();
    struct Expect
    {
        QString event;
        QString kindName;
        QVariant background;
        QVariant foreground;
    };
    // Kind colours are given in the Windows colour order that fromWinColour reads.
    const auto colour = [](quint32 bgr) { return QVariant(QBrush(tv::look::fromWinColour(bgr))); };
    const Expect expectations[] = {
        {u"Kopiowanie pliku rysunek.pdf"_s, u"Operacje na plikach"_s, colour(0xC4C4FF), colour(0)},
        {u"Dodawanie pliku "_s, u"Edycja plików i linków"_s, colour(0xC6FFFF), colour(0)},
        {u"Edycja produktu Śruba"_s, u"Edycja tabel produktu"_s, colour(0xBFDFFF), colour(0)},
        // A kind past the count: no name, the grid's own colours.
        {u"Zdarzenie spoza listy"_s, QString(), QVariant(), QVariant()},
        {u"Logowanie"_s, u"Logowanie do systemu"_s, colour(0xD2FFD2), colour(0)},
    };
    // The year view, newest first, is ids 7, 4, 2, 5 and 1. Id 3 follows and is not checked here.
    ASSERT_GE(rows.rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const Expect& e = expectations[row];
        EXPECT_EQ(rows.index(row, 3).data().toString(), e.event);
        EXPECT_EQ(rows.index(row, 2).data().toString(), e.kindName) << row;
        // Every column of a row carries the same background and foreground.
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(rows.index(row, column).data(Qt::BackgroundRole), e.background) << row << ',' << column;
            EXPECT_EQ(rows.index(row, column).data(Qt::ForegroundRole), e.foreground) << row << ',' << column;
        }
    }
    // Kind 5's own text colour (white on red).
    clickPanel(*w, 2);
    ModalDriver driver;
    // Only the start date is set to 1 December 2025. The end keeps the dialog's own value, and the
    // range still reaches id 6.
    driver.expect(u"Tfdt2"_s, [](ModalWindow& m) {
        m.find<QCalendarWidget>(u"Calendar1"_s)->setSelectedDate(QDate(2025, 12, 1));
        m.click(u"XiButton1"_s);
    });
    clickPanel(*w, 1);
    w->list().dataset().fetchAll();
    // Rows are newest first, so the last one is the oldest: id 6 of kind 5.
    const int last = rows.rowCount() - 1;
    EXPECT_EQ(rows.index(last, 3).data().toString(), u"Kasowanie komentarza  uwaga"_s);
    EXPECT_EQ(rows.index(last, 1).data(Qt::BackgroundRole), colour(0x6969FF));
    EXPECT_EQ(rows.index(last, 1).data(Qt::ForegroundRole), colour(0xFFFFFF));
}

TEST_F(LogViewerTest, DeleteRemovesOnlyTheRowsShown)
{
    auto w = open();
    auto* button = w->findChild<QPushButton*>(u"XiButton2"_s);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), u"Usuń wszytskie widoczne rekordy"_s);
    ModalDriver driver;
    QString question;
    // "Nie" keeps everything.
    driver.expect(u"Ttaknie1"_s, [&](ModalWindow& m) {
        question = m.text(u"Label1"_s);
        m.click(u"XiButton2"_s);
    });
    // XiButton2 asks first. Answering "Nie" deletes nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(question, u"Usunąć wszystkie widoczne rekordy ??  "_s);
    EXPECT_EQ(remainingIds().size(), 7);

    // March with kind 2 shows only id 2, so only id 2 is deleted. The view is then reloaded,
    // empty.
    setKind(*w, 2);
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& m) { m.click(u"XiButton1"_s); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(remainingIds(), (QStringList{u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}));
    EXPECT_TRUE(shown(*w).isEmpty());

    // Every kind of the month, kind 7 included; the neighbouring months stay.
    setKind(*w, 0);
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& m) { m.click(u"XiButton1"_s); });
    QTest::mouseClick(button, Qt::LeftButton);
    // March with every kind removes ids 1 and 5. Ids 3, 4, 6 and 7 lie outside March.
    EXPECT_EQ(remainingIds(), (QStringList{u"3"_s, u"4"_s, u"6"_s, u"7"_s}));
    EXPECT_TRUE(shown(*w).isEmpty());
    EXPECT_EQ(driver.forcedCloses(), 0);
}

TEST_F(LogViewerTest, WithoutLeaveNothingIsDeleted)
{
    // Without allowDelete the delete button is hidden.
    auto w = open(false);
    auto* button = w->findChild<QPushButton*>(u"XiButton2"_s);
    EXPECT_FALSE(button->isVisible());
    // Even when reached without the button: no question, no delete.
    ModalDriver driver;
    // The driver has no expectations, so any question window would show up as a forced close.
    // qWait gives such a window time to appear.
    w->deleteVisible();
    QTest::qWait(50);
    EXPECT_EQ(remainingIds().size(), 7);
    EXPECT_EQ(shown(*w).size(), 3);
}

TEST_F(LogViewerTest, RefusedDeleteShowsTheDatabasesMessageAndKeepsTheRows)
{
    // The trigger raises the exception on every delete from LOG1, so the delete fails inside the
    // database.
    m_db->exec(u"create exception LOG_KEEP 'Dziennik jest chroniony'"_s);
    m_db->exec(u"create trigger LOG1_KEEP for LOG1 before delete as begin exception LOG_KEEP; end"_s);
    auto w = open();
    ModalDriver driver;
    QString message;
    driver.expect(u"Ttaknie1"_s, [](ModalWindow& m) { m.click(u"XiButton1"_s); });
    driver.expect(u"Tok1"_s, [&](ModalWindow& m) {
        message = m.text(u"Label1"_s);
        m.click(u"XiButton1"_s);
    });
    QTest::mouseClick(w->findChild<QPushButton*>(u"XiButton2"_s), Qt::LeftButton);
    // The message box shows the exception's text, and neither the table nor the view changes.
    EXPECT_TRUE(message.contains(u"Dziennik jest chroniony"_s)) << message.toStdString();
    EXPECT_EQ(remainingIds().size(), 7);
    EXPECT_EQ(shown(*w).size(), 3);
}

TEST_F(LogViewerTest, PrintsTheRowsShownToPdf)
{
    auto w = open();
    setKind(*w, 2);
    clickPanel(*w, 4);
    // The report is built from the dataset rows the window shows: kind 2 within 2026, which is two
    // rows, newest first.
    const tv::zrforms::LogReport report(w->windowTitle(),
                                        tv::zrforms::LogReport::rowsOf(w->list().dataset()));
    ASSERT_EQ(report.rows().size(), 2);
    EXPECT_EQ(report.rows()[0].time, u"31.03.2026    23:59"_s);
    EXPECT_EQ(report.rows()[1].event, u"Dodanie produktu Wałek"_s);
    const QString text = report.document()->toPlainText();
    for (const QString& part : {u"Log czynności"_s, u"Czas"_s, u"Użytkownik"_s, u"Zdarzenie"_s,
                                u"Edycja produktu Śruba"_s, u"Jan Kowalski"_s})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_FALSE(text.contains(u"Logowanie"_s)); // not shown, not printed

    tv::test::TempDir dir;
    // A PDF printer writes a file to check. print() leaves an A4 page size, and the file starts
    // with the PDF signature.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.path() + u"log.pdf"_s);
    report.print(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QFile pdf(dir.path() + u"log.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);

    // "Drukuj" shows the preview of the same rows.
    ModalDriver driver;
    // XiButton1 opens the print preview, which the handler closes.
    driver.expect(u"PrintPreview"_s, [](ModalWindow& m) { m.close(); });
    QTest::mouseClick(w->findChild<QPushButton*>(u"XiButton1"_s), Qt::LeftButton);
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The same checks run through the C export, once without delete permission and once with it.
TEST_F(LogViewerTest, ExportReadsItsCallRecordAndHonoursAllowDelete)
{
    const QByteArray title("Zdarzenia w bazie");
    const QByteArray first("Logowanie do systemu");
    const QByteArray second("Edycja tabel produktu");
    ZrLogViewRecord record{};
    record.title = title.constData();
    record.kindNames[0] = first.constData();
    record.kindNames[1] = second.constData();
    // kindCount 2 limits the combo box to "wszystko" plus two names. Only the second kind gets a
    // background colour.
    record.kindCount = 2;
    record.kindColours[1] = 0xBFDFFF;
    for (const uint8_t allowDelete : {uint8_t(0), uint8_t(1)}) {
        ModalDriver driver;
        QStringList kinds;
        // Starts at the opposite of the expected value, so a handler that never runs fails the
        // check.
        bool deleteShown = !allowDelete;
        QString caption;
        QVariant background;
        driver.expect(u"TZR_DLL_Log1View"_s, [&](ModalWindow& m) {
            caption = m.widget()->windowTitle();
            auto* box = m.find<QComboBox>(u"ComboBox1"_s);
            for (int i = 0; i < box->count(); ++i)
                kinds.append(box->itemText(i));
            deleteShown = m.find<QPushButton>(u"XiButton2"_s)->isVisible();
            auto* grid = m.find<QTableView>(u"XDBGrid1"_s);
            background = grid->model()->index(0, 0).data(Qt::BackgroundRole);
            m.close();
        });
        QDLLLog1View(m_db->connection().handle(), record, allowDelete);
        EXPECT_EQ(caption, u"Zdarzenia w bazie"_s);
        EXPECT_EQ(kinds, (QStringList{u"wszystko"_s, u"Logowanie do systemu"_s, u"Edycja tabel produktu"_s}));
        EXPECT_EQ(deleteShown, allowDelete != 0);
        // The newest March row is id 2 of kind 2, so its background is kindColours[1].
        EXPECT_EQ(background,
                  QVariant(QBrush(tv::look::fromWinColour(0xBFDFFF)))); // the newest row is kind 2
    }
}
