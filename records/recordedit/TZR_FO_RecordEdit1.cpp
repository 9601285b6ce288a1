/*
 * The modal record editor. The constructor builds every widget once: header, picture-list band,
 * the 25 field rows, two memo panels, buttons and a hidden side panel. Buduj then shapes them from
 * the description for the mode, stacks them top to bottom, loads the current row unless adding,
 * and centres the window. OK gathers rows, memos and list indexes into a RecordInput and runs
 * RecordChecks. When the checks pass, it updates the current row in edit mode or inserts in add
 * and clone modes, then closes with ResultSaved and the saver's id. Widening for the browser pane
 * only fixes a larger width; resizeEvent then shows the side panel.
 */
#include "TZR_FO_RecordEdit1.h"

#include "PictureComboDelegate.h"
#include "RecordEditRows.h"
#include "RecordEditSidePanel.h"
#include "TZR_FO.h"
#include "db/BrowseDataset.h"
#include "look/Fonts.h"
#include "look/PointerService.h"
#include "look/XiButton.h"
#include "multiedit/TMultiEdit.h"
#include "recordform/RecordChecks.h"
#include "ui/TZR_Info_SLView.h"
#include "ui/VdxSet.h"
#include "util/AppError.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

constexpr int MessageScheme = 2;
// The three bottom buttons sit 35 pixels above the left panel's bottom: their 25-pixel height plus
// a 10-pixel margin.
constexpr int ButtonAreaOffset = 25 + 10;

QLabel* label(const QString& name, QWidget* parent)
{
    auto* result = new QLabel(parent);
    result->setObjectName(name);
    return result;
}

look::XiButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* result = new look::XiButton(text, parent);
    result->setObjectName(name);
    result->setFont(look::arialFont(12));
    return result;
}

// A header line reading "[KTXT]" in any letter case, for example "[ktxt]", is replaced by the
// host-supplied text; any other line is shown as it stands.
QString headerText(const QString& line, const QString& replacement)
{
    return line.toUpper() == u"[KTXT]"_s ? replacement : line;
}

// Used for memo and picture-list columns; a column missing from the dataset raises AppError
// instead of yielding an empty value.
QVariant memoValue(const db::BrowseDataset& dataset, const QString& column)
{
    if (dataset.fieldIndex(column) < 0)
        throw util::AppError::missingColumn(column);
    return dataset.value(column);
}

} // namespace

TZR_FO_RecordEdit1::TZR_FO_RecordEdit1(TZR_FO& description, db::BrowseDataset& dataset, db::FbQuery& query,
                                       int mode, QWidget* parent)
    : QDialog(parent), m_description(description), m_dataset(dataset), m_saver(query), m_mode(mode)
{
    FormCreate();
}

TZR_FO_RecordEdit1::~TZR_FO_RecordEdit1() = default;

TMultiEdit* TZR_FO_RecordEdit1::input(int number) const
{
    return m_rows->input(number);
}

// The order matters: the left panel must exist before the picture lists, the memos and the
// buttons, and createButtons parents the extra button to the field panel created here.
void TZR_FO_RecordEdit1::FormCreate()
{
    setObjectName(u"ZR_FO_RecordEdit1"_s);
    // The custom hint leaves only a title bar and a close button, with no minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    createHeader();
    m_leftPanel = new QWidget(this);
    m_leftPanel->setObjectName(u"LeftPanel"_s);
    createPictureLists();
    m_fieldPanel = new QWidget(m_leftPanel);
    m_fieldPanel->setObjectName(u"FieldPanel"_s);
    m_rows = new RecordEditRows(m_description, m_fieldPanel);
    connect(m_rows, &RecordEditRows::buttonClicked, this, &TZR_FO_RecordEdit1::MultiEdit1ButtonClick);
    createMemo(1);
    createMemo(2);
    createButtons();
    m_side = new RecordEditSidePanel(this);
    // Stays hidden until resizeEvent finds room beyond the left panel.
    m_side->hide();
    connect(m_side, &RecordEditSidePanel::hideRequested, this, &TZR_FO_RecordEdit1::XiButton7Click);
}

void TZR_FO_RecordEdit1::createHeader()
{
    m_header = new QWidget(this);
    m_header->setObjectName(u"HeaderPanel"_s);
    m_header->setAutoFillBackground(true);
    QPalette palette = m_header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_header->setPalette(palette);
    m_headerLine1 = label(u"HeaderLine1"_s, m_header);
    m_headerLine1->setFont(look::arialFont(12, true));
    // The two header lines stop 64 pixels short of the right edge, leaving room for the 40-pixel
    // image placed at LeftPanelWidth - 48.
    m_headerLine1->setGeometry(8, 4, LeftPanelWidth - 64, 18);
    m_headerLine2 = label(u"HeaderLine2"_s, m_header);
    m_headerLine2->setFont(look::arialFont(11));
    m_headerLine2->setGeometry(8, 24, LeftPanelWidth - 64, 15);
    m_headerImage = label(u"HeaderImage"_s, m_header);
    m_headerImage->setAlignment(Qt::AlignCenter);
    m_headerImage->setGeometry(LeftPanelWidth - 48, 1, 40, 39);
}

void TZR_FO_RecordEdit1::createPictureLists()
{
    m_comboBand = new QWidget(m_leftPanel);
    m_comboBand->setObjectName(u"ComboPanel"_s);
    const std::array<int, 2> labelLeft{8, 240};
    const std::array<int, 2> comboLeft{160, 392};
    // The two lists sit side by side: labels at 8 and 240, combos at 160 and 392.
    for (int i = 0; i < 2; ++i) {
        m_comboLabels.at(i) = label(u"ComboLabel"_s + QString::number(i + 1), m_comboBand);
        m_comboLabels.at(i)->setGeometry(labelLeft.at(i), 8, 145, 14);
        auto* combo = new QComboBox(m_comboBand);
        combo->setObjectName(u"ComboBox"_s + QString::number(i + 1));
        combo->setGeometry(comboLeft.at(i), 2, 57, 22);
        m_combos.at(i) = combo;
    }
    // The band stays hidden until buildPictureLists finds a list in use.
    m_comboBand->hide();
}

void TZR_FO_RecordEdit1::createMemo(int number)
{
    const int slot = number - 1;
    auto* panel = new QWidget(m_leftPanel);
    panel->setObjectName(u"Memo"_s + QString::number(number) + u"Panel"_s);
    m_memoCaptions.at(slot) = label(u"Memo"_s + QString::number(number) + u"Caption"_s, panel);
    m_memoCaptions.at(slot)->setGeometry(8, 55, 125, 14);
    auto* memo = new QPlainTextEdit(panel);
    memo->setObjectName(u"Memo"_s + QString::number(number));
    // The memo is 407 pixels wide and right-aligned, ending at the panel's right edge.
    memo->setGeometry(LeftPanelWidth - 407, 0, 407, MemoHeight);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Memo 1 gets XiButton5 and XiButton11, memo 2 XiButton6 and XiButton12.
    auto* external = button(u"XiButton"_s + QString::number(4 + number), u"✎"_s, panel);
    external->setGeometry(136, 1, 26, 25);
    external->setToolTip(u"Edytuj w zewnętrznym oknie"_s);
    // number is captured by value, so each pencil button opens its own memo.
    connect(external, &QAbstractButton::clicked, this, [this, number] { memoInExternalWindow(number); });
    // The dictionary button beside a memo was designed without an action.
    auto* dictionary = button(u"XiButton"_s + QString::number(10 + number), u"..."_s, panel);
    dictionary->setGeometry(136, 30, 26, 17);
    dictionary->setToolTip(u"słownik"_s);
    dictionary->hide();
    m_memoPanels.at(slot) = panel;
    m_memos.at(slot) = memo;
    m_memoDictionaryButtons.at(slot) = dictionary;
    panel->hide();
}

void TZR_FO_RecordEdit1::createButtons()
{
    m_ok = button(u"XiButton1"_s, u"OK"_s, m_leftPanel);
    m_ok->setGeometry(16, 0, 81, 25);
    m_cancel = button(u"XiButton2"_s, u"Anuluj"_s, m_leftPanel);
    m_cancel->setGeometry(104, 0, 75, 25);
    m_browserButton = button(u"XiButton4"_s, u"Przeglądarka"_s, m_leftPanel);
    m_browserButton->setGeometry(192, 0, 97, 25);
    // As a child of the field panel, the extra button shares the inputs' coordinates, which Buduj
    // uses to place it beside one of them.
    m_extraButton = button(u"XiButton3"_s, QString(), m_fieldPanel);
    m_extraButton->hide();
    connect(m_ok, &QAbstractButton::clicked, this, &TZR_FO_RecordEdit1::XiButton1Click);
    connect(m_cancel, &QAbstractButton::clicked, this, &TZR_FO_RecordEdit1::XiButton2Click);
    connect(m_browserButton, &QAbstractButton::clicked, this, &TZR_FO_RecordEdit1::XiButton4Click);
    connect(m_extraButton, &QAbstractButton::clicked, this, &TZR_FO_RecordEdit1::XiButton3Click);
}

void TZR_FO_RecordEdit1::Buduj()
{
    static const std::array<QString, 3> verbs{u"Dodaj "_s, u"Edytuj "_s, u"Klonuj "_s};
    // qBound clamps the mode into 0..2, so an out-of-range mode such as 5 is titled "Klonuj " and
    // a negative one "Dodaj ".
    setWindowTitle(verbs.at(qBound(0, m_mode, 2)) + m_description.RecordName);
    buildHeader();
    m_browserButton->setVisible(m_description.ShowBrowser);

    const bool adding = m_mode == TZR_FO::ModeAdd;
    // FieldCount is clamped to 0..25, the number of rows that exist.
    const int count = qBound(0, int(m_description.FieldCount), RecordEditRows::Count);
    // Every row is hidden first, then only the described ones are configured and shown.
    for (int i = 1; i <= RecordEditRows::Count; ++i)
        m_rows->setRowVisible(i, false);
    for (int i = 1; i <= count; ++i) {
        m_rows->configure(i, adding);
        m_rows->setRowVisible(i, true);
    }
    if (adding) {
        for (QPlainTextEdit* memo : m_memos)
            memo->clear();
        for (QComboBox* combo : m_combos)
            combo->setCurrentIndex(0);
    }
    buildMemos();
    const int bandHeight = buildPictureLists();
    // Eight pixels above, 24 per row and 10 below: for example, 10 fields give 8 + 240 + 10 = 258.
    const int fieldPanelHeight = 8 + 24 * count + 10;
    layOut(fieldPanelHeight, bandHeight);

    const int extra = m_description.ExtraButtonField;
    // The button goes 10 pixels right of its input's right edge, at the same top, 21 high and at
    // least 75 wide; a field number outside the shown rows hides it.
    if (extra >= 1 && extra <= count) {
        const TMultiEdit* in = input(extra);
        m_extraButton->setText(m_description.ExtraButtonCaption);
        m_extraButton->setGeometry(in->x() + in->width() + 10, in->y(),
                                   qMax(75, m_extraButton->sizeHint().width()), 21);
        m_extraButton->show();
    } else {
        m_extraButton->hide();
    }
    wpisz();

    // Centred on the window's current screen by client size; FormActivate later centres it again
    // once it is shown.
    const QRect screen = this->screen()->geometry();
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

void TZR_FO_RecordEdit1::buildHeader()
{
    m_header->setVisible(m_description.ShowHeader != 0);
    m_headerLine1->setText(headerText(m_description.Header1, m_description.Header1Text));
    m_headerLine2->setText(headerText(m_description.Header2, m_description.Header2Text));
    const TZR_FO::ImageList* images = m_description.HeaderImages;
    const int index = m_description.HeaderImage;
    // With no image list or an index outside it, the header image is cleared.
    if (images && index >= 0 && index < images->size())
        m_headerImage->setPixmap(images->at(index));
    else
        m_headerImage->clear();
}

void TZR_FO_RecordEdit1::buildMemos()
{
    const std::array<bool, 2> used{m_description.Memo1Used, m_description.Memo2Used};
    const std::array<QString, 2> captions{m_description.Memo1Caption, m_description.Memo2Caption};
    const std::array<int, 2> dictionaries{m_description.Memo1Dictionary, m_description.Memo2Dictionary};
    const std::array<int, 2> limits{m_description.Memo1MaxLength, m_description.Memo2MaxLength};
    for (int i = 0; i < 2; ++i) {
        m_memoPanels.at(i)->setVisible(used.at(i));
        m_memoCaptions.at(i)->setText(captions.at(i));
        // Shown whenever the memo's dictionary number is nonzero.
        m_memoDictionaryButtons.at(i)->setVisible(dictionaries.at(i) != 0);
        setMemoLimit(m_memos.at(i), limits.at(i));
    }
}

int TZR_FO_RecordEdit1::buildPictureLists()
{
    const std::array<bool, 2> used{m_description.Combo1Used, m_description.Combo2Used};
    const std::array<QString, 2> captions{m_description.Combo1Caption, m_description.Combo2Caption};
    const std::array<const TZR_FO::ImageList*, 2> lists{m_description.Combo1Images,
                                                        m_description.Combo2Images};
    int bandHeight = 0;
    for (int i = 0; i < 2; ++i) {
        QComboBox* combo = m_combos.at(i);
        combo->setVisible(used.at(i));
        m_comboLabels.at(i)->setVisible(used.at(i));
        if (!used.at(i))
            continue;
        m_comboLabels.at(i)->setText(captions.at(i));
        // The combo takes ownership of the delegate; each call installs a new one.
        auto* delegate = new PictureComboDelegate(lists.at(i), combo);
        combo->setItemDelegate(delegate);
        combo->clear();
        const int images = lists.at(i) ? int(lists.at(i)->size()) : 0;
        for (int n = 0; n < images; ++n)
            combo->addItem(QIcon(PictureComboDelegate::transparentRed(lists.at(i)->at(n))), QString());
        // One more visible slot than there are images, so the open list shows every picture
        // without scrolling.
        combo->setMaxVisibleItems(images + 1);
        const int itemHeight = delegate->itemHeight();
        combo->setIconSize(QSize(itemHeight, itemHeight - 4));
        combo->resize(combo->width(), itemHeight + 4);
        // Only the first list is set to index 0, and its label is moved down to itemHeight - 8.
        if (i == 0) {
            combo->setCurrentIndex(0);
            m_comboLabels.at(i)->move(m_comboLabels.at(i)->x(), itemHeight - 8);
        }
        // The band is as tall as the taller list's item height plus 8.
        bandHeight = qMax(bandHeight, itemHeight + 8);
    }
    m_comboBand->setVisible(used.at(0) || used.at(1));
    // isVisibleTo checks the band against the left panel, which works before the dialog itself is
    // shown; a band with neither list used adds no height.
    return m_comboBand->isVisibleTo(m_leftPanel) ? bandHeight : 0;
}

int TZR_FO_RecordEdit1::headerHeight() const
{
    return m_description.ShowHeader != 0 ? HeaderHeight : 0;
}

void TZR_FO_RecordEdit1::layOut(int fieldPanelHeight, int bandHeight)
{
    int top = 0;
    if (bandHeight > 0) {
        m_comboBand->setGeometry(0, 0, LeftPanelWidth, bandHeight);
        top += bandHeight;
    }
    m_fieldPanel->setGeometry(0, top, LeftPanelWidth, fieldPanelHeight);
    top += fieldPanelHeight;
    for (QWidget* panel : m_memoPanels) {
        // isVisibleTo is used because Buduj runs before the dialog is shown, when isVisible would
        // be false for every panel.
        if (panel->isVisibleTo(m_leftPanel)) {
            panel->setGeometry(0, top, LeftPanelWidth, MemoHeight);
            top += MemoHeight;
        }
    }
    // Example: no band, 10 fields and one memo give leftHeight = 258 + MemoHeight +
    // ButtonAreaHeight, with the buttons at leftHeight - 35.
    const int leftHeight = top + ButtonAreaHeight;
    for (QWidget* b : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel),
                       static_cast<QWidget*>(m_browserButton)})
        b->move(b->x(), leftHeight - ButtonAreaOffset);
    m_leftPanel->setGeometry(0, headerHeight(), LeftPanelWidth, leftHeight);
    // A fixed size stops the user from resizing; only setClientWidth changes the width afterwards.
    setFixedSize(LeftPanelWidth, headerHeight() + leftHeight);
}

void TZR_FO_RecordEdit1::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The header spans the full width, including when the window is widened for the side panel.
    m_header->setGeometry(0, 0, width(), HeaderHeight);
    const int sideWidth = width() - LeftPanelWidth;
    m_side->setGeometry(LeftPanelWidth, headerHeight(), qMax(0, sideWidth), height() - headerHeight());
    // More than 10 spare pixels show the side panel; returning to LeftPanelWidth leaves 0 and
    // hides it.
    m_side->setVisible(sideWidth > 10);
}

void TZR_FO_RecordEdit1::wpisz()
{
    // Column widths are applied in every mode, so text fields get their length limits in add mode
    // too.
    m_rows->applyColumnWidths(m_dataset);
    if (m_mode == TZR_FO::ModeAdd)
        return;
    for (int i = 1; i <= qMin<int>(m_description.FieldCount, RecordEditRows::Count); ++i)
        m_rows->SetField(i, m_dataset);
    if (m_description.Memo1Used)
        m_memos.at(0)->setPlainText(memoValue(m_dataset, m_description.Memo1Column).toString());
    if (m_description.Memo2Used)
        m_memos.at(1)->setPlainText(memoValue(m_dataset, m_description.Memo2Column).toString());
    const std::array<bool, 2> used{m_description.Combo1Used, m_description.Combo2Used};
    const std::array<QString, 2> columns{m_description.Combo1Column, m_description.Combo2Column};
    for (int i = 0; i < 2; ++i) {
        if (!used.at(i))
            continue;
        // The stored index is kept so that OK can fall back to it when the combo ends up with no
        // selection (index -1).
        m_loadedCombo.at(i) = memoValue(m_dataset, columns.at(i)).toInt();
        m_combos.at(i)->setCurrentIndex(m_loadedCombo.at(i));
    }
}

void TZR_FO_RecordEdit1::setMemoLimit(QPlainTextEdit* memo, int maxLength)
{
    // Zero or a negative length means no limit.
    if (maxLength <= 0)
        return;
    // After each change, text beyond the limit is removed: pasting 120 characters into a 100-limit
    // memo keeps the first 100. The removal fires textChanged again, and that second call returns
    // early.
    connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength] {
        const QString text = memo->toPlainText();
        if (text.size() <= maxLength)
            return;
        QTextCursor cursor(memo->document());
        cursor.setPosition(maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

void TZR_FO_RecordEdit1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The flag makes FormActivate run only on the first show.
    if (!m_activated) {
        m_activated = true;
        // Once the window stands where the platform put it.
        QMetaObject::invokeMethod(this, &TZR_FO_RecordEdit1::FormActivate, Qt::QueuedConnection);
    }
}

void TZR_FO_RecordEdit1::keyPressEvent(QKeyEvent* event)
{
    // Keys the focused control left unused: a memo keeps Enter for its new
    // lines, the browser pane's address box for going there.
    switch (event->key()) {
    case Qt::Key_Escape:
        XiButton2Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget* focus = focusWidget();
        if (focus && m_side->isAncestorOf(focus))
            return;
        // A focused button is clicked instead, so Enter on "Anuluj" cancels rather than saves.
        auto* button = qobject_cast<QAbstractButton*>(focus);
        if (button && button->isVisible() && button->isEnabled())
            button->click();
        else
            XiButton1Click();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void TZR_FO_RecordEdit1::FormActivate()
{
    const TMultiEdit* first = input(1);
    const QRect frame = frameGeometry();
    // The pointer goes 10 pixels to the right of the first input and 10 pixels below its top,
    // computed from the frame's origin, the header height and the input's own offsets.
    look::PointerService::instance().warp(QPoint(frame.left() + first->x() + first->width() + 10,
                                                 frame.top() + HeaderHeight + first->y() + 10));
    ui::VdxSet::vsCentreOnForm(this);
}

void TZR_FO_RecordEdit1::XiButton1Click()
{
    // For each picture list, an index of -1 falls back to the value loaded in wpisz, which is 0
    // when nothing was loaded.
    RecordInput in = m_rows->collect();
    in.memo1 = m_memos.at(0)->toPlainText();
    in.memo2 = m_memos.at(1)->toPlainText();
    for (int i = 0; i < 2; ++i) {
        const int index = m_combos.at(i)->currentIndex();
        (i == 0 ? in.combo1 : in.combo2) = index >= 0 ? index : m_loadedCombo.at(i);
    }

    const RecordChecks::Outcome checked = RecordChecks::check(m_description, in);
    // When a check fails, the missing rows and the refused field turn light red, the message is
    // shown, and the window stays open with the refused character selected.
    if (checked.result != RecordChecks::Result::Ok) {
        for (int number : checked.missing)
            m_rows->markMissing(number);
        if (checked.refusedField != 0)
            m_rows->markMissing(checked.refusedField);
        ui::VdxSet::Dok1(RecordChecks::message(checked), false, MessageScheme);
        showRefused(checked);
        return;
    }

    // Edit updates by the value in the dataset's first column at the current record number. Add
    // and clone insert with the description's parentId, so a clone becomes a new record.
    const RecordSaver::Outcome saved =
        m_mode == TZR_FO::ModeEdit
            ? m_saver.update(m_description, in, m_dataset.value(m_dataset.recNo(), 0).toInt())
            : m_saver.insert(m_description, in, m_description.parentId());
    // On a failed save, the message is shown and the window stays open with the entered values.
    if (!saved.saved) {
        ui::VdxSet::Dok1(RecordSaver::message(saved), false, MessageScheme);
        return;
    }
    m_savedId = saved.id;
    done(ResultSaved);
}

void TZR_FO_RecordEdit1::showRefused(const RecordChecks::Outcome& checked)
{
    if (checked.refusedAt < 0)
        return;
    // The refused character selected where it stands, ready to be removed.
    const QString& text = checked.refusedText;
    const qsizetype at = checked.refusedAt;
    // A character stored as a surrogate pair is selected as two code units so the whole character
    // is marked; a high surrogate at the very end selects one.
    const int length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    if (checked.refusedField != 0) {
        // A refused field takes precedence over a refused memo.
        QLineEdit* edit = input(checked.refusedField)->edit();
        edit->setFocus(Qt::OtherFocusReason);
        edit->setSelection(int(at), length);
    } else if (checked.refusedMemo != 0) {
        QPlainTextEdit* memo = m_memos.at(checked.refusedMemo - 1);
        QTextCursor cursor(memo->document());
        cursor.setPosition(int(at));
        cursor.setPosition(int(at) + length, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->setFocus(Qt::OtherFocusReason);
    }
}

void TZR_FO_RecordEdit1::XiButton2Click()
{
    // Closes with result 0 without collecting or checking anything.
    done(0);
}

void TZR_FO_RecordEdit1::XiButton3Click()
{
    // The hook is called with 0; the hook values are applied only when it answers true, and
    // nothing happens when no hook is installed.
    if (m_description.EditorHook && m_description.EditorHook(0))
        m_rows->applyHookValues();
}

void TZR_FO_RecordEdit1::XiButton4Click()
{
    const QRect screen = this->screen()->geometry();
    // frameExtra is the frame's width beyond the client area. Example: a 1920-pixel screen and 16
    // pixels of frame give a client width of 1920 - 10 - 16 = 1894, so the window reaches the
    // screen's right edge.
    const int frameExtra = frameGeometry().width() - width();
    move(screen.x() + 10, y());
    setClientWidth(screen.width() - 10 - frameExtra);
    m_side->fitAddressBox();
    const int field = m_description.BrowserUrlField;
    // Any field number 1..25 copies that input's text into the address box, even for a row that is
    // not shown.
    if (field >= 1 && field <= RecordEditRows::Count)
        m_side->address()->setText(input(field)->text());
}

void TZR_FO_RecordEdit1::XiButton7Click()
{
    // Back to the left panel's width, which makes resizeEvent hide the side panel; the window is
    // then re-centred horizontally and keeps its height and vertical position.
    setClientWidth(LeftPanelWidth);
    const QRect screen = this->screen()->geometry();
    move(screen.x() + (screen.width() - frameGeometry().width()) / 2, y());
}

void TZR_FO_RecordEdit1::setClientWidth(int width)
{
    // Fixing both minimum and maximum width keeps the window unresizable at its new width.
    setFixedSize(width, height());
}

void TZR_FO_RecordEdit1::memoInExternalWindow(int number)
{
    QPlainTextEdit* memo = m_memos.at(number - 1);
    // The memo is edited in a modal view with the same length limit; the text is copied back only
    // when it changed, so an unchanged memo keeps its cursor and undo history.
    ui::TZR_Info_SLView view(this);
    view.Memo1()->setReadOnly(false);
    setMemoLimit(view.Memo1(), number == 1 ? m_description.Memo1MaxLength : m_description.Memo2MaxLength);
    view.Memo1()->setPlainText(memo->toPlainText());
    view.exec();
    const QString text = view.Memo1()->toPlainText();
    if (text != memo->toPlainText())
        memo->setPlainText(text);
}

void TZR_FO_RecordEdit1::MultiEdit1ButtonClick(int number)
{
    m_rows->fieldButton(number);
}

} // namespace tv::records
