/*
 * Drives the user administration window and its modal dialogs against a test database. Each test
 * queues handlers on a ModalDriver for the dialogs it expects, in the order they should appear. It
 * then calls one window action and reads PERSONEL and UPRAWNIENIA back through other(). The
 * fixture helpers build the window settings, read a person's six columns and DKEY string, and add
 * a user by walking the editor, password and permission dialogs. A standalone test pins the DKEY
 * format: one character per permission row, '.' for ticked and ',' for not, then 'x' and four
 * level digits.
 */
#include "ModalDriver.h"
#include "UsersFixture.h"
#include "users/PasswordHasher.h"
#include "users/PermissionForm.h"
#include "users/TQ_DLL_User_Form.h"
#include "users/TQ_DLL_User_Form_edit.h"
#include "users/TQ_DLL_User_Uprawnienia.h"
#include "zrforms.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;
using tv::zrforms::PermissionForm;
using tv::zrforms::TQ_DLL_User_Form;
using tv::zrforms::UserAdminSettings;

namespace {

const QString Admin = u"Q_DLL_User_Form"_s;
const QString Editor = u"Q_DLL_User_Form_edit"_s;
const QString Rights = u"Q_DLL_User_Uprawnienia"_s;
const QString SetPass = u"TSetPass"_s;
const QString Alarm = u"Talarm2"_s;
const QString OkBox = u"Tok1"_s;
const QString Question = u"Ttaknie1"_s;
const QString Duplicate = u"Podane hasło jest już w bazie !  "_s;

class UserWindowsTest : public tv::test::UsersTest
{
protected:
    // Builds window settings from the fixture's permission names and count, and the flag decides
    // whether the administration buttons are shown; level lists and help text are left at their
    // defaults unless a test sets them.
    UserAdminSettings settings(bool admin = true) const
    {
        UserAdminSettings s;
        s.caption = u"Users"_s;
        s.permissionNames = m_users->PermissionNames;
        s.permissionCount = m_users->PermissionCount;
        s.departmentType = 4;
        s.showAdminButtons = admin;
        return s;
    }

    tv::db::DbHandle handle() { return m_db->connection().handle(); }

    // Returns NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS and ZABLOKOWANY in that order, so index 4 is
    // the password hash and index 5 the blocked flag; an empty list means the row is gone, which
    // the delete check relies on.
    QVariantList person(int id)
    {
        const auto rows = tv::test::selectRows(
            other(),
            u"select NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY from PERSONEL where id = "_s +
                QString::number(id));
        return rows.empty() ? QVariantList{} : QVariantList(rows.front().begin(), rows.front().end());
    }

    // Reads the tick string stored for the user in UPRAWNIENIA.
    QString dkey(int id)
    {
        return tv::test::selectValue(other(),
                                     u"select DKEY from UPRAWNIENIA where IDUSERA = "_s + QString::number(id))
            .toString();
    }

    // Queues the answer to the next password dialog: the same password in both fields, then
    // XiButton1 to accept.
    static void newPassword(ModalDriver& driver, const QString& password)
    {
        driver.expect(SetPass, [password](ModalWindow& w) {
            w.type(u"xiEdit1"_s, password);
            w.type(u"xiEdit2"_s, password);
            w.click(u"XiButton1"_s);
        });
    }

    // Adds a user through the administration window: editor, new password,
    // then the permission editor that opens at once, ticking the given rows.
    int addThroughWindow(TQ_DLL_User_Form& window, const QString& surname, const QString& firstName,
                         const QString& password, const QList<int>& rows)
    {
        ModalDriver driver;
        // XiButton3 inside the editor opens the password dialog, so that handler is queued between
        // the editor and the permission editor, which opens only after the editor saves.
        driver.expect(Editor, [&](ModalWindow& w) {
            w.type(u"Edit1"_s, surname);
            w.type(u"Edit2"_s, firstName);
            w.type(u"Edit3"_s, u"Spawacz"_s);
            w.type(u"Edit4"_s, u"Produkcja"_s);
            w.click(u"XiButton3"_s);
            // Once a password is set, the editor shows only a mask, not the text.
            EXPECT_EQ(w.text(u"Label9"_s), u"########"_s);
            w.click(u"XiButton1"_s);
        });
        newPassword(driver, password);
        driver.expect(Rights, [&](ModalWindow& w) {
            auto* list = w.find<QListWidget>(u"CheckListBox1"_s);
            // The list has 30 rows even though the settings pass the fixture's permission count,
            // and the tenth row reads Rezerwa.
            EXPECT_EQ(list->count(), 30);
            EXPECT_EQ(list->item(9)->text(), u"Rezerwa"_s);
            // Rows are 1-based as in DKEY, so row 1 is list item 0.
            for (int row : rows)
                list->item(row - 1)->setCheckState(Qt::Checked);
            w.click(u"XiButton1"_s);
        });
        window.addUser();
        EXPECT_EQ(driver.forcedCloses(), 0);
        // Yields 0 when the window has no current row, which the callers' ASSERT_GT turns into a
        // failure.
        return window.current() ? window.current()->id : 0;
    }
};

TEST_F(UserWindowsTest, AddEditBlockAndDeleteAUser)
{
    TQ_DLL_User_Form window(handle(), settings(), nullptr);
    const int id = addThroughWindow(window, u"Kowalski"_s, u"Jan"_s, u"Sekret-Alfa1"_s, {1, 3});
    ASSERT_GT(id, 0);
    QVariantList row = person(id);
    ASSERT_EQ(row.size(), 6);
    EXPECT_EQ(row[0].toString(), u"Kowalski"_s);
    EXPECT_EQ(row[2].toString(), u"Spawacz"_s);
    EXPECT_EQ(row[3].toString(), u"Produkcja"_s);
    EXPECT_TRUE(tv::users::PasswordHasher::isHash(row[4].toString()));
    // The stored value is a hash equal to hashOf of the typed password, not the text itself.
    EXPECT_EQ(row[4].toString(), hashOf(u"Sekret-Alfa1"_s));
    // Rows 1 and 3 ticked give '.', ',', '.', then 27 commas for rows 4 to 30, then x0000 for four
    // zero levels.
    EXPECT_EQ(dkey(id), u".,."_s + QString(27, u',') + u"x0000"_s);

    // Edit: block the user; the list hides blocked users until asked.
    {
        ModalDriver driver;
        driver.expect(Editor, [](ModalWindow& w) {
            EXPECT_EQ(w.widget()->windowTitle(), u"Edytuj użytkownika"_s);
            EXPECT_EQ(w.text(u"Edit1"_s), u"Kowalski"_s);
            w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(true);
            w.find<QLineEdit>(u"Edit3"_s)->setText(u"Spawacz główny"_s);
            w.click(u"XiButton1"_s);
        });
        // editUser acts on the current row, which is the user just added.
        window.editUser();
    }
    row = person(id);
    EXPECT_EQ(row[2].toString(), u"Spawacz główny"_s);
    EXPECT_EQ(row[5].toInt(), 1);
    EXPECT_EQ(row[4].toString(), hashOf(u"Sekret-Alfa1"_s)) << "the password stays";
    // While the window's own CheckBox1 is unticked the blocked user is hidden; ticking it lists
    // the user again, drawn in bold red.
    EXPECT_TRUE(window.rows().empty());
    window.findChild<QCheckBox*>(u"CheckBox1"_s)->setChecked(true);
    ASSERT_EQ(window.rows().size(), 1u);
    auto* grid = window.findChild<QTableWidget*>(u"XDBGrid1"_s);
    EXPECT_TRUE(grid->item(0, 1)->font().bold());
    EXPECT_EQ(grid->item(0, 1)->foreground().color(), QColor(Qt::red));

    // Unblock again, then delete.
    {
        ModalDriver driver;
        driver.expect(Editor, [](ModalWindow& w) {
            w.find<QCheckBox>(u"CheckBox1"_s)->setChecked(false);
            w.click(u"XiButton1"_s);
        });
        window.editUser();
    }
    EXPECT_EQ(person(id)[5].toInt(), 0);
    {
        ModalDriver driver;
        // Deletion asks first, naming the user by first name, and XiButton1 lets it go ahead.
        driver.expect(Question, [](ModalWindow& w) {
            EXPECT_EQ(w.text(u"Label1"_s), u"usunąć Jan"_s);
            w.click(u"XiButton1"_s);
        });
        window.deleteUser();
    }
    // The row is gone both from PERSONEL and from the window's list.
    EXPECT_TRUE(person(id).isEmpty());
    EXPECT_TRUE(window.rows().empty());
}

TEST_F(UserWindowsTest, DuplicatePasswordIsRefusedAlsoTheUsersOwn)
{
    // Three credentials already exist: the edited user's own password, another user's password and
    // a code stored with a third user's rights.
    const int own = addPerson(u"Nowak"_s, u"Anna"_s, hashOf(u"ANNA-1"_s));
    addPerson(u"Zięba"_s, u"Ewa"_s, hashOf(u"EWA-2"_s));
    const int badge = addPerson(u"Wrona"_s, u"Piotr"_s, hashOf(u"PIOTR-3"_s));
    addRights(badge, QString(), hashOf(u"KOD-4"_s));
    TQ_DLL_User_Form window(handle(), settings(), nullptr);
    ASSERT_EQ(window.rows().size(), 3u);
    // Sorted by surname in Polish order: Nowak, Wrona, Zięba.
    EXPECT_EQ(window.current()->id, own);

    // Each is typed in a different case from the stored one and is still refused, and each refusal
    // raises the Alarm dialog while the editor stays open for another try.
    const QStringList refused = {u"anna-1"_s, u"Ewa-2"_s, u"kod-4"_s};
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        // One click per refused password, each opening the password dialog anew.
        for (int i = 0; i < 3; ++i) {
            w.click(u"XiButton3"_s);
            EXPECT_EQ(w.text(u"Label9"_s), u"########"_s);
        }
        w.click(u"XiButton1"_s);
    });
    for (const QString& password : refused) {
        newPassword(driver, password);
        driver.expect(Alarm, [](ModalWindow& w) {
            EXPECT_EQ(w.text(u"Label1"_s), Duplicate);
            w.close();
        });
    }
    window.editUser();
    EXPECT_EQ(driver.forcedCloses(), 0);
    // Nothing was saved over the user's own hash.
    EXPECT_EQ(person(own)[4].toString(), hashOf(u"ANNA-1"_s));
}

TEST_F(UserWindowsTest, EditorRefusesEmptySurnameAndPassword)
{
    TQ_DLL_User_Form window(handle(), settings(), nullptr);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"Dodaj  użytkownika"_s);
        // An empty surname brings the first OkBox; with a surname but no password the second one
        // follows. The editor stays open after both, and Escape leaves without adding anyone.
        w.click(u"XiButton1"_s);
        w.type(u"Edit1"_s, u"Lis"_s);
        w.click(u"XiButton1"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        w.key(Qt::Key_Escape);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Pole nazwisko nie może być puste"_s);
        w.click(u"XiButton1"_s);
    });
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Nie podano hasła !"_s);
        w.click(u"XiButton1"_s);
    });
    window.addUser();
    EXPECT_TRUE(window.rows().empty());
}

// Screen readers and the end-to-end test find the editor's fields by their
// captions and the "..." buttons by what they choose.
TEST_F(UserWindowsTest, EditorControlsAreNamedByTheirCaptions)
{
    // Reads the accessible name a screen reader would announce for the widget.
    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    TQ_DLL_User_Form window(handle(), settings(), nullptr);
    ModalDriver driver;
    driver.expect(Editor, [&](ModalWindow& w) {
        const std::pair<const char*, QString> named[] = {
            {"Edit1", u"Nazwisko"_s}, {"Edit2", u"Imie"_s},         {"Edit3", u"Funkcja"_s},
            {"Edit4", u"Dział"_s},    {"SpeedButton1", u"Dział"_s}, {"XiButton3", u"Hasło"_s},
        };
        // SpeedButton1 carries the same caption as its field Edit4, and XiButton3 is named after
        // the password it sets.
        for (const auto& [object, caption] : named)
            EXPECT_EQ(name(w.find<QWidget>(QString::fromLatin1(object))), caption) << object;
        w.click(u"XiButton3"_s);
        w.key(Qt::Key_Escape);
    });
    driver.expect(SetPass, [&](ModalWindow& w) {
        EXPECT_EQ(name(w.find<QWidget>(u"xiEdit1"_s)), u"Nowe Hasło"_s);
        EXPECT_EQ(name(w.find<QWidget>(u"xiEdit2"_s)), u"Jeszcze raz nowe Hasło"_s);
        w.key(Qt::Key_Escape);
    });
    window.addUser();
    EXPECT_TRUE(window.rows().empty());
}

TEST_F(UserWindowsTest, RefusedSaveShowsTheMessageAndKeepsTheInput)
{
    // A check constraint makes the database itself refuse the surname ZLY, so the failure comes
    // from the insert and not from the editor's own checks.
    m_db->exec(u"alter table PERSONEL add constraint CHK_NAZWISKO check (NAZWISKO <> 'ZLY')"_s);
    TQ_DLL_User_Form window(handle(), settings(), nullptr);
    ModalDriver driver;
    driver.expect(Editor, [](ModalWindow& w) {
        w.type(u"Edit1"_s, u"ZLY"_s);
        w.type(u"Edit2"_s, u"Adam"_s);
        w.click(u"XiButton3"_s);
        // The save fails here: the editor stays open with the surname, first name and masked
        // password intact, and XiButton2 then leaves without saving.
        w.click(u"XiButton1"_s);
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(w.text(u"Edit1"_s), u"ZLY"_s);
        EXPECT_EQ(w.text(u"Edit2"_s), u"Adam"_s);
        EXPECT_EQ(w.text(u"Label9"_s), u"########"_s);
        w.click(u"XiButton2"_s);
    });
    newPassword(driver, u"ADAM-5"_s);
    // The error box opens after the password dialog and quotes the constraint's name from the
    // database message.
    driver.expect(OkBox, [](ModalWindow& w) {
        EXPECT_TRUE(w.text(u"Label1"_s).contains(u"CHK_NAZWISKO"_s)) << w.text(u"Label1"_s).toStdString();
        w.click(u"XiButton1"_s);
    });
    window.addUser();
    EXPECT_EQ(driver.forcedCloses(), 0);
    // Nothing was written to PERSONEL.
    EXPECT_EQ(tv::test::selectValue(other(), u"select count(*) from PERSONEL"_s).toInt(), 0);
}

TEST(PermissionForm, EncodesAndDecodesTicksAndLevels)
{
    // Each case decodes a stored string for a permission count and per-level choice counts, checks
    // the ticks and levels, then re-encodes them.
    struct Case
    {
        const char* name;
        QString stored;
        int count;
        std::array<int, 4> choiceCounts;
        QList<int> ticked; // 1-based
        std::array<int, 4> levels;
        QString encoded;
    };
    const QString none30(30, u',');
    // Only the first count characters are read as ticks, and every expected encoding has 30 tick
    // characters plus x and four digits. A level digit is kept only when it is below that level's
    // choice count. For example, x2130 against {3,0,4,10} keeps 2 and 3 but drops the 1 where
    // there are no choices, giving x2030. In the last case, 5 against 3 is dropped while 9 against
    // 10 is kept.
    const QList<Case> cases = {
        {"empty", QString(), 9, {0, 0, 0, 0}, {}, {0, 0, 0, 0}, none30 + u"x0000"_s},
        {"nine granted",
         u"........."_s,
         9,
         {0, 0, 0, 0},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         {0, 0, 0, 0},
         u"........."_s + QString(21, u',') + u"x0000"_s},
        {"beyond count ignored",
         QString(30, u'.') + u"x0000"_s,
         2,
         {0, 0, 0, 0},
         {1, 2},
         {0, 0, 0, 0},
         u".."_s + QString(28, u',') + u"x0000"_s},
        {"levels with choices",
         u".,."_s + QString(27, u',') + u"x2130"_s,
         9,
         {3, 0, 4, 10},
         {1, 3},
         {2, 0, 3, 0},
         u".,."_s + QString(27, u',') + u"x2030"_s},
        {"level beyond list", none30 + u"x5009"_s, 9, {3, 2, 2, 10}, {}, {0, 0, 0, 9}, none30 + u"x0009"_s},
    };
    for (const Case& c : cases) {
        const PermissionForm form = PermissionForm::decode(c.stored, c.count, c.choiceCounts);
        for (int row = 1; row <= 30; ++row)
            EXPECT_EQ(form.ticks[std::size_t(row - 1)], c.ticked.contains(row)) << c.name << " row " << row;
        EXPECT_EQ(form.levels, c.levels) << c.name;
        EXPECT_EQ(form.encode(c.choiceCounts), c.encoded) << c.name;
    }
    // Twelve comma-separated entries yield only 10 choices, since each level is stored as one
    // digit.
    EXPECT_EQ(PermissionForm::choices(u"A,B,C,D,E,F,G,H,I,J,K,L"_s).size(), 10) << "one digit per level";
    EXPECT_TRUE(PermissionForm::choices(QString()).isEmpty());
}

TEST_F(UserWindowsTest, PermissionEditorStoresWhatTheLoginHonours)
{
    const int id = addPerson(u"Kos"_s, u"Ola"_s, hashOf(u"OLA-6"_s));
    // Row 3 is ticked and the second level holds digit 2.
    addRights(id, u",,.,"_s + QString(26, u',') + u"x0200"_s);
    UserAdminSettings s = settings();
    // Only the second level has a list, so ComboBox1 stays hidden while ComboBox2 shows that list,
    // with the stored 2 selecting its third entry, wysoki.
    s.levelLists = {QString(), u"niski,średni,wysoki"_s, QString(), QString()};
    s.permissionInfo = u"<b>Pomoc</b>"_s;
    TQ_DLL_User_Form window(handle(), s, nullptr);
    ModalDriver driver;
    driver.expect(Rights, [](ModalWindow& w) {
        EXPECT_EQ(w.text(u"Label1"_s), u"Uprawnienia dla : Kos Ola"_s);
        auto* list = w.find<QListWidget>(u"CheckListBox1"_s);
        EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
        EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(w.find<QComboBox>(u"ComboBox1"_s)->isVisible());
        auto* level = w.find<QComboBox>(u"ComboBox2"_s);
        EXPECT_TRUE(level->isVisible());
        EXPECT_EQ(level->currentText(), u"wysoki"_s);
        EXPECT_TRUE(w.find<QWidget>(u"XiButton6"_s)->isVisible()) << "INFO with a help text";
        // After everything is cleared, rows 2 and 7 and the second choice are set, and Return in
        // the code field confirms the editor.
        w.click(u"XiButton4"_s); // clear all
        list->item(1)->setCheckState(Qt::Checked);
        list->item(6)->setCheckState(Qt::Checked);
        level->setCurrentIndex(1);
        w.type(u"Edit1"_s, u"Kod-777"_s);
        w.key(Qt::Key_Return, u"Edit1"_s);
    });
    window.editPermissions();
    EXPECT_EQ(driver.forcedCloses(), 0);
    // Rows 2 and 7 give ',.,,,,.' plus 23 commas for rows 8 to 30, and x0100 records index 1 on
    // the second level.
    EXPECT_EQ(dkey(id), u",.,,,,."_s + QString(23, u',') + u"x0100"_s);
    const QString pass2 = tv::test::selectValue(other(), u"select PASS2 from UPRAWNIENIA where IDUSERA = "_s +
                                                             QString::number(id))
                              .toString();
    // The code typed as Kod-777 is stored as the hash of KOD-777.
    EXPECT_EQ(pass2, hashOf(u"KOD-777"_s));

    // The login by the badge code gets exactly these rights.
    ASSERT_TRUE(m_users->CheckPassword(u"kod-777"_s));
    EXPECT_EQ(m_users->UserId, id);
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(m_users->HasPermission(n), n == 2 || n == 7) << n;
    EXPECT_EQ(m_users->Levels[1], 1);
    // The personal password gives the same rights, since they are stored per user and not per
    // code.
    ASSERT_TRUE(m_users->CheckPassword(u"Ola-6"_s));
    EXPECT_TRUE(m_users->HasPermission(2));
    EXPECT_FALSE(m_users->HasPermission(3));
}

TEST_F(UserWindowsTest, PermissionClipboardCopiesBetweenEditors)
{
    const int first = addPerson(u"Kos"_s, u"Ola"_s, hashOf(u"OLA-6"_s));
    const int second = addPerson(u"Lis"_s, u"Jan"_s, hashOf(u"JAN-7"_s));
    addRights(first, u".,.,.,.,."_s);
    const UserAdminSettings s = settings();
    tv::zrforms::PersonnelStore store(*m_query);
    {
        // This editor is destroyed before the second one opens, so only the clipboard carries the
        // rights across.
        tv::zrforms::TQ_DLL_User_Uprawnienia editor(store, s, first, u"x"_s);
        editor.copyToClipboard();
    }
    tv::zrforms::TQ_DLL_User_Uprawnienia editor(store, s, second, u"x"_s);
    editor.pasteFromClipboard();
    editor.confirm();
    // The nine copied characters are padded with commas to 30 and given four zero levels.
    EXPECT_EQ(dkey(second), u".,.,.,.,."_s + QString(21, u',') + u"x0000"_s);
    // The fixture settings carry no help text, so the INFO button stays hidden.
    EXPECT_FALSE(editor.findChild<QWidget*>(u"XiButton6"_s)->isVisibleTo(&editor)) << "no help text: no INFO";
}

} // namespace
