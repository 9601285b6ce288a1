/*
 * Implements a one-line typed input: a line edit over a frame shape, with a picture button at the
 * right. setMeMode picks the kind, and the kind decides the read-only state and the button
 * picture. Each setV setter acts only in its own kind and writes the shown text. Keys pass through
 * eventFilter and MultiEditKeyFilter; editChanged then parses the text back into the value, checks
 * the range and emits OnChangeV. The button toggles the value or opens a VdxSet calculator, a date
 * picker or the pick list, and then emits OnButtonClick.
 */
#include "TMultiEdit.h"

#include "MultiEditGlyphs.h"
#include "MultiEditKeyFilter.h"
#include "MultiEditShape.h"
#include "look/PointerService.h"
#include "look/WinColour.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"
#include "util/Clock.h"
#include "util/DayCount.h"
#include "util/NumberFormat.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

const QColor FocusColour = look::fromWinColour(11468799); // light yellow
const QColor RequiredColour = look::fromWinColour(128);   // maroon
const QColor RangeColour = look::fromWinColour(255);      // red
constexpr int DatePickerScheme = 2;
constexpr int CalculatorScheme = 0;

QString dateText(double days)
{
    return util::DayCount::toDate(days).toString(u"yyyy-MM-dd"_s);
}

QString dateTimeText(double days)
{
    return util::DayCount::toDateTime(days).toString(u"yyyy-MM-dd HH:mm:ss"_s);
}

// Menu captions with a hot key on the first letter not used yet, as the
// original menus numbered their items by themselves.
QString withHotKey(const QString& entry, QString& used)
{
    QString caption;
    bool marked = false;
    for (const QChar c : entry) {
        // Each letter or digit whose upper case is already in used is skipped. Because used is
        // shared across one menu, "Tak" then "Tor" gives "&Tak" and "T&or"; an entry with no
        // unused letter gets no hot key.
        if (!marked && c.isLetterOrNumber() && !used.contains(c.toUpper())) {
            used += c.toUpper();
            caption += u'&';
            marked = true;
        }
        caption += c;
        // A literal '&' is doubled so it shows as text instead of marking a key.
        if (c == u'&')
            caption += u'&';
    }
    return caption;
}

} // namespace

TMultiEdit::TMultiEdit(QWidget* parent)
    : QFrame(parent), m_shape(new MultiEditShape(this)), m_edit(new QLineEdit(this)),
      m_button(new look::XiButton(QString(), this)), m_MeOnTxt(u"Tak"_s), m_MeOffTxt(u"Nie"_s)
{
    setFrameShape(QFrame::NoFrame);
    m_shape->setObjectName(u"Shape"_s);
    m_edit->setObjectName(u"Edit"_s);
    m_button->setObjectName(u"Button"_s);

    m_edit->setFrame(false);
    m_edit->setAutoFillBackground(true);
    m_edit->installEventFilter(this);
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    setEditColour(Qt::white);
    connect(m_edit, &QLineEdit::textChanged, this, &TMultiEdit::editChanged);
    connect(m_edit, &QWidget::customContextMenuRequested, this, &TMultiEdit::showContextMenu);

    m_button->setColourSet(look::ButtonColourSet::csNeoSky);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setIconSize(QSize(MultiEditGlyphs::Size, MultiEditGlyphs::Size));
    connect(m_button, &QAbstractButton::clicked, this, &TMultiEdit::buttonClicked);

    setFixedHeight(FixedHeight);
    resize(200, FixedHeight);
    // The mode is set last, once the child widgets exist, so the first icon and layout can be
    // applied.
    setMeMode(meString);
}

QSize TMultiEdit::sizeHint() const
{
    return {200, FixedHeight};
}

QAbstractButton* TMultiEdit::button() const
{
    return m_button;
}

QColor TMultiEdit::frameColour() const
{
    return m_shape->colour();
}

QString TMultiEdit::caption() const
{
    // Gives the current width in pixels as text, for example "200".
    return QString::number(width());
}

QString TMultiEdit::text() const
{
    return m_edit->text();
}

void TMultiEdit::setMeMode(TMultiEditTyp kind)
{
    m_MeMode = kind;
    switch (kind) {
    case meString:
        m_edit->setReadOnly(false);
        m_glyphName = u"MEBMP_STR"_s;
        break;
    case meStringList:
        m_edit->setReadOnly(true);
        m_glyphName = u"MEBMP_DOWN"_s;
        break;
    case meInteger:
    case meFloat:
        m_edit->setReadOnly(false);
        m_glyphName = u"MEBMP_CALC"_s;
        break;
    case meBool:
        // Unlike the other kinds, bool goes through setROnly, so m_ROnly is set as well.
        setROnly(true);
        m_glyphName = u"MEBMP_BOOL"_s;
        break;
    case meDate:
        m_edit->setReadOnly(true);
        m_glyphName = u"MEBMP_CALENDAR"_s;
        break;
    case meDateTime:
        m_edit->setReadOnly(true);
        m_glyphName = u"MEBMP_CLOCK"_s;
        break;
    }
    // The icon is rebuilt on every mode change, and layOut repositions the children.
    m_button->setIcon(QIcon(MultiEditGlyphs::glyph(m_glyphName)));
    layOut();
}

void TMultiEdit::setVString(const QString& value)
{
    // The setters ignore calls in another kind; setVString on an integer input changes nothing.
    if (m_MeMode != meString)
        return;
    m_vString = value;
    setText(value);
}

void TMultiEdit::setVInt(qint32 value)
{
    if (m_MeMode != meInteger)
        return;
    m_vInt = value;
    setText(QString::number(value));
}

void TMultiEdit::setVFloat(float value)
{
    if (m_MeMode != meFloat)
        return;
    m_vFloat = value;
    // While the user types, the value follows the text but the text stays as typed.
    if (m_typing) {
        // m_typing is a one-shot flag that editChanged sets just before this call. Clearing it
        // here lets the next setVFloat from code reformat the text, while typed "3.5" stays as
        // typed.
        m_typing = false;
        return;
    }
    setText(util::NumberFormat::format(value, u"0.#0"));
}

void TMultiEdit::setVBool(bool value)
{
    if (m_MeMode != meBool)
        return;
    m_vBool = value;
    setText(boolText(value));
}

void TMultiEdit::setVDate(double value)
{
    if (m_MeMode != meDate)
        return;
    m_vDate = value;
    // A value of zero means no date and shows as dashes.
    setText(value == 0.0 ? u"----------"_s : dateText(value));
}

void TMultiEdit::setVDateTime(double value)
{
    if (m_MeMode != meDateTime)
        return;
    m_vDateTime = value;
    setText(value == 0.0 ? u"----------------"_s : dateTimeText(value));
}

void TMultiEdit::setMeButton(bool visible)
{
    m_MeButton = visible;
    m_button->setVisible(visible);
    // The layout is redone so the frame and the edit widen or shrink with the button.
    layOut();
}

void TMultiEdit::setROnly(bool value)
{
    m_ROnly = value;
    m_edit->setReadOnly(value);
}

void TMultiEdit::setDbi_notnull(bool value)
{
    m_dbi_notnull = value;
    // A later checkRange replaces this colour with black or red.
    m_shape->setColour(value ? RequiredColour : QColor(Qt::black));
}

void TMultiEdit::setEnabled2(bool value)
{
    m_Enabled2 = value;
    // The frame, the edit and the button are enabled or disabled together.
    setEnabled(value);
    m_edit->setEnabled(value);
    m_button->setEnabled(value);
}

bool TMultiEdit::SetIndex(int index)
{
    // An index equal to the list size, such as 3 with three items, only warns and leaves the text
    // and m_listIndex unchanged.
    if (index < 0 || index >= m_VList.size()) {
        qWarning("TMultiEdit::SetIndex: list index out of bounds (%d)", index);
        return false;
    }
    setText(m_VList.at(index));
    m_listIndex = index;
    return true;
}

void TMultiEdit::SetBoolFromInt(int n)
{
    // Only 1 gives true; 0, 2 and -1 all give false. The kind is not checked.
    m_vBool = n == 1;
    setText(boolText(m_vBool));
}

bool TMultiEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // In bool mode the yes/no keys are handled before the character filter.
            if (m_MeMode == meBool && yesNoKey(*key))
                return true;
            // Code 0 means the key types nothing, so it goes on to the line edit without a
            // verdict.
            const char32_t code = MultiEditKeyFilter::codeOf(*key);
            if (code != 0) {
                const auto verdict = MultiEditKeyFilter::decide(m_MeMode, code, m_edit->text());
                if (verdict == MultiEditKeyFilter::DropWithBeep)
                    look::PointerService::instance().beep();
                // Drop and DropWithBeep both consume the key.
                if (verdict != MultiEditKeyFilter::Pass)
                    return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            setEditColour(FocusColour);
        } else if (event->type() == QEvent::FocusOut) {
            setEditColour(Qt::white);
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool TMultiEdit::yesNoKey(const QKeyEvent& key)
{
    // The text is read-only; Space switches like the button, T and N set.
    if (!m_button->isEnabled() || (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
        setVBool(!m_vBool);
        return true;
    case Qt::Key_T:
        setVBool(true);
        return true;
    case Qt::Key_N:
        setVBool(false);
        return true;
    default:
        return false;
    }
}

void TMultiEdit::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layOut();
}

void TMultiEdit::layOut()
{
    const int w = width();
    // Without the button, the frame runs from x=1 to the last pixel: at width 200 it is 199 wide.
    const int frameWidth = m_MeButton ? w - ButtonSize : w - 1;
    m_shape->setGeometry(1, 0, frameWidth, FixedHeight);
    // The edit sits 3 pixels inside the frame's left and top edges and is 15 pixels high.
    m_edit->setGeometry(4, 3, frameWidth - 4, 15);
    // The button is placed even when hidden, so showing it needs no new layout.
    m_button->setGeometry(w - ButtonSize, 0, ButtonSize, ButtonSize);
}

void TMultiEdit::setText(const QString& text)
{
    m_edit->setText(text);
}

void TMultiEdit::setEditColour(const QColor& colour)
{
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    m_edit->setPalette(palette);
}

void TMultiEdit::editChanged(const QString& text)
{
    // Any text change, whether typed or set by code, turns the background back to white.
    setEditColour(Qt::white);
    switch (m_MeMode) {
    case meString:
        m_vString = text;
        break;
    case meInteger: {
        bool ok = true;
        // Empty text counts as a valid 0. Text such as "12a" fails, keeps the previous value and
        // turns the frame red.
        const qint32 number = text.isEmpty() ? 0 : text.toInt(&ok);
        checkRange(number, ok);
        if (ok)
            setVInt(number);
        break;
    }
    case meFloat: {
        bool ok = true;
        QLocale c = QLocale::c();
        // With the C locale and group separators rejected, only '.' is a decimal point whatever
        // the system locale, so "1,5" is invalid.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        const float number = text.isEmpty() ? 0.0f : c.toFloat(text.trimmed(), &ok);
        checkRange(number, ok);
        if (ok) {
            m_typing = true;
            setVFloat(number);
        }
        break;
    }
    default:
        break;
    }
    Q_EMIT OnChangeV();
}

// A text that is no number keeps the previous value and counts as out of
// range, so a record editor never saves a value other than the one shown.
void TMultiEdit::checkRange(double number, bool valid)
{
    // A zero bound means no limit on that side. With min 0 and max 10, 12 is outside and -5 is
    // inside. m_rangeError is -1 when outside and 0 otherwise.
    const bool outside =
        !valid || (m_MeMax != 0.0f && number > m_MeMax) || (m_MeMin != 0.0f && number < m_MeMin);
    m_shape->setColour(outside ? RangeColour : QColor(Qt::black));
    m_rangeError = outside ? -1 : 0;
}

void TMultiEdit::buttonClicked()
{
    switch (m_MeMode) {
    case meBool:
        setVBool(!m_vBool);
        break;
    case meInteger:
        // The calculator's result goes through setVInt, which also rewrites the text.
        setVInt(ui::VdxSet::MiniCalcInt(u"Kalkulator"_s, 0, 0, m_vInt, CalculatorScheme));
        break;
    case meFloat:
        setVFloat(ui::VdxSet::MiniCalc(u"Kalkulator"_s, CalculatorScheme, 0, 0, m_vFloat));
        break;
    case meStringList:
        showPickList();
        break;
    case meDate: {
        const QDateTime start =
            m_vDate == 0.0 ? util::Clock::today().startOfDay() : util::DayCount::toDateTime(m_vDate);
        const QDateTime picked = ui::VdxSet::getdated(u"Podaj datę"_s, DatePickerScheme, start);
        setVDate(util::DayCount::fromDateTime(picked));
        break;
    }
    case meDateTime: {
        const QDateTime start =
            m_vDateTime == 0.0 ? util::Clock::now() : util::DayCount::toDateTime(m_vDateTime);
        const QDateTime picked = ui::VdxSet::getdt(u"Podaj datę"_s, DatePickerScheme, start);
        setVDateTime(util::DayCount::fromDateTime(picked));
        break;
    }
    case meString:
        break;
    }
    // OnButtonClick is emitted after the kind-specific work, so listeners already see the new
    // value. It is emitted in string mode too, where nothing else happens.
    Q_EMIT OnButtonClick();
    m_edit->setFocus();
}

void TMultiEdit::showPickList()
{
    // The menu is rebuilt on every click, so it follows the current m_VList. It is kept afterwards
    // for the context menu.
    delete m_pickMenu;
    m_pickMenu = new QMenu(this);
    m_pickMenu->setObjectName(u"PickMenu"_s);
    QString used;
    for (int i = 0; i < m_VList.size(); ++i) {
        QAction* item = m_pickMenu->addAction(withHotKey(m_VList.at(i), used));
        item->setData(i);
        const QString entry = m_VList.at(i);
        // Picking sets the text and the index directly and bypasses every setV setter.
        connect(item, &QAction::triggered, this, [this, entry, i] {
            setText(entry);
            m_listIndex = i;
        });
    }
    m_pickMenu->exec(look::PointerService::instance().position());
}

void TMultiEdit::showContextMenu(const QPoint& pos)
{
    // Once a pick list exists, a right-click shows it in place of the line edit's standard menu.
    if (m_pickMenu) {
        m_pickMenu->exec(m_edit->mapToGlobal(pos));
        return;
    }
    QMenu* menu = m_edit->createStandardContextMenu();
    // The standard menu deletes itself on close, and popup does not block.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_edit->mapToGlobal(pos));
}

QString TMultiEdit::boolText(bool value) const
{
    return value ? m_MeOnTxt : m_MeOffTxt;
}

} // namespace tv::records
