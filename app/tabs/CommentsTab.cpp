/*
 * Shows a product's comments in a grid beside a read-only memo holding the current comment's text.
 * The tab owns its own transaction and browse dataset on the main database. refresh stores the
 * product id and sort_comm reopens the list query; after that, the dataset's currentChanged and
 * reset signals keep the memo in step with the list. Adding, editing and deleting go through the
 * ProductTabsHost given by setHost, and without a host they do nothing. The edit and delete
 * buttons show only in edit mode.
 */
#include "CommentsTab.h"

#include "ProductTabsHost.h"
#include "TabGrid.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/DisabledControls.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"
#include "ui/WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {
constexpr int kRowGap = 4;
} // namespace

CommentsTab::CommentsTab(TVostekPlus& services, db::FbConnection& mainDb, QWidget* parent)
    : QWidget(parent), m_services(services), m_transaction(std::make_unique<db::FbTransaction>(mainDb)),
      m_dataset(std::make_unique<db::BrowseDataset>(mainDb, *m_transaction))
{
    setObjectName(u"CommentsTab"_s);
    setAccessibleName(u"Komentarze"_s);
    m_dataset->setDisplayFormats({u"dd.MM.yyyy hh:mm:ss"_s, u"dd.MM.yyyy"_s, u"hh:mm:ss"_s, QString()});
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"SplitterComments"_s);
    auto* leftPanel = new QWidget(splitter);
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(0, 0, 0, 0);
    auto* buttonRow = new QHBoxLayout;
    auto* add = TabGrid::button(u"XiButtonCommentAdd"_s, u"Dodaj"_s, leftPanel);
    buttonRow->addWidget(add);
    m_editButtons = new QWidget(leftPanel);
    m_editButtons->setObjectName(u"PanelCommentButtons"_s);
    auto* editRow = new QHBoxLayout(m_editButtons);
    editRow->setContentsMargins(0, 0, 0, 0);
    auto* edit = TabGrid::button(u"XiButtonCommentEdit"_s, u"Edytuj"_s, m_editButtons);
    auto* remove = TabGrid::button(u"XiButtonCommentDelete"_s, u"Usuń"_s, m_editButtons);
    editRow->addWidget(edit);
    editRow->addWidget(remove);
    buttonRow->addWidget(m_editButtons);
    buttonRow->addStretch(1);
    left->addLayout(buttonRow);
    m_grid = TabGrid::create(u"XDBGridCM"_s, *m_dataset,
                             {{u"CZAS"_s, u"Czas dodania"_s}, {u"NAZWA"_s, u"Tytuł notatki"_s}}, leftPanel);
    // Two lines of text per row and a small gap between rows.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height is two line spacings plus the gap. With a line spacing of 15 pixels, each row is
    // 2*15+4 = 34 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(2 * m_grid->fontMetrics().lineSpacing() + kRowGap);
    m_grid->setWordWrap(true);
    left->addWidget(m_grid, 1);
    m_memo = new QPlainTextEdit(splitter);
    m_memo->setObjectName(u"DBMemo1"_s);
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::Box);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    row->addWidget(splitter);

    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { this->add(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { this->remove(); }); });
    // Both a move of the current row and a reset of the dataset rewrite the memo, so it follows
    // the list.
    connect(m_dataset.get(), &db::BrowseDataset::currentChanged, this, [this] { showCurrent(); });
    connect(m_dataset.get(), &db::BrowseDataset::reset, this, [this] { showCurrent(); });
    // Starts in view mode: the edit and delete panel is hidden, while the add button sits outside
    // it and stays visible.
    setEditMode(false);
}

CommentsTab::~CommentsTab() = default;

QStringList CommentsTab::listLines()
{
    // Newest first by CZAS. sort_comm binds :idp to the stored product id.
    return {u"Select * from p_comment "_s, u"where ID_P =:idp"_s, u"order by czas desc"_s};
}

void CommentsTab::setEditMode(bool on)
{
    m_editButtons->setVisible(on);
}

void CommentsTab::refresh(int productId)
{
    m_productId = productId;
    sort_comm();
}

void CommentsTab::sort_comm()
{
    const ui::WaitCursor wait;
    // An active transaction is committed before the close, so the reopened query does not run
    // inside the old one.
    if (m_dataset->transaction().isActive())
        m_dataset->transaction().commit();
    m_dataset->close();
    m_dataset->setSql(listLines().join(u'\n'));
    m_dataset->param(u"idp"_s).setValue(m_productId);
    {
        // The hold covers only the open. Its block ends before showCurrent fills the memo.
        const db::DisabledControls hold(*m_dataset);
        m_dataset->open();
    }
    showCurrent();
}

void CommentsTab::showCurrent()
{
    // An empty list clears the memo instead of reading KOMENTARZ from a missing row.
    m_memo->setPlainText(m_dataset->isEmpty() ? QString() : m_dataset->asString(u"KOMENTARZ"_s));
}

bool CommentsTab::mayComment() const
{
    const auto& users = m_services.Users;
    // Any one of the three permissions is enough.
    return users.HasPermission(1) || users.HasPermission(2) || users.HasPermission(kCommentPermission);
}

void CommentsTab::editAs(int mode)
{
    // Needs the permission, a host and a product. Mode 0 adds; mode 1 edits and also needs a
    // current row.
    if (!mayComment() || !m_host || m_productId == 0)
        return;
    if (mode == 1 && m_dataset->isEmpty())
        return;
    // ParentId is set to the product before the host's editor runs.
    m_services.ParentId = m_productId;
    const std::optional<int> saved = m_host->editComment(*m_dataset, mode);
    // An empty optional means nothing was saved. Otherwise the list is re-read and the cursor is
    // moved to the saved id.
    if (!saved)
        return;
    sort_comm();
    sql::MysysSql().LocateId(*m_dataset, *saved);
}

void CommentsTab::add()
{
    editAs(0);
}

void CommentsTab::edit()
{
    editAs(1);
}

void CommentsTab::remove()
{
    if (m_dataset->isEmpty() || !m_host)
        return;
    // The title is read while the row still exists, because the log line needs it after the
    // delete.
    const QString title = m_dataset->asString(u"NAZWA"_s);
    if (!m_host->deleteRecord(*m_dataset, u"nazwa"_s, u"p_comment"_s))
        return;
    // Logged only after the host reports the delete as done.
    m_services.Log.Write(kDeleteLogKind, m_services.Users.FullName, u"Kasowanie komentarza  "_s + title);
    sort_comm();
}

} // namespace tv::app
