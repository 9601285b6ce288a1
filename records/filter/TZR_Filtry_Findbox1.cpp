/*
 * Runs a non-modal, stay-on-top find dialog that moves a browse dataset to matching rows. The
 * constructor builds the widgets on a gradient backdrop and wires them. setup then hands over the
 * dataset, the field names and their captions, and buduj restores the column, mode and phrase from
 * the layout settings and places the box at the pointer. Nastepny and Poprzedni read the widgets
 * into a FindRequest, call FindSearch::find and tint the backdrop by the outcome. Any edit to the
 * phrase, column or mode returns the backdrop to neutral, and the settings are written back when
 * the box closes.
 */
#include "TZR_Filtry_Findbox1.h"

#include "db/BrowseDataset.h"
#include "ini/IniFile.h"
#include "look/GradientBackdrop.h"
#include "look/WinColour.h"
#include "look/XiButton.h"
#include "ui/MysysWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {
// The phrase is 25 pixels narrower when the dictionary button sits beside it.
constexpr int kPhraseWithButton = 240;
constexpr int kPhraseAlone = 265;
// Gradient end colours are given as Windows colour numbers and turned into QColor by
// look::fromWinColour.
constexpr std::uint32_t kFoundFrom = 14155735;
constexpr std::uint32_t kFoundTo = 327428;
constexpr std::uint32_t kNotFoundFrom = 13290239;
constexpr std::uint32_t kNotFoundTo = 6447871;

look::XiButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    // With autoDefault off, focusing a button does not make it the default, so Enter stays bound
    // to the forward search set below.
    b->setAutoDefault(false);
    return b;
}
} // namespace

TZR_Filtry_Findbox1::TZR_Filtry_Findbox1(ini::IniFile& layout, QWidget* parent)
    : QDialog(parent), m_layout(layout), m_backdrop(new look::GradientBackdrop(this))
{
    setObjectName(u"TZR_Filtry_Findbox1"_s);
    setWindowTitle(u"Szukaj"_s);
    // A tool window that stays on top and is not modal floats over the list while the list keeps
    // taking input.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setModal(false);
    m_backdrop->setObjectName(u"GradientBackdrop1"_s);
    m_column = new QComboBox(m_backdrop);
    m_column->setObjectName(u"ComboBox1"_s);
    m_phrase = new QLineEdit(m_backdrop);
    m_phrase->setObjectName(u"Edit1"_s);
    m_choose = button(u"XiButton5"_s, u"...."_s, m_backdrop);
    m_ignoreCase = new QCheckBox(u"Ignoruj wielkość liter"_s, m_backdrop);
    m_ignoreCase->setObjectName(u"CheckBox1"_s);
    m_ignoreCase->setChecked(true);
    // The button ids 0, 1 and 2 follow modeTexts. request() sends this id and writeSettings stores
    // it under "ow".
    m_mode = new QButtonGroup(this);
    auto* modes = new QVBoxLayout;
    const QStringList modeTexts = {u"Szukaj całej frazy"_s, u"Szukaj części frazy (od początku)"_s,
                                   u"Szukaj podobnej frazy"_s};
    for (int i = 0; i < modeTexts.size(); ++i) {
        auto* radio = new QRadioButton(modeTexts.at(i), m_backdrop);
        radio->setObjectName(u"RadioButton%1"_s.arg(i + 1));
        m_mode->addButton(radio, i);
        modes->addWidget(radio);
    }
    auto* first = button(u"XiButton1"_s, u"|<"_s, m_backdrop);
    auto* prior = button(u"XiButton2"_s, u"Poprzedni"_s, m_backdrop);
    auto* next = button(u"XiButton3"_s, u"Następny"_s, m_backdrop);
    auto* last = button(u"XiButton4"_s, u">|"_s, m_backdrop);
    auto* close = button(u"XiButton6"_s, u"X"_s, m_backdrop);
    next->setDefault(true);

    auto* phraseRow = new QHBoxLayout;
    phraseRow->addWidget(m_phrase);
    phraseRow->addWidget(m_choose);
    phraseRow->addStretch();
    auto* moves = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(prior),
                       static_cast<QWidget*>(next), static_cast<QWidget*>(last)})
        moves->addWidget(w);
    moves->addStretch();
    moves->addWidget(close);
    auto* inner = new QVBoxLayout(m_backdrop);
    inner->addWidget(m_column);
    inner->addLayout(phraseRow);
    inner->addWidget(m_ignoreCase);
    inner->addLayout(modes);
    inner->addLayout(moves);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_backdrop);
    setLook(Look::Neutral);

    connect(next, &QPushButton::clicked, this, &TZR_Filtry_Findbox1::Nastepny);
    connect(prior, &QPushButton::clicked, this, &TZR_Filtry_Findbox1::Poprzedni);
    // First and last jump straight to the dataset's ends without a search and without changing the
    // look. They do nothing once the QPointer has cleared because the dataset is gone.
    connect(first, &QPushButton::clicked, this, [this] {
        if (m_dataset)
            m_dataset->first();
    });
    connect(last, &QPushButton::clicked, this, [this] {
        if (m_dataset)
            m_dataset->last();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_choose, &QPushButton::clicked, this, &TZR_Filtry_Findbox1::choose);
    // Any change to the search inputs drops the colour of the previous result.
    connect(m_phrase, &QLineEdit::textChanged, this, [this] { setLook(Look::Neutral); });
    connect(m_column, &QComboBox::currentIndexChanged, this, [this] { setLook(Look::Neutral); });
    connect(m_mode, &QButtonGroup::idClicked, this, [this] { setLook(Look::Neutral); });
}

void TZR_Filtry_Findbox1::setup(int instance, db::BrowseDataset& dataset, const QStringList& columns,
                                const QStringList& captions, int dictionary)
{
    m_instance = instance;
    m_dataset = &dataset;
    m_columns = columns;
    m_dictionary = dictionary;
    // Signals are blocked so that refilling the list does not reset the look. Only the first 11
    // captions are offered, while m_columns is kept whole, so combo index i still maps to
    // m_columns[i].
    const QSignalBlocker quiet(m_column);
    m_column->clear();
    m_column->addItems(captions.mid(0, 11));
}

QString TZR_Filtry_Findbox1::section() const
{
    // Instance 3, for example, reads and writes the section "fbx1_3", so each instance keeps its
    // own settings.
    return u"fbx1_"_s + QString::number(m_instance);
}

void TZR_Filtry_Findbox1::buduj()
{
    const QString s = section();
    // The stored index is clamped to the list: a stored 7 with 4 captions selects 3, and an empty
    // list gives -1, which means no selection.
    m_column->setCurrentIndex(qBound(-1, m_layout.readInteger(s, u"lf"_s, 0), m_column->count() - 1));
    // A stored mode with no matching button, such as 5, falls back to mode 0.
    QAbstractButton* mode = m_mode->button(m_layout.readInteger(s, u"ow"_s, 0));
    (mode ? mode : m_mode->button(0))->setChecked(true);
    m_phrase->setText(m_layout.readString(s, u"fraza"_s));
    m_choose->setVisible(m_dictionary != 0);
    m_phrase->setFixedWidth(m_dictionary != 0 ? kPhraseWithButton : kPhraseAlone);
    setLook(Look::Neutral);
    adjustSize();
    ui::MysysWindow::PlaceAtCursor(this);
}

FindRequest TZR_Filtry_Findbox1::request() const
{
    FindRequest r;
    // QStringList::value gives an empty field name when the index is out of range, for example -1
    // with nothing selected.
    r.column = m_columns.value(m_column->currentIndex());
    r.phrase = m_phrase->text();
    // checkedId is -1 when no radio button is checked; that is sent as mode 0.
    r.mode = qMax(0, m_mode->checkedId());
    r.ignoreCase = m_ignoreCase->isChecked();
    return r;
}

bool TZR_Filtry_Findbox1::Nastepny()
{
    return search(true);
}

bool TZR_Filtry_Findbox1::Poprzedni()
{
    return search(false);
}

bool TZR_Filtry_Findbox1::search(bool forward)
{
    const FindRequest r = request();
    // An empty phrase or a dataset that is gone returns false without searching and leaves the
    // look as it was.
    if (r.phrase.isEmpty() || !m_dataset)
        return false;
    const bool found = FindSearch::find(*m_dataset, r, forward);
    setLook(found ? Look::Found : Look::NotFound);
    return found;
}

void TZR_Filtry_Findbox1::setLook(Look look)
{
    m_look = look;
    switch (look) {
    case Look::Found:
        m_backdrop->setColours(look::fromWinColour(kFoundFrom), look::fromWinColour(kFoundTo),
                               look::GradientStyle::Vertical1);
        break;
    case Look::NotFound:
        m_backdrop->setColours(look::fromWinColour(kNotFoundFrom), look::fromWinColour(kNotFoundTo),
                               look::GradientStyle::Vertical1);
        break;
    case Look::Neutral: {
        // Both ends take the window colour, so the neutral backdrop is flat.
        const QColor plain = palette().color(QPalette::Window);
        m_backdrop->setColours(plain, plain, look::GradientStyle::Vertical1);
        break;
    }
    }
}

void TZR_Filtry_Findbox1::choose()
{
    if (!m_chooser || m_dictionary == 0)
        return;
    // A cancelled choice clears the phrase, because value_or then yields an empty string.
    m_phrase->setText(m_chooser(m_dictionary, this).value_or(QString()));
}

void TZR_Filtry_Findbox1::writeSettings()
{
    const QString s = section();
    m_layout.writeInteger(s, u"lf"_s, m_column->currentIndex());
    // Mode -1 is stored as 0, matching request().
    m_layout.writeInteger(s, u"ow"_s, qMax(0, m_mode->checkedId()));
    m_layout.writeString(s, u"fraza"_s, m_phrase->text());
}

void TZR_Filtry_Findbox1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Focus moves to the phrase on every show, so typing starts at once.
    m_phrase->setFocus();
}

void TZR_Filtry_Findbox1::closeEvent(QCloseEvent* event)
{
    writeSettings();
    QDialog::closeEvent(event);
}

void TZR_Filtry_Findbox1::done(int result)
{
    // Esc closes through done(), not through a close event.
    if (isVisible())
        writeSettings();
    QDialog::done(result);
}

} // namespace tv::records
