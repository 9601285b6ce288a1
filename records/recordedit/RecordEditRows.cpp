/*
 * Builds and drives the Count fixed rows of the record editor. Each row number from 1 to Count has
 * a caption, a TMultiEdit, a hidden unit label and, except for the last, a hidden separator line,
 * placed RowStep apart. configure applies a field description to a row. SetField loads the row
 * from the dataset's current record. fieldButton and applyHookValues fill inputs from pickers or
 * the hook, and collect gathers every row into a RecordInput. Side arrays indexed by number - 1
 * hold dictionary ids, references, user ids and out-of-list indices that the inputs do not carry.
 */
#include "RecordEditRows.h"

#include "TZR_FO.h"
#include "db/BrowseDataset.h"
#include "look/WinColour.h"
#include "multiedit/TMultiEdit.h"
#include "recordform/CommaText.h"
#include "recordform/RecordDictionaryHook.h"
#include "ui/VdxSet.h"
#include "users/TZR_Users.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/DayCount.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

constexpr int RowStep = 24;
const QColor MissingColour = look::fromWinColour(9211135); // light red

// Rows are 1-based; e.g. row 3 with offset 8 gives 8 + 2 * 24 = 56.
int rowTop(int number, int offset)
{
    return offset + RowStep * (number - 1);
}

QVariant columnValue(const db::BrowseDataset& dataset, const QString& column)
{
    // A column missing from the dataset throws instead of reading as an empty value.
    if (dataset.fieldIndex(column) < 0)
        throw util::AppError::missingColumn(column);
    return dataset.value(column);
}

int columnInt(const db::BrowseDataset& dataset, const QString& column)
{
    return columnValue(dataset, column).toInt();
}

double columnDays(const db::BrowseDataset& dataset, const QString& column)
{
    const QVariant value = columnValue(dataset, column);
    // Null gives 0, which the input treats as empty; any type other than QDate is read as a
    // date-time.
    if (value.isNull())
        return 0.0;
    if (value.metaType().id() == QMetaType::QDate)
        return util::DayCount::fromDate(value.toDate());
    return util::DayCount::fromDateTime(value.toDateTime());
}

} // namespace

RecordEditRows::RecordEditRows(TZR_FO& description, QWidget* panel)
    : QObject(panel), m_description(description)
{
    // -1 means no out-of-list index; it must be in place before SetField or collect reads it.
    m_outsideIndex.fill(-1);
    for (int i = 1; i <= Count; ++i)
        create(i, panel);
}

void RecordEditRows::create(int number, QWidget* panel)
{
    auto* caption = new QLabel(panel);
    caption->setObjectName(u"Label"_s + QString::number(number));
    caption->setGeometry(8, rowTop(number, 16), 145, 14);
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);

    auto* input = new TMultiEdit(panel);
    input->setObjectName(u"MultiEdit"_s + QString::number(number));
    input->setGeometry(InputLeft, rowTop(number, 8), DefaultWidth, TMultiEdit::FixedHeight);
    // The row number is also kept as the Tag property, and the button signal is forwarded with
    // that number.
    input->setProperty("Tag", number);
    connect(input, &TMultiEdit::OnButtonClick, this, [this, number] { Q_EMIT buttonClicked(number); });

    auto* unit = new QLabel(panel);
    unit->setObjectName(u"LabelUnit"_s + QString::number(number));
    // Placed for the default width; configure moves it after applying the field's width.
    unit->setGeometry(InputLeft + DefaultWidth + 10, rowTop(number, 16), 150, 14);
    unit->hide();

    m_captions.at(number - 1) = caption;
    m_inputs.at(number - 1) = input;
    m_units.at(number - 1) = unit;
    // The last row has no line, so line(number) is only used for number < Count.
    if (number < Count) {
        auto* line = new QFrame(panel);
        line->setObjectName(u"Bevel"_s + QString::number(number));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(8, rowTop(number, 30), 550, 2);
        line->hide();
        m_lines.at(number - 1) = line;
    }
}

void RecordEditRows::configure(int number, bool adding)
{
    const TZR_FOField& f = m_description.field(number);
    TMultiEdit* in = input(number);
    caption(number)->setText(f.Caption);
    // Screen readers (and the end-to-end driver) name the field by its caption.
    in->edit()->setAccessibleName(f.Caption.trimmed());
    in->setMeMode(f.kind());
    in->setMeOnTxt(f.OnText);
    in->setMeOffTxt(f.OffText);
    // Width 0 keeps DefaultWidth.
    if (f.Width != 0)
        in->resize(f.Width, TMultiEdit::FixedHeight);
    in->setMeButton(f.ShowButton);
    in->setMeButtonD(f.ButtonD);
    in->setVList(CommaText::split(f.Options));
    // A length of 0 or less becomes 32767.
    in->edit()->setMaxLength(f.MaxLength > 0 ? f.MaxLength : 32767);
    in->setMeMin(float(f.MinValue));
    in->setMeMax(float(f.MaxValue));
    if (!f.Hint.isEmpty())
        in->setToolTip(f.Hint);
    // Inputs whose value comes only from a picker or a yes/no choice are made read-only:
    // dictionary-by-id text, yes/no, reference and user fields.
    if ((f.kind() == meString && f.Dictionary != 0 && f.DictionaryById) || f.kind() == meBool ||
        f.RefIdField || f.UserField)
        in->setROnly(true);

    if (adding) {
        // When adding, the row is cleared first. The defaults apply only for a nonzero
        // DefaultMode; setters outside the row's kind do nothing, so all three can be set.
        resetall(number);
        if (f.DefaultMode != 0) {
            in->setVString(f.DefaultText);
            in->setVInt(f.DefaultInt);
            in->setVBool(f.DefaultBool);
            if (f.kind() == meStringList)
                in->SetIndex(f.DefaultInt);
            // Mode 2 fills today and now; mode 3 empties both; other modes keep the reset zeros.
            if (f.DefaultMode == 2) {
                in->setVDate(util::DayCount::fromDate(util::Clock::today()));
                in->setVDateTime(util::Clock::nowDays());
            } else if (f.DefaultMode == 3) {
                in->setVDate(0.0);
                in->setVDateTime(0.0);
            }
        }
    }
    in->setDbi_notnull(f.NotNull);

    QLabel* u = unit(number);
    u->setText(f.UnitText);
    u->setVisible(!f.UnitText.isEmpty());
    // The unit follows the input's right edge, e.g. width 200 puts it at InputLeft + 210.
    u->move(in->x() + in->width() + 10, u->y());
    if (number < Count)
        line(number)->setVisible(f.LineBelow);
}

void RecordEditRows::setRowVisible(int number, bool visible)
{
    caption(number)->setVisible(visible);
    input(number)->setVisible(visible);
    // Showing a row does not show its unit or line again; configure decides those.
    if (!visible) {
        unit(number)->hide();
        if (number < Count)
            line(number)->hide();
    }
}

void RecordEditRows::resetall(int number)
{
    TMultiEdit* in = input(number);
    in->edit()->clear();
    in->setVString(QString());
    in->setVInt(0);
    in->setVFloat(0.0f);
    in->setVBool(false);
    in->setVDate(0.0);
    in->setVDateTime(0.0);
}

// For text fields only, a positive string column size replaces the limit set by configure, so this
// must run after configure. Each text field's column must exist, or this throws.
void RecordEditRows::applyColumnWidths(const db::BrowseDataset& dataset)
{
    for (int i = 1; i <= m_description.FieldCount; ++i) {
        const TZR_FOField& f = m_description.field(i);
        if (f.kind() != meString)
            continue;
        const int index = dataset.fieldIndex(f.Column);
        if (index < 0)
            throw util::AppError::missingColumn(f.Column);
        const db::FbField& column = dataset.fields().at(index);
        if (column.type == db::FbFieldType::String && column.size > 0)
            input(i)->edit()->setMaxLength(column.size);
    }
}

void RecordEditRows::SetField(int number, const db::BrowseDataset& dataset)
{
    const TZR_FOField& f = m_description.field(number);
    TMultiEdit* in = input(number);
    const int slot = number - 1;
    switch (f.kind()) {
    case meStringList:
        if (f.ListByIndex) {
            // With ListByIndex the column holds the list index.
            const int index = columnInt(dataset, f.Column);
            if (index >= 0 && index < in->VList().size()) {
                in->SetIndex(index);
            } else {
                // Shown as the stored number and written back unchanged unless the user picks.
                in->edit()->setText(QString::number(index));
                // Remembered so that collect writes the stored number back unchanged.
                m_outsideIndex.at(slot) = index;
            }
        } else {
            in->edit()->setText(columnValue(dataset, f.Column).toString());
        }
        break;
    case meString:
        // The column holds an id and the text is looked up. Dictionaries below 100 are ordinary;
        // 100 and above are extended with 100 subtracted, e.g. 103 reads extended dictionary 3.
        // Without a hook only the id is kept.
        if (f.Dictionary != 0 && f.DictionaryById) {
            const int id = columnInt(dataset, f.Column);
            m_dictionaryIds.at(slot) = id;
            RecordDictionaryHook* dictionaries = m_description.Dictionaries;
            if (dictionaries) {
                in->setVString(f.Dictionary < 100 ? dictionaries->ReadPhrase(f.Dictionary, id)
                                                  : dictionaries->ReadExPhrase(f.Dictionary - 100, id));
            }
        } else {
            in->setVString(columnValue(dataset, f.Column).toString());
            // Reference and user ids are read only when the field has no dictionary.
            if (f.Dictionary == 0 && f.RefIdField)
                m_references.at(slot) = columnInt(dataset, f.RefIdColumn);
            if (f.Dictionary == 0 && f.UserField)
                m_userIds.at(slot) = columnInt(dataset, f.UserIdColumn);
        }
        break;
    case meDate:
        in->setVDate(columnDays(dataset, f.Column));
        break;
    case meDateTime:
        in->setVDateTime(columnDays(dataset, f.Column));
        break;
    case meInteger:
        in->setVInt(columnInt(dataset, f.Column));
        break;
    case meFloat:
        in->setVFloat(float(columnValue(dataset, f.Column).toDouble()));
        break;
    case meBool:
        // The row reads yes only when the stored number is 1.
        in->SetBoolFromInt(columnInt(dataset, f.Column));
        break;
    }
    // The first change clears the remembered index, so collect then uses the input's own list
    // index; the connection drops itself after firing.
    if (f.kind() == meStringList && f.ListByIndex && m_outsideIndex.at(slot) >= 0) {
        connect(
            in, &TMultiEdit::OnChangeV, this, [this, slot] { m_outsideIndex.at(slot) = -1; },
            Qt::SingleShotConnection);
    }
}

void RecordEditRows::fieldButton(int number)
{
    const TZR_FOField& f = m_description.field(number);
    // Only text rows react. The dictionary, user and button-action steps run in turn, so a later
    // one can overwrite an earlier value.
    if (f.kind() != meString)
        return;
    TMultiEdit* in = input(number);
    const int slot = number - 1;
    RecordDictionaryHook* dictionaries = m_description.Dictionaries;
    const int n = f.Dictionary;
    // Numbers 1 to 99 are ordinary dictionaries and 101 and up are extended; 0 and 100 pick
    // nothing.
    if (dictionaries && n >= 1 && n <= 99) {
        if (f.DictionaryById) {
            const int id = dictionaries->ChooseId(n);
            // An id of 0 changes nothing.
            if (id != 0) {
                m_dictionaryIds.at(slot) = id;
                in->setVString(dictionaries->CurrentText());
            }
        } else {
            in->setVString(dictionaries->ChooseIntoEdit(n));
        }
    } else if (dictionaries && n >= 101) {
        if (f.DictionaryById) {
            const int id = dictionaries->ChooseExId(n - 100);
            if (id != 0) {
                m_dictionaryIds.at(slot) = id;
                in->setVString(dictionaries->CurrentText());
            }
        } else {
            in->setVString(dictionaries->ChooseExIntoEdit(n - 100));
        }
    }
    if (f.UserField) {
        users::TZR_Users& users = m_description.users();
        const int id = users.PickUser(u"Urzytkownicy"_s);
        // An id of 0 or less leaves the row unchanged.
        if (id > 0) {
            m_userIds.at(slot) = id;
            in->setVString(users.PickedName);
        }
    }
    if (f.ButtonAction == 1) {
        QString address;
        ui::VdxSet::Dgetielink(u"adres www"_s, 2, address);
        if (!address.isEmpty())
            in->setVString(address);
    } else if (f.ButtonAction == 2 && m_description.EditorHook) {
        // Only the low byte of ButtonParam is passed, e.g. 0x1203 gives 3; on true the first hook
        // value's text is taken.
        if (m_description.EditorHook(quint8(f.ButtonParam & 0xFF)))
            in->setVString(m_description.hookValues().at(0).Text);
    }
}

void RecordEditRows::applyHookValues()
{
    for (const HookValue& value : m_description.hookValues()) {
        // Entries without a type or with a target outside 1 to Count are skipped. The type is
        // matched by upper case, and INTEGER only sets the index of list-by-index rows.
        if (value.Type.isEmpty() || value.Target < 1 || value.Target > Count)
            continue;
        TMultiEdit* in = input(value.Target);
        const QString type = value.Type.toUpper();
        if (type == u"STRING"_s) {
            in->setVString(value.Text);
        } else if (type == u"FLOAT"_s) {
            in->setVFloat(value.FloatValue);
        } else if (type == u"INTEGER"_s) {
            if (in->MeMode() == meStringList && m_description.field(value.Target).ListByIndex)
                in->SetIndex(value.IntValue);
        }
    }
}

RecordInput RecordEditRows::collect() const
{
    RecordInput result;
    for (int i = 1; i <= Count; ++i) {
        const TMultiEdit* in = input(i);
        RecordFieldInput& out = result.field(i);
        const int slot = i - 1;
        // Text rows give vString; other kinds give the shown text.
        out.text = in->MeMode() == meString ? in->vString() : in->text();
        out.intValue = in->vInt();
        out.floatValue = in->vFloat();
        out.boolValue = in->vBool();
        // Date-time rows give vDateTime; all others give vDate.
        out.dateValue = in->MeMode() == meDateTime ? in->vDateTime() : in->vDate();
        // A remembered out-of-list index wins over the input's own index.
        out.listIndex = m_outsideIndex.at(slot) >= 0 ? m_outsideIndex.at(slot) : in->ListIndex();
        out.rangeError = in->RangeError();
        out.dictionaryId = m_dictionaryIds.at(slot);
        out.reference = m_references.at(slot);
        out.userId = m_userIds.at(slot);
    }
    return result;
}

void RecordEditRows::markMissing(int number)
{
    QLineEdit* edit = input(number)->edit();
    QPalette palette = edit->palette();
    // Both Base and Window get the light red; nothing here resets it.
    palette.setColor(QPalette::Base, MissingColour);
    palette.setColor(QPalette::Window, MissingColour);
    edit->setPalette(palette);
}

} // namespace tv::records
