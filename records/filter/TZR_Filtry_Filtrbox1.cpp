/*
 * Runs the filter dialog: two rows of column, operator and value inputs, a negation list above
 * them and a join list between them. The constructor lays out and wires the widgets, but the lists
 * stay empty until buduj fills them, so buduj must run before the box is shown. Changing a row's
 * column calls prepareRow, which resets that row's input kind, default value and operator list.
 * Filtruj reads the widgets into a FilterRequest, builds a description and an expression through
 * FilterParser and hands the expression to the dataset. UsunFiltr only turns the dataset's
 * filtered state off.
 */
#include "TZR_Filtry_Filtrbox1.h"

#include "db/BrowseDataset.h"
#include "look/XiButton.h"
#include "multiedit/TMultiEdit.h"
#include "ui/MysysWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {
constexpr int kInputWidth = 200;

// Creates an empty, named combo box parented to the dialog, so Qt deletes it with the dialog.
QComboBox* list(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}
} // namespace

TZR_Filtry_Filtrbox1::TZR_Filtry_Filtrbox1(const FilterColumns& columns, db::BrowseDataset& dataset,
                                           QWidget* parent)
    : QDialog(parent), m_columns(columns), m_dataset(dataset)
{
    setObjectName(u"TZR_Filtry_Filtrbox1"_s);
    setWindowTitle(u"Filtr"_s);
    setWindowFlag(Qt::Tool);
    m_negation = list(u"ComboBox1"_s, this);
    m_join = list(u"ComboBox4"_s, this);
    auto* grid = new QGridLayout;
    grid->addWidget(m_negation, 0, 0);
    for (int row = 0; row < 2; ++row) {
        m_column[row] = list(u"ComboBox%1"_s.arg(row == 0 ? 2 : 5), this);
        m_operator[row] = list(u"ComboBox%1"_s.arg(row == 0 ? 3 : 6), this);
        m_value[row] = new TMultiEdit(this);
        m_value[row]->setObjectName(u"MultiEdit%1"_s.arg(row + 1));
        m_value[row]->setFixedWidth(kInputWidth);
        const int line = row * 2;
        grid->addWidget(m_column[row], line, 1);
        grid->addWidget(m_operator[row], line, 2);
        grid->addWidget(m_value[row], line, 3);
        // Capturing row by value gives each row its own slot, so a column change resets only that
        // row.
        connect(m_column[row], &QComboBox::currentIndexChanged, this, [this, row] { prepareRow(row); });
    }
    grid->addWidget(m_join, 1, 0);
    m_marker = new QLabel(u"?"_s, this);
    m_marker->setObjectName(u"Image1"_s);
    m_filter = new look::XiButton(u"Filtruj"_s, this);
    m_filter->setObjectName(u"XiButton1"_s);
    m_filter->setDefault(true);
    m_clear = new look::XiButton(u"Usuń filtr"_s, this);
    m_clear->setObjectName(u"XiButton2"_s);
    m_clear->setColourSet(look::ButtonColourSet::csNeoRose);
    m_close = new look::XiButton(u"zamknij"_s, this);
    m_close->setObjectName(u"XiButton3"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_marker);
    buttons->addStretch();
    buttons->addWidget(m_filter);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The clear button starts enabled only when the dataset already has a filter active.
    m_clear->setEnabled(m_dataset.isFiltered());
    connect(m_filter, &QPushButton::clicked, this, [this] { Filtruj(); });
    connect(m_clear, &QPushButton::clicked, this, &TZR_Filtry_Filtrbox1::UsunFiltr);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Only the first row's button opens a dictionary picker; the second row's button has no such
    // connection.
    connect(m_value[0], &TMultiEdit::OnButtonClick, this, &TZR_Filtry_Filtrbox1::chooseIntoFirst);
}

void TZR_Filtry_Filtrbox1::buduj()
{
    // Offers at most count() captions; mid simply returns fewer when Captions is shorter.
    const QStringList captions = m_columns.Captions.mid(0, m_columns.count());
    m_negation->addItems(FilterParser::negations());
    m_join->addItems(FilterParser::joins());
    m_negation->setCurrentIndex(0);
    m_join->setCurrentIndex(0);
    for (int row = 0; row < 2; ++row) {
        // The blocker keeps addItems and setCurrentIndex from firing prepareRow through the
        // signal. prepareRow is then called once directly, so the row is set up even when index 0
        // was already current.
        const QSignalBlocker quiet(m_column[row]);
        m_column[row]->addItems(captions);
        m_column[row]->setCurrentIndex(0);
        prepareRow(row);
    }
    adjustSize();
    ui::MysysWindow::PlaceAtCursor(this);
}

void TZR_Filtry_Filtrbox1::prepareRow(int row)
{
    const int column = m_column[row]->currentIndex();
    // Type "S" gives a string input and "I" an integer input; any other type, including the empty
    // type of an invalid column, falls through to a float input.
    const QString type = m_columns.type(column);
    TMultiEdit* input = m_value[row];
    if (type == u"S"_s) {
        input->setMeMode(meString);
        input->setVString(QString());
    } else if (type == u"I"_s) {
        input->setMeMode(meInteger);
        input->setVInt(0);
    } else {
        input->setMeMode(meFloat);
        input->setVFloat(0.0f);
    }
    // The operator list is rebuilt for the column type, and its selection goes back to the first
    // operator.
    m_operator[row]->clear();
    m_operator[row]->addItems(FilterParser::operators(type));
    m_operator[row]->setCurrentIndex(0);
    // Only row 0 carries a dictionary: its number is stored as the "tag" property, and the button
    // shows only when that number is nonzero. Row 1 hides its button only for string columns and
    // leaves it alone otherwise.
    if (row == 0) {
        const int dictionary = m_columns.dictionary(column);
        input->setProperty("tag", dictionary);
        input->setMeButton(dictionary != 0);
    } else if (type == u"S"_s) {
        input->setMeButton(false);
    }
}

void TZR_Filtry_Filtrbox1::chooseIntoFirst()
{
    const int dictionary = m_columns.dictionary(m_column[0]->currentIndex());
    // Nothing happens without a dictionary or a chooser, or outside string mode. A cancelled
    // choice leaves the typed value unchanged.
    if (dictionary == 0 || !m_chooser || m_value[0]->MeMode() != meString)
        return;
    if (const auto phrase = m_chooser(dictionary, this))
        m_value[0]->setVString(*phrase);
}

FilterRequest TZR_Filtry_Filtrbox1::request() const
{
    // All three value forms are copied whatever the row's kind; which form counts is left to
    // FilterParser.
    const auto condition = [this](int row) {
        FilterCondition c;
        c.column = m_column[row]->currentIndex();
        c.operatorIndex = m_operator[row]->currentIndex();
        c.text = m_value[row]->text();
        c.intValue = m_value[row]->vInt();
        c.floatValue = double(m_value[row]->vFloat());
        return c;
    };
    FilterRequest r;
    // Only index 1 means negated. The join is passed on as a raw list index.
    r.negated = m_negation->currentIndex() == 1;
    r.first = condition(0);
    r.join = m_join->currentIndex();
    r.second = condition(1);
    return r;
}

bool TZR_Filtry_Filtrbox1::Filtruj()
{
    const FilterRequest r = request();
    // The description goes onto the marker's tooltip before the dataset is asked, so a refused
    // expression still leaves its description there and in description().
    m_description = FilterParser::description(m_columns, r);
    m_marker->setToolTip(m_description);
    QString error;
    // On refusal, the filtered flag and the clear button keep their state, and the complaint
    // callback, when set, receives the dataset's error text.
    if (!m_dataset.setFilter(FilterParser::parsuj(m_columns, r), &error)) {
        if (m_complaint)
            m_complaint(error);
        return false;
    }
    m_dataset.setFiltered(true);
    m_clear->setEnabled(true);
    return true;
}

void TZR_Filtry_Filtrbox1::UsunFiltr()
{
    // Only the filtered flag is switched off here; no new expression is handed to the dataset.
    m_dataset.setFiltered(false);
    m_clear->setEnabled(false);
}

} // namespace tv::records
