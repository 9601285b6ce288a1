// The main window's two menus: the product grid's right-click menu and the
// administration menu.
#include "BrowserHost.h"
#include "ProductBrowser.h"
#include "T_pb.h"
#include "backup/BackupCommand.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "filter/TMultiFiltr.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "ui/MysysWindow.h"
#include "ui/VdxSet.h"

#include <QMenu>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace tv::app {

void T_pb::buildGridMenu()
{
    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(u"PopupMenu1"_s);
    // Each item puts the current row's field into the matching filter box and re-sorts.
    m_gridMenu->addAction(u"Filtruj w/g aktualnej grupy1"_s, this,
                          [this] { filterByCurrent(m_ui.group1, u"GRUPA1"_s); });
    m_gridMenu->addAction(u"Filtruj w/g aktualnej grupy2"_s, this,
                          [this] { filterByCurrent(m_ui.group2, u"GRUPA2"_s); });
    m_gridMenu->addAction(u"Filtruj w/g aktualnego wydziału"_s, this,
                          [this] { filterByCurrent(m_ui.department, u"DZIAL"_s); });
    connect(m_ui.grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_gridMenu->popup(m_ui.grid->viewport()->mapToGlobal(at)); });
}

void T_pb::filterByCurrent(records::TMultiFiltr* box, const QString& field)
{
    // A filter the station fixed stays as it is.
    if (box->locked())
        return;
    guarded([&] {
        // On an empty list the box gets an empty value instead of a field read from no row.
        box->SetValue(m_products->isEmpty() ? QString() : m_products->asString(field), 0);
        m_browser->sort();
    });
}

void T_pb::buildAdminMenu()
{
    m_adminMenu = new QMenu(this);
    m_adminMenu->setObjectName(u"PopupMenu2"_s);
    // forward builds a handler for one item name. The host is asked only when it is set and the
    // session has administration rights; otherwise the item does nothing.
    const auto forward = [this](const QString& item) {
        return [this, item] {
            guarded([&] {
                if (m_host && m_rights.administration)
                    m_host->adminItem(item);
            });
        };
    };
    // Personel goes straight to the user services, without forward's rights check.
    m_adminMenu->addAction(u"Personel "_s, this,
                           [this] { guarded([this] { m_services.Users.ShowUserAdmin(true); }); });
    m_adminMenu->addAction(u"Ustawienia"_s, this, forward(u"Ustawienia"_s));
    m_adminMenu->addAction(u"Log czynności"_s, this, [this] {
        guarded([this] {
            // The menu is an administrator's; the command itself checks too.
            if (!m_services.Users.LoggedIn || !m_services.Users.HasPermission(1)) {
                ui::VdxSet::Dok1(u"Log czynności może przeglądać tylko administrator."_s, false, 2);
                return;
            }
            m_services.Log.ShowViewer(true);
        });
    });
    QMenu* dictionaries = m_adminMenu->addMenu(u"Słowniki"_s);
    for (const QString& item : {u"Grupa 1"_s, u"Grupa 2"_s, u"Dział / Wydział"_s, u"Zwroty technologiczne"_s})
        dictionaries->addAction(item, this, forward(item));
    m_adminMenu->addAction(u"Informacje o bazie danych"_s, this, [this] {
        guarded([this] {
            auto& config = m_services.Config;
            // Nothing is shown when no main database is set.
            if (config.MainDb)
                m_services.Info.ShowDatabaseInfo(*config.MainDb, config.UsePhotoDb ? config.PhotoDb : nullptr,
                                                 config.UseFileDb ? config.FileDb : nullptr);
        });
    });
    // Each backup action creates a new BackupCommand for just that call.
    m_adminMenu->addAction(u"Kopia zapasowa baz danych"_s, this,
                           [this] { guarded([this] { BackupCommand(m_services, this).run(); }); });
    m_adminMenu->addAction(u"Przywróć z kopii zapasowej"_s, this, [this] {
        guarded([this] {
            // The databases were replaced and attached again: back to the login window.
            if (BackupCommand(m_services, this).restore())
                close();
        });
    });
    m_adminMenu->addAction(u"Ustawienia kopii zapasowych"_s, this,
                           [this] { guarded([this] { BackupCommand(m_services, this).editSettings(); }); });
    connect(m_ui.administration, &QPushButton::clicked, this,
            [this] { ui::MysysWindow::PopupAtCursor(m_adminMenu); });
}

} // namespace tv::app
