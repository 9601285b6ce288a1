/*
 * Builds and drives a real Tervana program for login tests. SetUp points the services at the
 * temporary program file, gives the debug link a per-process name and creates the program with the
 * recording main window; TearDown destroys it. startProgram must run before the login steps: it
 * answers the password notice, records its text and layout, extracts the administrator password
 * and replaces the program's terminate action with a counter. addUser and logRows each attach
 * their own connection to tvk5.fdb in the local folder, separate from the program's.
 */
#include "LoginFixture.h"

#include "PictureColours.h"
#include "db/FbConnection.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "login/LoginController.h"
#include "login/TForm1.h"
#include "schema/DatabasePaths.h"
#include "users/PasswordHasher.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tv::test {

void LoginFixture::SetUp()
{
    m_services.Config.ProgramFile = m_world.programFile();
    // Never the running program's link, nor another test process's.
    m_services.DebugLink.setName(u"tervana_test_link_"_s +
                                 QString::number(QCoreApplication::applicationPid()));
    // The program is created per test, only after the program file and link name are set on the
    // services it receives.
    m_program = std::make_unique<app::TervanaProgram>(m_services);
    m_program->setMainWindow(&m_mainWindow);
}

void LoginFixture::TearDown()
{
    // Destroys the program while the fixture's services and main window are still alive.
    m_program.reset();
}

void LoginFixture::startProgram()
{
    // The sixty-second wait allows for the first start, which creates the local databases before
    // showing the notice.
    ModalDriver driver(std::chrono::seconds(60));
    driver.expect(u"Tok1"_s, [this](ModalWindow& w) {
        m_notice = w.text(u"Label1"_s);
        auto* icon = w.find<QLabel>(u"Image2"_s);
        // Records the notice window's size, control places, icon colour shares and label font for
        // the tests to compare.
        m_noticeLook = {w.widget()->size(),
                        w.control(u"Label1"_s)->geometry(),
                        icon ? icon->geometry() : QRect(),
                        w.control(u"XiButton1"_s)->geometry(),
                        blueShare(icon),
                        redShare(icon),
                        w.control(u"Label1"_s)->font()};
        w.click(u"XiButton1"_s);
    });
    m_program->start();
    // done() being false means the expected notice never appeared during start.
    ASSERT_TRUE(driver.done()) << "no password notice";
    // The password is the run of non-space characters after "Hasło: ". For example, a notice
    // containing "Hasło: Ab3x9 " gives Ab3x9.
    const auto match = QRegularExpression(u"Hasło: (\\S+)"_s).match(m_notice);
    ASSERT_TRUE(match.hasMatch()) << m_notice.toStdString();
    m_adminPassword = match.captured(1);
    // Set after start, so a request to end the program only increments m_terminated, which tests
    // can read.
    m_program->controller().setTerminate([this] { ++m_terminated; });
}

void LoginFixture::activate()
{
    m_program->Form1().FormActivate();
}

QString LoginFixture::localFolder() const
{
    return schema::defaultLocalDatabaseFolder();
}

int LoginFixture::addUser(const QString& surname, const QString& firstName, const QString& password,
                          const QString& dkey)
{
    db::FbConnection connection;
    connection.attach(localFolder() + u"tvk5.fdb"_s, EmbeddedDb::user(), EmbeddedDb::password());
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    // The hasher is built from this query and may leave the transaction active; committing it lets
    // start() below begin a fresh one for the inserts.
    const QString hash = users::PasswordHasher::forDatabase(query).hash(password);
    if (transaction.isActive())
        transaction.commit();
    transaction.start();
    query.setSql(u"insert into PERSONEL (NAZWISKO, IMIE, FUNKCJA, WYDZIAL, PASS, ZABLOKOWANY) "
                 "values (:n, :i, '', '', :p, 0)"_s);
    query.param(u"n"_s).setString(surname);
    query.param(u"i"_s).setString(firstName);
    query.param(u"p"_s).setString(hash);
    query.exec();
    // The new user's id is read as the highest ID in PERSONEL, so nothing else may insert a row
    // between the insert and this select.
    query.setSql(u"select max(ID) from PERSONEL"_s);
    query.exec();
    const int id = query.field(0).toInt();
    // The permission row is linked to the new user, and both inserts are committed together.
    query.setSql(u"insert into UPRAWNIENIA (IDUSERA, DKEY) values (:u, :d)"_s);
    query.param(u"u"_s).setInt(id);
    query.param(u"d"_s).setString(dkey);
    query.exec();
    transaction.commit();
    return id;
}

QStringList LoginFixture::logRows(int kind)
{
    db::FbConnection connection;
    connection.attach(localFolder() + u"tvk5.fdb"_s, EmbeddedDb::user(), EmbeddedDb::password());
    db::FbTransaction transaction(connection);
    db::FbQuery query(connection, transaction);
    transaction.start();
    // Rows of one kind in ID order, each returned as "USR|EV".
    query.setSql(u"select USR, EV from LOG1 where TE = :k order by ID"_s);
    query.param(u"k"_s).setInt(kind);
    query.exec();
    QStringList rows;
    for (; !query.eof(); query.next())
        rows.append(query.asString(u"USR"_s) + u'|' + query.asString(u"EV"_s));
    transaction.commit();
    return rows;
}

} // namespace tv::test
