/*
 * Shows a product's objects in a grid, with the selected object's description, up to four pictures
 * and four parameters beside it, and runs the add, edit and delete commands. Reads and writes use
 * separate transactions: m_transaction holds the list dataset, while m_writeTransaction carries
 * m_query for id generation and the editor's saves. The dataset and the grid follow each other's
 * current row through two connections. showObject does not draw pictures itself; it starts the
 * delay timer, whose event calls loadPictures.
 */
#include "ObjectsTab.h"

#include "DescriptionHighlighter.h"
#include "ObjectGridDelegate.h"
#include "ObjectStore.h"
#include "TKCW.h"
#include "TNObjekt.h"
#include "browser/Tibtimer.h"
#include "data/SlotGuard.h"
#include "db/BrowseDataset.h"
#include "db/DatasetModel.h"
#include "db/DisabledControls.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "settings/TMemoView.h"
#include "sql/MysysSql.h"
#include "ui/WaitCursor.h"
#include "util/NumberFormat.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Five minutes in milliseconds, handed to the list transaction's rollback-on-timeout setting.
constexpr int kIdleRollbackMs = 5 * 60 * 1000;
// The KSORT column, which setEditMode shows only in edit mode.
constexpr int kSortColumn = 1;

look::XiButton* button(const QString& name, const QString& text, QWidget* parent, QBoxLayout* layout)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

QString formatted(double value)
{
    return util::NumberFormat::format(value, u"0.##");
}

} // namespace

ObjectsTab::ObjectsTab(TVostekPlus& services, db::FbConnection& mainDb, const db::BrowseDataset& products,
                       QWidget* parent)
    : QWidget(parent), m_services(services), m_products(products),
      m_transaction(std::make_unique<db::FbTransaction>(mainDb)),
      m_objects(std::make_unique<db::BrowseDataset>(mainDb, *m_transaction)),
      m_writeTransaction(std::make_unique<db::FbTransaction>(mainDb)),
      m_query(std::make_unique<db::FbQuery>(mainDb, *m_writeTransaction)), m_pictureTimer(new Tibtimer(this))
{
    setObjectName(u"PanelObiekty"_s);
    m_transaction->setRollbackOnTimeout(kIdleRollbackMs);
    build();
    // When the dataset moves, the grid is moved to the same row, keeping its current column
    // (column 0 when it has none). showObject is skipped while rereadAt holds m_refreshSuppressed.
    connect(m_objects.get(), &db::BrowseDataset::currentChanged, this, [this](int row) {
        if (row >= 0 && m_grid->currentIndex().row() != row)
            m_grid->setCurrentIndex(m_model->index(row, qMax(0, m_grid->currentIndex().column())));
        if (!m_refreshSuppressed)
            showObject();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Each direction acts only when the rows differ. Here the dataset is moved only
                // when the grid row is not its recNo, and the handler above moves the grid only
                // when the rows differ, so the two connections do not chase each other.
                if (current.isValid() && current.row() != m_objects->recNo())
                    m_model->setCurrentRow(current.row());
            });
    connect(m_pictureTimer, &Tibtimer::OnAfterScroll, this, [this] { guarded([this] { loadPictures(); }); });
}

ObjectsTab::~ObjectsTab() = default;

void ObjectsTab::build()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"SplitterObiekty"_s);
    layout->addWidget(splitter);

    auto* left = new QWidget(splitter);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_buttons = new QWidget(left);
    m_buttons->setObjectName(u"PanelObjectButtons"_s);
    auto* buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto* add = button(u"XiButton22"_s, u"Dodaj"_s, m_buttons, buttonRow);
    auto* edit = button(u"XiButton23"_s, u"Edytuj"_s, m_buttons, buttonRow);
    auto* remove = button(u"XiButton24"_s, u"Usuń"_s, m_buttons, buttonRow);
    buttonRow->addStretch(1);
    leftColumn->addWidget(m_buttons);
    m_grid = new QTableView(left);
    m_grid->setObjectName(u"XDBGrid2"_s);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(255, 255, 196));
    m_grid->setPalette(palette);
    m_model = new db::DatasetModel(*m_objects, this);
    m_model->setColumns(
        {{u"ICO"_s, u"."_s}, {u"KSORT"_s, u"sort"_s}, {u"NAZWA"_s, u"Nazwa"_s}, {u"K1"_s, u"Kategoria"_s}});
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new ObjectGridDelegate(m_icons, m_grid));
    // The icon column is the icon size plus 8 pixels of margin, that is 24 pixels.
    m_grid->horizontalHeader()->resizeSection(0, ObjectIcons::kSize + 8);
    m_grid->horizontalHeader()->resizeSection(kSortColumn, 44);
    m_grid->horizontalHeader()->resizeSection(2, 200);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    leftColumn->addWidget(m_grid, 1);

    auto* right = new QWidget(splitter);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    m_memo = new QPlainTextEdit(right);
    m_memo->setObjectName(u"AdvMemo1"_s);
    m_memo->setReadOnly(true);
    // The filter goes on the viewport because a scroll area's mouse events arrive there.
    // eventFilter turns a double-click into showDescription.
    m_memo->viewport()->installEventFilter(this);
    DescriptionHighlighter::attach(m_memo);
    rightColumn->addWidget(m_memo, 1);

    m_bottom = new QWidget(right);
    m_bottom->setObjectName(u"PanelBottom"_s);
    auto* bottom = new QHBoxLayout(m_bottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    for (int n = 0; n < ObjectRecord::kPictures; ++n) {
        auto* column = new QVBoxLayout;
        auto* image = new QLabel(m_bottom);
        image->setObjectName(u"Image"_s + QString::number(n + 1));
        image->setFixedSize(kPictureWidth, kPictureHeight);
        // Each picture label is filtered too, so a double-click opens that slot's photo.
        image->installEventFilter(this);
        m_pictures.at(std::size_t(n)) = image;
        column->addWidget(image);
        auto* caption = new QLabel(m_bottom);
        caption->setObjectName(u"LabelG"_s + QString::number(n + 1));
        caption->setFixedWidth(kPictureWidth);
        m_captions.at(std::size_t(n)) = caption;
        column->addWidget(caption);
        bottom->addLayout(column);
    }
    auto* parameters = new QWidget(m_bottom);
    parameters->setObjectName(u"PanelParametry"_s);
    auto* grid = new QGridLayout(parameters);
    const QStringList names = {u"Na cykl"_s, u"OCC"_s, u"OW"_s, u"CP"_s};
    for (int i = 0; i < names.size(); ++i) {
        grid->addWidget(new QLabel(names.at(i), parameters), i, 0);
        auto* value = new QLabel(parameters);
        value->setObjectName(u"LabelParam"_s + QString::number(i + 1));
        m_parameters.at(std::size_t(i)) = value;
        grid->addWidget(value, i, 1);
    }
    auto* calculate = new look::XiButton(u"kalkulacja czasu"_s, parameters);
    calculate->setObjectName(u"XiButton25"_s);
    // The button spans both columns of the row under the four parameters, which is row 4.
    grid->addWidget(calculate, names.size(), 0, 1, 2);
    bottom->addWidget(parameters);
    bottom->addStretch(1);
    rightColumn->addWidget(m_bottom);
    left->setMinimumWidth(300);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({420, 800});

    connect(add, &QPushButton::clicked, this, [this] { guarded([this] { this->add(); }); });
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { this->edit(); }); });
    connect(remove, &QPushButton::clicked, this, [this] { guarded([this] { this->remove(); }); });
    connect(calculate, &QPushButton::clicked, this, [this] { guarded([this] { calculateTime(); }); });
    // The tab starts in view mode: command buttons and sort column hidden.
    setEditMode(false);
}

void ObjectsTab::setEditMode(bool on)
{
    m_buttons->setVisible(on);
    m_grid->setColumnHidden(kSortColumn, !on);
}

void ObjectsTab::sort_ob()
{
    // With no product rows the id is 0, and that is what idp is bound to.
    const int productId = m_products.isEmpty() ? 0 : m_products.asInt(u"ID"_s);
    if (m_transaction->isActive())
        m_transaction->commit();
    m_objects->close();
    // The SQL is rebuilt on every call, so rights given through setRights take effect on the next
    // re-read.
    m_objects->setSql(ObjectStore::listLines(m_rights).join(u'\n'));
    m_objects->param(u"idp"_s).setInt(productId);
    {
        // The inner block limits held to the open call alone.
        db::DisabledControls held(*m_objects);
        m_objects->open();
    }
    if (!m_refreshSuppressed)
        showObject();
}

void ObjectsTab::finish()
{
    // The list only reads; ending it needs no commit (and no commit trigger).
    if (m_transaction->isActive())
        m_transaction->rollback();
    if (m_writeTransaction->isActive())
        m_writeTransaction->rollback();
}

void ObjectsTab::clearPictures()
{
    for (std::size_t n = 0; n < m_pictures.size(); ++n) {
        m_pictures.at(n)->clear();
        m_pictures.at(n)->unsetCursor();
        m_captions.at(n)->clear();
    }
}

void ObjectsTab::showObject()
{
    // Pictures are always cleared first, so the previous object's images never linger while the
    // new ones wait for the timer.
    clearPictures();
    if (!m_objects->isOpen() || m_objects->isEmpty()) {
        m_memo->clear();
        for (QLabel* value : m_parameters)
            value->clear();
        return;
    }
    const ObjectRecord r = ObjectRecord::fromCurrent(*m_objects);
    m_memo->setPlainText(r.text);
    // With pictures hidden, the whole bottom panel is hidden, parameters included, and the timer
    // is not started.
    if (r.hidePictures) {
        m_bottom->hide();
    } else {
        m_bottom->show();
        m_pictureTimer->Start();
    }
    for (std::size_t n = 0; n < m_captions.size(); ++n)
        m_captions.at(n)->setText(r.captions.at(n));
    // The first value is the per-cycle quantity, without a unit; the other three carry sec., /h
    // and min.
    m_parameters.at(0)->setText(formatted(r.perCycle));
    m_parameters.at(1)->setText(formatted(r.occ) + u" sec."_s);
    m_parameters.at(2)->setText(formatted(r.ow) + u" /h"_s);
    m_parameters.at(3)->setText(formatted(r.cp) + u" min."_s);
}

void ObjectsTab::loadPictures()
{
    if (!m_objects->isOpen() || m_objects->isEmpty())
        return;
    const ObjectRecord r = ObjectRecord::fromCurrent(*m_objects);
    if (r.hidePictures)
        return;
    // Slots are 1-based here to match picture(n). A photo id of 0 marks an empty slot, whose label
    // stays blank with the default cursor.
    for (int n = 1; n <= ObjectRecord::kPictures; ++n) {
        const int id = r.photoIds.at(std::size_t(n - 1));
        if (id == 0)
            continue;
        m_services.Photos.PhotoToImage(picture(n), true, id, n);
        // The pointing cursor marks the labels that react to a double-click; clearPictures resets
        // it.
        picture(n)->setCursor(Qt::PointingHandCursor);
    }
    // Emitted even when every photo id was 0 and nothing was drawn.
    Q_EMIT picturesLoaded(r.id);
}

bool ObjectsTab::runEditor(TNObjekt& editor, bool insert)
{
    // insert is captured by value, so the saver writes through insert or update depending on how
    // the editor was opened. Exceptions from ObjectStore, such as the AppError for a vanished row,
    // are not caught in the lambda.
    editor.setSaver([this, insert](const ObjectRecord& record) {
        ui::WaitCursor wait;
        if (insert)
            ObjectStore::insert(*m_query, record);
        else
            ObjectStore::update(*m_query, record);
    });
    return editor.exec() == TNObjekt::kResultOk;
}

bool ObjectsTab::add()
{
    if (m_products.isEmpty())
        return false;
    const int productId = m_products.asInt(u"ID"_s);
    // The id is taken before the editor opens. A cancelled editor therefore still consumes a
    // generator value.
    const qint64 id = sql::MysysSql().GenId(*m_query, u"GEN_P_OBJEKT_ID"_s, 1);
    // Generators stand outside transactions: nothing stays open while the editor is.
    if (m_writeTransaction->isActive())
        m_writeTransaction->commit();
    // A non-positive id counts as failure. The check comes after the commit, so the write
    // transaction is ended either way.
    if (id <= 0)
        return false;
    TNObjekt editor(m_services, m_icons, window());
    editor.load(ObjectRecord::fresh(int(id), productId));
    editor.setWindowTitle(u" Dodaj obiekt"_s);
    if (!runEditor(editor, true))
        return false;
    // The list is re-read and positioned on the new id, because where the new row lands depends on
    // ksort and the name.
    rereadAt(int(id));
    showObject();
    log(u"Dodanie opisu "_s);
    return true;
}

bool ObjectsTab::edit()
{
    if (!m_objects->isOpen() || m_objects->isEmpty())
        return false;
    const ObjectRecord current = ObjectRecord::fromCurrent(*m_objects);
    TNObjekt editor(m_services, m_icons, window());
    editor.load(current);
    editor.loadg();
    editor.setWindowTitle(u" Edytuj obiekt"_s);
    if (!runEditor(editor, false))
        return false;
    // The edited row is located again by its id, since a changed ksort or name can move it in the
    // sort order.
    rereadAt(current.id);
    log(u"Edycja opisu "_s);
    showObject();
    return true;
}

bool ObjectsTab::remove()
{
    if (!m_objects->isOpen() || m_objects->isEmpty())
        return false;
    // The name is read before deletion, because after sort_ob the current row is a different
    // object.
    const QString name = m_objects->asString(u"NAZWA"_s);
    // When RecordDelete returns false, the list is not re-read and nothing is logged.
    if (!m_services.RecordForm.RecordDelete(*m_objects, u"nazwa"_s, u"p_objekt"_s))
        return false;
    sort_ob();
    m_services.Log.Write(kLogKind, m_services.Users.FullName, u"Usówanie opisu "_s + name);
    return true;
}

void ObjectsTab::rereadAt(int id)
{
    m_refreshSuppressed = true;
    // The guard clears the flag even when sort_ob or LocateId throws, so later row changes show
    // objects again.
    const auto release = qScopeGuard([this] { m_refreshSuppressed = false; });
    sort_ob();
    // LocateId runs while still suppressed. Callers must therefore call showObject themselves, as
    // add and edit do.
    sql::MysysSql().LocateId(*m_objects, id);
}

void ObjectsTab::log(const QString& text)
{
    // On an empty list the log entry carries only the text.
    const QString name = m_objects->isEmpty() ? QString() : m_objects->asString(u"NAZWA"_s);
    m_services.Log.Write(kLogKind, m_services.Users.FullName, text + name);
}

void ObjectsTab::showPicture(int slot)
{
    if (!m_objects->isOpen() || m_objects->isEmpty())
        return;
    // slot is 1-based, matching the GID1 to GID4 columns. The id is read from the dataset, not
    // from the label.
    const int id = m_objects->asInt(u"GID"_s + QString::number(slot));
    if (id != 0)
        m_services.Photos.ShowPhoto(slot, id, u"grafika"_s, window());
}

void ObjectsTab::showDescription()
{
    // An empty description opens no viewer.
    if (m_memo->toPlainText().isEmpty())
        return;
    TMemoView viewer(window());
    viewer.setWindowTitle(m_objects->isEmpty() ? QString() : m_objects->asString(u"NAZWA"_s));
    viewer.setText(m_memo->toPlainText());
    viewer.exec();
}

void ObjectsTab::calculateTime()
{
    TKCW calculator(window());
    // When the list is closed or empty, the calculator opens with all four values at 0.
    if (m_objects->isOpen() && !m_objects->isEmpty())
        calculator.buduj(float(m_objects->asDouble(u"GN"_s)), float(m_objects->asDouble(u"OCC"_s)),
                         float(m_objects->asDouble(u"OW"_s)), float(m_objects->asDouble(u"CP"_s)));
    else
        calculator.buduj(0, 0, 0, 0);
    calculator.exec();
}

bool ObjectsTab::eventFilter(QObject* watched, QEvent* event)
{
    // Double-clicks on the memo viewport or on a picture label are consumed here. Every other
    // event goes to the base filter.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_memo->viewport()) {
            guarded([this] { showDescription(); });
            return true;
        }
        for (int n = 1; n <= ObjectRecord::kPictures; ++n)
            if (watched == picture(n)) {
                guarded([this, n] { showPicture(n); });
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tv::app
