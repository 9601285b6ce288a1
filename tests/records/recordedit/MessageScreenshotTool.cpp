// Screenshots of two messages the program shows, each from the real code path:
// the first-start notice of a program started in a fresh world, and the
// message of a record editor refusing a character Windows-1250 cannot hold.
// Drawn inside a simple window frame (under Xvfb there is no window manager).
//   xvfb-run -a -s "-screen 0 1280x1024x24" message_screenshots <output folder>
#include "EmbeddedDb.h"
#include "FramedGrab.h"
#include "ModalDriver.h"
#include "StartFolders.h"
#include "data/RecordDescriptions.h"
#include "db/BrowseDataset.h"
#include "db/FbQuery.h"
#include "login/MainWindowHost.h"
#include "login/TervanaProgram.h"
#include "multiedit/TMultiEdit.h"
#include "recordedit/TZR_FO.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <iostream>

using namespace Qt::StringLiterals;
using tv::test::ModalDriver;
using tv::test::ModalWindow;

namespace {

class NoMainWindow final : public tv::app::MainWindowHost
{
public:
    void prepare(const tv::users::TZR_Users&) override {}
    void exec() override {}
};

bool grabInto(ModalWindow& w, const QString& file)
{
    // Repaints first so the grab holds the window's current contents.
    QWidget* window = w.widget();
    window->repaint();
    return tv::test::framedGrab(window).save(file);
}

bool firstStartNotice(const QString& file)
{
    // A fresh set of start folders makes the program take its first-start path.
    tv::test::StartFolders world;
    tv::TVostekPlus services;
    services.Config.ProgramFile = world.programFile();
    // The process id in the link name keeps two runs at the same time from sharing a link.
    services.DebugLink.setName(u"tervana_screenshot_link_"_s +
                               QString::number(QCoreApplication::applicationPid()));
    NoMainWindow mainWindow;
    auto program = std::make_unique<tv::app::TervanaProgram>(services);
    program->setMainWindow(&mainWindow);
    bool saved = false;
    ModalDriver driver(std::chrono::seconds(120));
    // The notice is grabbed while it is open, then closed with its button so start can return.
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        saved = grabInto(w, file);
        w.click(u"XiButton1"_s);
    });
    program->start();
    return saved;
}

bool refusedText(const QString& file)
{
    tv::test::EmbeddedDb db(3, u"tvk5.fdb"_s);
    if (!db.isReady()) {
        std::cerr << "no embedded engine: " << db.error().toStdString() << '\n';
        return false;
    }
    // The main schema is installed so that p_prod exists for the product form.
    tv::schema::SchemaInstaller(db.connection()).install(tv::schema::DatabaseKind::Main);
    tv::db::FbTransaction transaction(db.connection());
    tv::db::FbQuery query(db.connection(), transaction);
    tv::TVostekPlus services;
    services.Config.MainQuery = &query;
    tv::db::FbTransaction browseTransaction(db.connection());
    tv::db::BrowseDataset products(db.connection(), browseTransaction);
    products.setSql(u"select * from p_prod order by id"_s);
    products.open();
    tv::records::TZR_FO& form = services.RecordForm;
    // Fills the shared record form with the product description.
    tv::app::RecordDescriptions::RE_Produkt(form);

    bool saved = false;
    ModalDriver driver;
    driver.expect(u"ZR_FO_RecordEdit1"_s, [](ModalWindow& w) {
        // Focuses a numbered field and inserts text into it as a paste would, which bypasses the
        // per-key filter; a missing field is skipped.
        const auto type = [&w](int number, const QString& text) {
            if (auto* input = w.find<tv::records::TMultiEdit>(u"MultiEdit"_s + QString::number(number))) {
                input->edit()->setFocus(Qt::OtherFocusReason);
                input->edit()->insert(text); // as pasted
            }
        };
        type(1, u"Kubek termiczny 0,4 l"_s);
        type(6, u"Narzędziownia \U0001F600"_s);
        // The first button tries to save and brings up the refusal message handled by the next
        // step; the second button then closes the editor.
        w.click(u"XiButton1"_s);
        w.click(u"XiButton2"_s);
    });
    driver.expect(u"Tok1"_s, [&](ModalWindow& w) {
        saved = grabInto(w, file);
        w.click(u"XiButton1"_s);
    });
    form.RecordEdit(products, tv::records::TZR_FO::ModeAdd);
    // The query is a local of this function, so the config no longer points at it.
    services.Config.MainQuery = nullptr;
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Uses the first argument as the output folder, or the current folder if none is given, and
    // creates it if needed.
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s).absolutePath();
    QDir().mkpath(folder);
    // The engine is prepared once, before any embedded database is opened.
    tv::test::EmbeddedDb::prepareEngine();
    int failures = 0;
    for (const auto& [name, take] : {std::pair{u"first-start-notice.png"_s, &firstStartNotice},
                                     std::pair{u"refused-text.png"_s, &refusedText}}) {
        // Each screenshot function returns whether its file was saved; any failure makes the exit
        // code 1.
        if (!take(folder + u'/' + name)) {
            std::cerr << "not saved: " << name.toStdString() << '\n';
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
