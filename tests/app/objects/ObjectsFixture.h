/*
 * Fixtures for the objects tab and the object editor. ObjectsTest builds on BrowserTest and adds a
 * photo database, which is wired into the shared config together with a fixture-owned photo
 * loader. It also inserts a row with id 1, the id_p that insertObject always writes. Tests insert
 * their p_objekt rows first, then call open, which grants permissions, builds the host and the
 * window, activates the window and ends by calling sort_ob on the tab. ObjectEditorTest adds a
 * standalone TNObjekt and finds its memo by object name; setText places text and a selection in
 * that memo.
 */
#pragma once

#include "../browser/BrowserFixture.h"
#include "PhotoDb.h"
#include "browser/ProgramBrowserHost.h"
#include "browser/T_pb.h"
#include "data/ProgramPhotoLoader.h"
#include "objects/ObjectsTab.h"
#include "objects/TNObjekt.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <array>
#include <memory>

namespace tv::test {

// The main window over a main and a photo database, with the program's own
// hosts, standing on one product; helpers store objects and read them back.
class ObjectsTest : public BrowserTest
{
protected:
    // One p_objekt row as insertObject writes it. The fields keep this order so that tests can
    // aggregate-initialise a prefix only: {1, name, 500} sets id, name and k1 and leaves the rest
    // zero or empty.
    struct Object
    {
        int id = 0;
        QString name;
        int k1 = 0;
        int ksort = 0;
        QString text;
        // Bound in order to gid1..gid4.
        std::array<int, 4> gids{};
        int noG = 0;
        QString caption1;
        // gn, occ, ow and cp go to the columns of the same names, bound as doubles.
        double gn = 0;
        double occ = 0;
        double ow = 0;
        double cp = 0;
    };

    void SetUp() override
    {
        BrowserTest::SetUp();
        // Returns early if the base skipped the test or failed fatally, so nothing below runs on
        // an abandoned setup.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Built from the main database; it is released only after the base TearDown.
        m_photos = std::make_unique<PhotoDb>(*m_db);
        // Points the shared config at the photo connection and query, so code reading the config
        // finds pictures there.
        m_services->Config.PhotoDb = &m_photos->connection();
        m_services->Config.PhotoQuery = &m_photos->query();
        // m_loader is a member, so the pointer handed to the photo service stays valid for the
        // whole test.
        m_services->Photos.setHost(&m_loader);
        // The row with id 1 that every object from insertObject refers to through id_p 1.
        insert({1, QStringLiteral("Wałek")});
    }

    void TearDown() override
    {
        // The window and host go before the base TearDown, while the services and connections they
        // were built with still exist.
        m_window.reset();
        m_host.reset();
        BrowserTest::TearDown();
        m_photos.reset();
    }

    // The host must exist before the window, which is given its pointer, then prepared for the
    // users and activated, with its list sorted. Tests that open more than once reset m_window
    // between calls.
    app::T_pb& open(std::initializer_list<int> permissions)
    {
        grant(permissions);
        m_host = std::make_unique<app::ProgramBrowserHost>(*m_services);
        m_window = std::make_unique<app::T_pb>(*m_services, m_db->connection(), *m_query);
        m_window->setHost(m_host.get());
        m_window->prepare(m_services->Users);
        m_window->FormActivate();
        m_window->objectsTab().sort_ob();
        return *m_window;
    }

    // Valid only after open, since it dereferences m_window.
    app::ObjectsTab& tab() { return m_window->objectsTab(); }

    // Every field of o is bound and id_p is fixed to 1, so the struct defaults (zeros, empty
    // strings) land in the row.
    void insertObject(const Object& o)
    {
        m_query->runFresh(
            QStringLiteral("insert into p_objekt (id, id_p, nazwa, k1, ksort, stxt, gid1, gid2, "
                           "gid3, gid4, no_g, gname1, gn, occ, ow, cp) values (:id, 1, :n, :k1, "
                           ":ks, :t, :g1, :g2, :g3, :g4, :nog, :c1, :gn, :occ, :ow, :cp)"),
            [&](db::FbQuery& q) {
                q.param(QStringLiteral("id")).setInt(o.id);
                q.param(QStringLiteral("n")).setString(o.name);
                q.param(QStringLiteral("k1")).setInt(o.k1);
                q.param(QStringLiteral("ks")).setInt(o.ksort);
                q.param(QStringLiteral("t")).setString(o.text);
                // Binds g1..g4 from gids[0..3]; at() checks the index.
                for (int n = 0; n < 4; ++n)
                    q.param(QStringLiteral("g%1").arg(n + 1)).setInt(o.gids.at(std::size_t(n)));
                q.param(QStringLiteral("nog")).setInt(o.noG);
                q.param(QStringLiteral("c1")).setString(o.caption1);
                q.param(QStringLiteral("gn")).setDouble(o.gn);
                q.param(QStringLiteral("occ")).setDouble(o.occ);
                q.param(QStringLiteral("ow")).setDouble(o.ow);
                q.param(QStringLiteral("cp")).setDouble(o.cp);
            });
    }

    // Each log1 row as te|ev, in id order, e.g. 2|Edycja opisu rysunek.
    QStringList logLines() { return column(QStringLiteral("select te || '|' || ev from log1 order by id")); }

    std::unique_ptr<PhotoDb> m_photos;
    // Declared before m_host and m_window, so it is destroyed after them.
    app::ProgramPhotoLoader m_loader;
    std::unique_ptr<app::ProgramBrowserHost> m_host;
    std::unique_ptr<app::T_pb> m_window;
};

// An object editor over the same databases, for its memo and its commands.
class ObjectEditorTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // m_icons is a member declared ahead of m_editor, so it exists for the editor's whole
        // life.
        m_editor = std::make_unique<app::TNObjekt>(*m_services, m_icons);
        // A non-owning pointer into the editor's children; it is null if no child has that name.
        m_memo = m_editor->findChild<QPlainTextEdit*>(QStringLiteral("AdvMemo1"));
    }
    void TearDown() override
    {
        // The editor is released before the base teardown, while the services it was built with
        // still exist.
        m_editor.reset();
        ObjectsTest::TearDown();
    }

    // The memo's text with the selection from..to (the caret alone when equal).
    void setText(const QString& text, int from, int to)
    {
        m_memo->setPlainText(text);
        QTextCursor cursor = m_memo->textCursor();
        // The first setPosition moves the anchor as well, and the second keeps it. from may
        // therefore exceed to: (5, 2) selects 2..5 with the caret at 2.
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        m_memo->setTextCursor(cursor);
    }

    app::ObjectIcons m_icons;
    std::unique_ptr<app::TNObjekt> m_editor;
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace tv::test
