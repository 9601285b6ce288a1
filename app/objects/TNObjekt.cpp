/*
 * Builds and runs the object editor dialog. load() copies a record into the controls and keeps it
 * as the base, loadg() then draws the stored pictures, and record() reads the controls back over
 * that base, so fields without a control survive an edit. Picture slots are numbered 1 to 4 in
 * object names, photoId(), changePicture() and clearPicture(), while m_frames, m_captions and
 * m_photoIds are indexed 0 to 3. confirm() checks the name, passes record() to the saver and
 * closes with kResultOk only when nothing throws.
 */
#include "TNObjekt.h"

#include "DescriptionHighlighter.h"
#include "MarkupComboBox.h"
#include "MemoCommands.h"
#include "ObjectIcons.h"
#include "data/SlotGuard.h"
#include "db/FbQuery.h"
#include "db/FbTransaction.h"
#include "look/XiButton.h"
#include "services/TVostekPlus.h"
#include "sql/MysysSql.h"
#include "templates/Twzorce.h"
#include "ui/VdxSet.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <limits>

using namespace Qt::StringLiterals;

namespace tv::app {

namespace {

// Passed as the last argument of every ui::VdxSet::Dok1 call in this file.
constexpr int kMessageScheme = 2;

// An icon list item: filled, the icon 2 pixels in, no text.
class IconItemDelegate final : public QStyledItemDelegate
{
public:
    // Keeps a reference to the icon set, so the ObjectIcons must outlive the combo box that owns
    // this delegate.
    IconItemDelegate(const ObjectIcons& icons, QObject* parent) : QStyledItemDelegate(parent), m_icons(icons)
    {
    }

    // Paints only the background and the row's icon. The item's text is never drawn, so the combo
    // shows pictures alone.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->drawPixmap(option.rect.topLeft() + QPoint(2, 2), m_icons.icon(index.row()));
    }
    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        // Width kSize + 8 and height kSize + 4 leave 2 pixels above and below the icon drawn at
        // (2, 2). They also leave 2 pixels on its left and 6 on its right.
        return {ObjectIcons::kSize + 8, ObjectIcons::kSize + 4};
    }

private:
    const ObjectIcons& m_icons;
};

look::XiButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Services and icons are held by reference for the dialog's whole life. The whole form is built
// here, before any load() call.
TNObjekt::TNObjekt(TVostekPlus& services, const ObjectIcons& icons, QWidget* parent)
    : QDialog(parent), m_services(services), m_icons(icons)
{
    setObjectName(u"TNObjekt"_s);
    setWindowFlag(Qt::Tool);
    build();
}

void TNObjekt::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Edit1"_s);
    m_name->setFrame(false);
    form->addRow(u"Nazwa"_s, m_name);
    m_sort = new QSpinBox(this);
    m_sort->setObjectName(u"SpinEdit1"_s);
    // The full int range lets load() show any stored sort weight without the spin box clamping it.
    m_sort->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    form->addRow(u"Pole sort"_s, m_sort);
    m_category = new MarkupComboBox(this);
    m_category->setObjectName(u"ComboBox1"_s);
    m_category->addItems(
        {u"<B>T</B>ECHNOLOGIA"_s, u"<B>P</B>RODUKCJA"_s, u"<B>U</B>TRZYMANIE RUCHU"_s, u"<B>I</B>NNE"_s});
    form->addRow(u"Kategoria"_s, m_category);
    layout->addLayout(form);

    auto* memoRow = new QHBoxLayout;
    auto* memoLabel = new QLabel(u"Opis, \nlista, etc. "_s, this);
    memoLabel->setObjectName(u"Label4"_s);
    memoRow->addWidget(memoLabel, 0, Qt::AlignTop);
    auto* memoColumn = new QVBoxLayout;
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"AdvMemo1"_s);
    m_memo->setAccessibleName(u"Opis"_s);
    DescriptionHighlighter::attach(m_memo);
    // The template chooser lambda captures this, so it may only run while the dialog exists.
    m_commands = new MemoCommands(m_memo, true);
    m_commands->setTemplateChooser([this] { return Twzorce::choose(m_services, this); });
    m_commands->setPhraseDictionary(m_services.Dictionaries);
    memoColumn->addWidget(m_memo, 1);
    auto* hint = new QLabel(u"otwórz menu prawym przyciskiem myszy"_s, this);
    hint->setObjectName(u"Label5"_s);
    memoColumn->addWidget(hint);
    memoRow->addLayout(memoColumn, 1);
    layout->addLayout(memoRow, 1);

    layout->addWidget(buildPictures());
    layout->addWidget(buildParameters());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = button(u"XiButtonOK"_s, u"OK"_s, this);
    auto* cancel = button(u"XiButtonCancel"_s, u"Anuluj"_s, this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // OK does not close directly, because confirm() decides. Cancel closes with 0, which is not
    // kResultOk.
    connect(ok, &QPushButton::clicked, this, &TNObjekt::confirm);
    connect(cancel, &QPushButton::clicked, this, [this] { done(0); });
}

QWidget* TNObjekt::buildPictures()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"PanelGrafiki"_s);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(u"Grafiki"_s, panel), 0, 0, 1, ObjectRecord::kPictures);
    // n is the 0-based array index. Object names and the slot passed to changePicture() and
    // clearPicture() use n + 1.
    for (int n = 0; n < ObjectRecord::kPictures; ++n) {
        const QString number = QString::number(n + 1);
        auto* frame = new QLabel(panel);
        frame->setObjectName(u"Image"_s + number);
        frame->setFixedSize(kFrameWidth, kFrameHeight);
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(0);
        frame->setAlignment(Qt::AlignCenter);
        m_frames.at(std::size_t(n)) = frame;
        grid->addWidget(frame, 1, n);
        auto* caption = new QLineEdit(panel);
        caption->setObjectName(u"EditG"_s + number);
        caption->setFrame(false);
        m_captions.at(std::size_t(n)) = caption;
        grid->addWidget(caption, 2, n);
        auto* row = new QHBoxLayout;
        auto* change = button(u"XiButtonG"_s + number, u"Dodaj / zmień"_s, panel);
        auto* clear = button(u"XiButtonX"_s + number, u"X"_s, panel);
        row->addWidget(change, 1);
        row->addWidget(clear);
        grid->addLayout(row, 3, n);
        connect(change, &QPushButton::clicked, this,
                [this, n] { guarded([this, n] { changePicture(n + 1); }); });
        connect(clear, &QPushButton::clicked, this, [this, n] { clearPicture(n + 1); });
    }
    m_hidePictures = new QCheckBox(u"Ukryj grafiki"_s, panel);
    m_hidePictures->setObjectName(u"CheckBox1"_s);
    grid->addWidget(m_hidePictures, 4, 0);
    m_icon = new QComboBox(panel);
    m_icon->setObjectName(u"ComboBoxIco"_s);
    // The delegate is parented to the combo box, so it is deleted with it.
    m_icon->setItemDelegate(new IconItemDelegate(m_icons, m_icon));
    for (int i = 0; i < m_icons.list().size(); ++i)
        m_icon->addItem(QIcon(m_icons.icon(i)), QString());
    // Allowing one more row than there are icons lets the popup show every icon at once.
    m_icon->setMaxVisibleItems(int(m_icons.list().size()) + 1);
    grid->addWidget(m_icon, 4, 1);
    return panel;
}

QWidget* TNObjekt::buildParameters()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(u"PanelParametry"_s);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(u"Parametry \nspecjalne"_s, panel);
    title->setObjectName(u"Label10"_s);
    row->addWidget(title);
    auto* form = new QGridLayout;
    const std::array<std::pair<QString, QString>, 4> labels = {
        {{u"Ilość na Cykl"_s, QString()},
         {u"Optymalny czas cyklu  (OCC)"_s, u"sec."_s},
         {u"Optymalna wydajność  (OW)"_s, u"szt / h"_s},
         {u"Czas przygotowania  (CP)"_s, u"min."_s}}};
    // Rows 0 to 3 map to perCycle, occ, ow and cp in load() and record(), so the order of the
    // labels must stay in step with them.
    for (int i = 0; i < 4; ++i) {
        form->addWidget(new QLabel(labels.at(std::size_t(i)).first, panel), i, 0);
        auto* value = new QDoubleSpinBox(panel);
        value->setObjectName(u"FloatEdit"_s + QString::number(i + 1));
        value->setDecimals(2);
        value->setSingleStep(0.1); // PageUp steps ten of these: 1
        value->setRange(-1e9, 1e9);
        m_parameters.at(std::size_t(i)) = value;
        form->addWidget(value, i, 1);
        form->addWidget(new QLabel(labels.at(std::size_t(i)).second, panel), i, 2);
    }
    row->addLayout(form);
    m_hideParameters = new QCheckBox(u"Ukryj parametry specjalne"_s, panel);
    m_hideParameters->setObjectName(u"CheckBox2"_s);
    row->addWidget(m_hideParameters, 0, Qt::AlignTop);
    row->addStretch(1);
    return panel;
}

void TNObjekt::load(const ObjectRecord& record)
{
    // This copy is the base record() builds on, keeping the ids and any fields the editor has no
    // control for.
    m_loaded = record;
    m_name->setText(record.name);
    m_sort->setValue(record.sortWeight);
    // A category outside 0..3 shows as no selection (index -1) instead of being mapped to an item.
    m_category->setCurrentIndex(record.category >= 0 && record.category < 4 ? record.category : -1);
    m_memo->setPlainText(record.text);
    for (std::size_t n = 0; n < std::size_t(ObjectRecord::kPictures); ++n) {
        m_captions.at(n)->setText(record.captions.at(n));
        m_photoIds.at(n) = record.photoIds.at(n);
        // Frames are emptied here and not redrawn. loadg() draws the pictures of the slots whose
        // id is non-zero.
        m_frames.at(n)->clear();
    }
    m_hidePictures->setChecked(record.hidePictures);
    // An icon index outside the list falls back to the first icon; e.g. 40 with 30 icons shows
    // icon 0.
    m_icon->setCurrentIndex(record.icon >= 0 && record.icon < m_icon->count() ? record.icon : 0);
    m_hideParameters->setChecked(record.hideParameters);
    const std::array<double, 4> values = {record.perCycle, record.occ, record.ow, record.cp};
    for (std::size_t i = 0; i < values.size(); ++i)
        m_parameters.at(i)->setValue(values.at(i));
}

ObjectRecord TNObjekt::record() const
{
    ObjectRecord r = m_loaded;
    r.name = m_name->text();
    r.sortWeight = m_sort->value();
    // A category the list does not know (500) stays as it was.
    if (m_category->currentIndex() >= 0)
        r.category = m_category->currentIndex();
    r.text = m_memo->toPlainText();
    for (std::size_t n = 0; n < std::size_t(ObjectRecord::kPictures); ++n) {
        r.captions.at(n) = m_captions.at(n)->text();
        r.photoIds.at(n) = m_photoIds.at(n);
    }
    r.hidePictures = m_hidePictures->isChecked();
    r.icon = m_icon->currentIndex();
    r.hideParameters = m_hideParameters->isChecked();
    r.perCycle = m_parameters.at(0)->value();
    r.occ = m_parameters.at(1)->value();
    r.ow = m_parameters.at(2)->value();
    r.cp = m_parameters.at(3)->value();
    return r;
}

void TNObjekt::loadg()
{
    // Slots with photo id 0 count as empty and are skipped. Each set slot has its frame, id and
    // 1-based number passed to Photos.PhotoToImage.
    for (int n = 1; n <= ObjectRecord::kPictures; ++n)
        if (photoId(n) != 0)
            m_services.Photos.PhotoToImage(m_frames.at(std::size_t(n - 1)), true, photoId(n), n);
}

void TNObjekt::changePicture(int slot)
{
    // Without a main query no id can be generated, so the slot is left as it is.
    if (!m_services.Config.MainQuery)
        return;
    db::FbQuery& query = *m_services.Config.MainQuery;
    // A new id is taken from GRAFIKAID_GENERATOR, advanced by 1. Any open transaction is committed
    // at once, before the photo is loaded.
    const qint64 id = sql::MysysSql().GenId(query, u"GRAFIKAID_GENERATOR"_s, 1);
    if (query.transaction().isActive())
        query.transaction().commit();
    // A non-positive id or a failed LoadPhoto leaves both the frame and the stored id unchanged.
    if (id <= 0 || !m_services.Photos.LoadPhoto(slot, int(id)))
        return;
    // The id is recorded only after LoadPhoto succeeded, and the frame is then drawn from it.
    m_photoIds.at(std::size_t(slot - 1)) = int(id);
    m_services.Photos.PhotoToImage(m_frames.at(std::size_t(slot - 1)), true, int(id), slot);
}

void TNObjekt::clearPicture(int slot)
{
    // The stored photo stays in the photo database.
    m_frames.at(std::size_t(slot - 1))->clear();
    // An id of 0 marks the slot empty for loadg(), photoId() and the saved record.
    m_photoIds.at(std::size_t(slot - 1)) = 0;
}

void TNObjekt::confirm()
{
    // An empty name is refused with a message, and the dialog stays open with all input kept.
    if (m_name->text().isEmpty()) {
        ui::VdxSet::Dok1(u"Nazwa jest wymagana     "_s, false, kMessageScheme);
        return;
    }
    // With no saver set, the dialog closes with kResultOk without saving anything.
    if (m_saver) {
        try {
            // Any exception from the saver is caught, turned into text by SlotGuard::userText and
            // shown before returning without closing.
            m_saver(record());
        } catch (...) {
            ui::VdxSet::Dok1(SlotGuard::userText(std::current_exception()), false, kMessageScheme);
            return;
        }
    }
    done(kResultOk);
}

void TNObjekt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handler on each show, so the dialog is recentred every time it appears.
    ui::VdxSet::vsCentreOnForm(this);
}

} // namespace tv::app
