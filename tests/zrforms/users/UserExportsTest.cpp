/*
 * Tests the users module through its exported C entry points and the windows behind them. The
 * host's call record is read into settings, the pick and list windows return a row's texts in
 * Windows-1250, and the editor's department button opens a dictionary. The user card paints a Code
 * 39 bar code and saves a PDF, and the auto-login window seals a password. Each modal window is
 * answered by a ModalDriver handler given by window class before the call that opens it. The last
 * test scans every file in the database and settings folders for any spelling of the passwords
 * entered.
 */
#include "GridRows.h"
#include "ModalDriver.h"
#include "UsersFixture.h"
#include "frame/ZrFrame.h"
#include "text/Win1250.h"
#include "users/RememberedPassword.h"
#include "users/SecretBox.h"
#include "users/TQ_DLL_User_Form.h"
#include "users/TQ_DLL_Users_AutoLoginSet.h"
#include "users/UserCall.h"
#include "users/UserCard.h"
#include "zrforms.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <cstring>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::UserCard;

namespace {

class UserExportsTest : public tv::test::UsersTest
{
protected:
    // The exported entry points take the connection handle as a 32-bit integer.
    int32_t handle() { return int32_t(m_db->connection().handle()); }
};

// The call record as a host fills it: raw bytes at the documented offsets.
TEST(UserCallRecord, ReadFromTheHostsBytes)
{
    const char caption[] = "Users";
    const char first[] = "Administracja";
    const char ninth[] = "Dodawanie komentarzy";
    const char levels[] = "a,b";
    const char info[] = "<b>i</b>";
    QByteArray bytes(sizeof(ZrUserCall), '\x55'); // reserved areas hold anything
    const auto put = [&bytes](int offset, const void* value, std::size_t size) {
        std::memcpy(bytes.data() + offset, value, size);
    };
    // putText copies the pointer itself, not the characters, so the record holds addresses of the
    // local arrays, which live until the test ends.
    const auto putText = [&](int offset, const char* text) { put(offset, &text, sizeof(text)); };
    // There are thirty permission-name slots, 8 bytes apart from offset 8, and slot k becomes
    // permissionNames[k-1]. Only slots 1 and 9 get text; the others are null, which the assertions
    // expect to read as an empty QString.
    for (int k = 1; k <= 30; ++k)
        putText(8 + 8 * (k - 1), k == 1 ? first : (k == 9 ? ninth : nullptr));
    putText(0, caption);
    // There are four level-list slots from offset 248, and only index 2 gets text.
    for (int j = 0; j < 4; ++j)
        putText(248 + 8 * j, j == 2 ? levels : nullptr);
    putText(280, info);
    const int64_t count = 0x7700000109; // only the low byte counts
    const int64_t type = 0x104;
    // The assertions pin that only the low byte is read. 0x7700000109 gives a permissionCount of
    // 9, and 0x104 gives a departmentType of 4.
    put(408, &count, 8);
    put(416, &type, 8);
    bytes[928] = 1;
    ZrUserCall call;
    std::memcpy(&call, bytes.constData(), sizeof call);

    const auto s = tv::zrforms::UserCall::settings(call);
    EXPECT_EQ(s.caption, u"Users"_s);
    EXPECT_EQ(s.permissionNames[0], u"Administracja"_s);
    EXPECT_EQ(s.permissionNames[8], u"Dodawanie komentarzy"_s);
    EXPECT_EQ(s.permissionNames[1], QString());
    EXPECT_EQ(s.levelLists[2], u"a,b"_s);
    EXPECT_EQ(s.levelLists[0], QString());
    EXPECT_EQ(s.permissionInfo, u"<b>i</b>"_s);
    EXPECT_EQ(s.permissionCount, 9);
    EXPECT_EQ(s.departmentType, 4);
    EXPECT_TRUE(s.showAdminButtons);
    // The byte at 928 is flipped to 0 and the record copied again, so the same bytes give
    // showAdminButtons false.
    bytes[928] = 0;
    std::memcpy(&call, bytes.constData(), sizeof call);
    EXPECT_FALSE(tv::zrforms::UserCall::settings(call).showAdminButtons);
}

TEST_F(UserExportsTest, PickReturnsTheRowsTexts)
{
    addPerson(u"Zając"_s, u"Ewa"_s, hashOf(u"E1"_s), 0, u"Brygadzista"_s, u"Montaż"_s);
    // Łuczak is added second but listed first. In Polish order Ł sorts before Z, so row 1 of the
    // grid is Zając.
    addPerson(u"Łuczak"_s, u"Jan"_s, hashOf(u"J1"_s), 0, u"Spawacz"_s, u"Produkcja"_s);
    ZrUserCall call{};
    call.caption = "Personel";
    call.permissionCount = 9;
    // With showAdminButtons 0 the form only picks, which the handler checks by Panel1 being
    // hidden.
    call.showAdminButtons = 0;
    ZrUserPick result{};
    ModalDriver driver;
    driver.expect(u"Q_DLL_User_Form"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Personel"_s);
        EXPECT_FALSE(w.find<QWidget>(u"Panel1"_s)->isVisible()) << "picking only";
        auto* grid = w.find<QTableWidget>(u"XDBGrid1"_s);
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->item(0, 1)->text(), u"Łuczak"_s) << "Polish order";
        grid->setCurrentCell(1, 1);
        w.click(u"XiButton6"_s);
    });
    QDLLUSER_F1(&result, handle(), call);
    EXPECT_GT(result.id, 0);
    // The surname comes back as Windows-1250 bytes, so the expected text is converted the same way
    // before comparing.
    EXPECT_STREQ(result.surname, tv::text::toWin1250Lossy(u"Zając"_s).constData());
    EXPECT_STREQ(result.firstName, "Ewa");
    // details joins surname, first name, function and department with two spaces between them.
    EXPECT_EQ(tv::text::fromWin1250(result.details), u"Zając  Ewa  Brygadzista  Montaż"_s);

    ModalDriver cancel;
    cancel.expect(u"Q_DLL_Users_List"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Urzytkownicy"_s);
        w.click(u"XiButton2"_s);
    });
    // The result still holds Zając from the pick above. A cancel must clear it to id 0 and empty
    // texts.
    QDLLUSER_LIST(&result, handle(), "Urzytkownicy", 0);
    EXPECT_EQ(result.id, 0);
    EXPECT_STREQ(result.surname, "");
    EXPECT_STREQ(result.details, "");

    ModalDriver pick;
    // Return in the grid picks the current row, which is the first in sorted order, Łuczak.
    pick.expect(u"Q_DLL_Users_List"_s, [](ModalWindow& w) { w.key(Qt::Key_Return, u"XDBGrid1"_s); });
    QDLLUSER_LIST(&result, handle(), "Urzytkownicy", 0);
    EXPECT_EQ(tv::text::fromWin1250(result.details), u"Łuczak  Jan  Spawacz  Produkcja"_s);
}

// The editor's "Dział" button opens the simple dictionary of the call's type;
// a pick fills the field, a cancel leaves it as it was.
TEST_F(UserExportsTest, DepartmentButtonPicksFromTheDictionaryOfTheCallsType)
{
    // Three dictionary rows are inserted, two of them of type 4. The listing must show only those
    // two, the type taken from call.departmentType.
    m_db->exec(u"insert into SLOWNIK (TYP, FRAZA) values (4, 'Narzędziownia')"_s);
    m_db->exec(u"insert into SLOWNIK (TYP, FRAZA) values (4, 'Wtryskownia')"_s);
    m_db->exec(u"insert into SLOWNIK (TYP, FRAZA) values (3, 'Inny typ')"_s);
    addPerson(u"Zając"_s, u"Ewa"_s, hashOf(u"E1"_s), 0, u"Brygadzista"_s, u"Montaż"_s);
    ZrUserCall call{};
    call.caption = "Personel";
    call.permissionCount = 9;
    call.departmentType = 4;
    call.showAdminButtons = 1;
    QString picked;
    QString kept;
    QStringList listed;
    ModalDriver driver;
    driver.expect(u"Q_DLL_User_Form"_s, [](ModalWindow& w) {
        w.find<QTableWidget>(u"XDBGrid1"_s)->setCurrentCell(0, 1);
        w.click(u"XiButton2"_s);
        w.click(u"XiButton7"_s);
    });
    // The first SpeedButton1 click opens the dictionary, and the pick fills Edit4. The second
    // click opens it again, and Escape there leaves Edit4 at the value already picked.
    driver.expect(u"Q_DLL_User_Form_edit"_s, [&](ModalWindow& w) {
        EXPECT_TRUE(w.find<QWidget>(u"SpeedButton1"_s)->isEnabled());
        w.click(u"SpeedButton1"_s);
        picked = w.text(u"Edit4"_s);
        w.click(u"SpeedButton1"_s);
        kept = w.text(u"Edit4"_s);
        w.click(u"XiButton2"_s);
    });
    // Two handlers are given for the same window class: the first answers the first opening by
    // picking, and the second answers the second opening by cancelling.
    driver.expect(u"TZR_DLL_Slownik1"_s, [&](ModalWindow& w) {
        listed = tv::test::gridColumn(w);
        tv::test::selectGridRow(w, u"Wtryskownia"_s);
        w.click(u"XiButton4"_s);
    });
    driver.expect(u"TZR_DLL_Slownik1"_s, [](ModalWindow& w) { w.key(Qt::Key_Escape, u"XDBGrid1"_s); });
    ZrUserPick result{};
    QDLLUSER_F1(&result, handle(), call);
    EXPECT_EQ(listed, QStringList({u"Narzędziownia"_s, u"Wtryskownia"_s}));
    EXPECT_EQ(picked, u"Wtryskownia"_s);
    EXPECT_EQ(kept, u"Wtryskownia"_s);
}

// Code 39: nine elements per character (bar, space, ...), three of them wide.
QString decodeCode39(const std::vector<int>& widths)
{
    // Each entry maps a nine-element wide and narrow pattern to a character. Only the digits and
    // the start and stop character are needed here.
    static const QList<std::pair<QChar, QString>> table = {
        {u'0', u"000110100"_s}, {u'1', u"100100001"_s}, {u'2', u"001100001"_s}, {u'3', u"101100000"_s},
        {u'4', u"000110001"_s}, {u'5', u"100110000"_s}, {u'6', u"001110000"_s}, {u'7', u"000100101"_s},
        {u'8', u"100100100"_s}, {u'9', u"001100100"_s}, {u'*', u"010010100"_s}};
    QString text;
    // Characters are 9 elements plus a narrow gap.
    for (std::size_t at = 0; at + 9 <= widths.size(); at += 10) {
        const auto first = widths.begin() + std::ptrdiff_t(at);
        // The narrowest element of a character sets the unit, and anything wider than 1.5 units
        // counts as wide. With a narrow of 3 the threshold is 3*3/2 = 4, so 5 and up read as wide.
        const int narrow = *std::min_element(first, first + 9);
        QString pattern;
        for (int i = 0; i < 9; ++i)
            pattern += widths[at + std::size_t(i)] > narrow * 3 / 2 ? u'1' : u'0';
        // An unknown pattern becomes '?', so a misread shows up in the compared text.
        QChar found = u'?';
        for (const auto& [c, p] : table)
            if (p == pattern)
                found = c;
        text += found;
    }
    return text;
}

TEST(UserCardPage, BarCodeReadsBackAsTheUsersNumber)
{
    tv::zrforms::PersonRow row;
    row.id = 42;
    row.surname = u"Kowalski"_s;
    row.firstName = u"Jan"_s;
    row.function = u"Spawacz"_s;
    row.department = u"Produkcja"_s;
    QImage page(1240, 1754, QImage::Format_RGB32);
    {
        QPainter painter(&page);
        UserCard::paint(painter, QRectF(0, 0, page.width(), page.height()), row, 1);
    }
    // A line through the middle of the bars: 22..47 mm of 190 below the card's top (10 mm).
    const double unit = page.width() / 190.0;
    const int y = int((10 + 22 + 12) * unit);
    std::vector<int> widths;
    bool dark = false;
    int run = 0;
    bool started = false;
    // Inside the card's frame only.
    for (int x = int(22 * unit); x < int(168 * unit); ++x) {
        const bool d = qGray(page.pixel(x, y)) < 128;
        // White before the first bar is skipped, so widths always starts with a bar.
        if (!started) {
            if (!d)
                continue;
            started = true;
            dark = true;
        }
        if (d == dark) {
            ++run;
        } else {
            // A run is pushed only when the colour changes, so the final run in the scan is never
            // added.
            widths.push_back(run);
            dark = d;
            run = 1;
        }
    }
    // Drop the white run after the last bar and the card's frame.
    while (!widths.empty() && widths.size() % 10 != 9)
        widths.pop_back();
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(decodeCode39(widths), u"*100041*"_s);
    EXPECT_EQ(UserCard::barcodeText(42), u"100041"_s);

    // The symbol carries no text line: every bar spans the whole bar height.
    const auto symbol = UserCard::code39(u"100041"_s);
    // "*100041*" has eight characters, and each has five bars among its nine alternating elements.
    EXPECT_EQ(symbol.bars.size(), 8u * 5u);
}

TEST_F(UserExportsTest, CardIsSavedAsPdf)
{
    tv::zrforms::PersonRow row;
    row.id = 3;
    row.surname = u"Nowak"_s;
    const QString file = m_files.filePath(u"karta.pdf"_s);
    UserCard::savePdf(file, row);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the "%PDF-" header is checked, not the content.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(UserExportsTest, AutoLoginWindowSealsThePasswordAndAlertShows)
{
    const QString file = m_files.filePath(u"tervana.psg"_s);
    const QString key = m_files.filePath(u"keys/secret.key"_s);
    {
        ModalDriver driver;
        driver.expect(u"Q_DLL_Users_AutoLoginSet"_s, [](ModalWindow& w) {
            EXPECT_EQ(w.text(u"Edit1"_s), QString());
            w.type(u"Edit1"_s, u"Mój-Sekret9"_s);
            w.key(Qt::Key_Return, u"Edit1"_s);
        });
        tv::zrforms::TQ_DLL_Users_AutoLoginSet window(file, key, true);
        // The handler types the password and presses Return in Edit1, which accepts it.
        window.exec();
    }
    EXPECT_EQ(tv::users::RememberedPassword::read(file, tv::users::SecretBox(key)), u"Mój-Sekret9"_s);
    tv::zrforms::TQ_DLL_Users_AutoLoginSet again(file, key, false);
    // With the third argument false the window reports auto-login as off, and with true as on, for
    // the same stored file.
    EXPECT_EQ(again.status(), u"AutoLogowanie WYŁĄCZONE"_s);
    tv::zrforms::TQ_DLL_Users_AutoLoginSet on(file, key, true);
    EXPECT_EQ(on.status(), u"AutoLogowanie załączone"_s);

    // The login reads what the window stored.
    m_users->setSecretKeyFile(key);
    // The login side reads the same file through the same key file and gets the typed password
    // back.
    EXPECT_EQ(m_users->ReadRememberedPassword(), u"Mój-Sekret9"_s);

    ModalDriver driver;
    driver.expect(u"Q_DLL_User_ALError"_s, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Bład logowania !"_s);
        EXPECT_TRUE(w.text(u"HTMLabel1"_s).contains(u"Nieprawidłowe hasło z ustawień !!"_s));
        w.click(u"XiButton1"_s);
    });
    QDLLUSER_ALERT();
    // The alert's handler closes it with XiButton1, and the driver must report no forced closes.
    EXPECT_EQ(driver.forcedCloses(), 0);
}

// The bytes of every file below the folders, concatenated per file.
bool anyFileHolds(const QStringList& folders, const QList<QByteArray>& needles, QString* where)
{
    for (const QString& folder : folders) {
        // Hidden files and all subfolders are included, and files that cannot be opened are
        // skipped.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.readAll();
            for (const QByteArray& needle : needles)
                if (bytes.contains(needle)) {
                    *where = f.fileName() + u": "_s + QString::fromLatin1(needle.toHex());
                    return true;
                }
        }
    }
    return false;
}

QList<QByteArray> spellings(const QString& password)
{
    QList<QByteArray> out;
    // Each secret gives nine needles: three cases, each in UTF-8, Windows-1250 and raw UTF-16 in
    // host byte order.
    for (const QString& s : {password, password.toUpper(), password.toLower()}) {
        out << s.toUtf8() << tv::text::toWin1250Lossy(s)
            << QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    }
    return out;
}

TEST_F(UserExportsTest, NoClearPasswordInAnyDatabaseOrSettingsFile)
{
    tv::zrforms::UserAdminSettings s;
    s.permissionNames = m_users->PermissionNames;
    s.permissionCount = 9;
    s.showAdminButtons = true;
    // The settings are given directly, not through a host call record.
    tv::zrforms::TQ_DLL_User_Form window(tv::db::DbHandle(handle()), s, nullptr);
    const QStringList passwords = {u"Jaskółka-77"_s, u"ZIELONYkot5"_s};
    const QStringList badges = {u"bc-Kod-990011"_s};
    // Each round adds one person. The password is typed twice in TSetPass, and only the first
    // person gets a badge code in the permissions window.
    for (int i = 0; i < passwords.size(); ++i) {
        ModalDriver driver;
        driver.expect(u"Q_DLL_User_Form_edit"_s, [i](ModalWindow& w) {
            w.type(u"Edit1"_s, u"Osoba"_s + QString::number(i));
            w.click(u"XiButton3"_s);
            w.click(u"XiButton1"_s);
        });
        driver.expect(u"TSetPass"_s, [&](ModalWindow& w) {
            w.type(u"xiEdit1"_s, passwords[i]);
            w.type(u"xiEdit2"_s, passwords[i]);
            w.click(u"XiButton1"_s);
        });
        driver.expect(u"Q_DLL_User_Uprawnienia"_s, [&](ModalWindow& w) {
            if (i == 0)
                w.type(u"Edit1"_s, badges[0]);
            w.click(u"XiButton1"_s);
        });
        window.addUser();
        ASSERT_EQ(driver.forcedCloses(), 0);
    }
    ASSERT_EQ(window.rows().size(), 2u);
    // The remembered password is sealed too.
    const QString key = m_files.filePath(u"keys/secret.key"_s);
    ASSERT_TRUE(tv::users::RememberedPassword::write(m_files.filePath(u"tervana.psg"_s), passwords[1],
                                                     tv::users::SecretBox(key)));
    // These checks show that both secrets really were stored. Without them, finding no clear text
    // in the scan would prove nothing.
    ASSERT_TRUE(m_users->CheckPassword(passwords[0].toLower()));
    ASSERT_TRUE(m_users->CheckPassword(badges[0]));

    // Everything committed and on disk; the scan can see stored text.
    m_db->exec(u"update PERSONEL set OPIS = 'Znacznik-Widoczny' where ID > 0"_s);
    const QStringList folders = {m_db->dataDir(), m_files.path()};
    QString where;
    EXPECT_TRUE(anyFileHolds(folders, {QByteArray("Znacznik-Widoczny")}, &where))
        << "the scan reads the files";
    QList<QByteArray> needles;
    for (const QString& p : passwords + badges)
        needles << spellings(p);
    EXPECT_FALSE(anyFileHolds(folders, needles, &where)) << where.toStdString();
}

} // namespace
