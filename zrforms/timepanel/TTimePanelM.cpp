/*
 * Builds the one-line period panel: a framed pair of date labels and four buttons placed at fixed
 * pixel positions. Each button's slot computes a Period and hands it to choose(). choose() stores
 * it, redraws the labels, records the active button, recolours all four buttons and emits
 * Ontchanged. Until a button is used, the period is the construction moment as both start and
 * stop, and no button is active.
 */
#include "timepanel/TTimePanelM.h"

#include "look/XiButton.h"
#include "ui/VdxSet.h"
#include "util/Clock.h"
#include "util/DayCount.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::zrforms {

namespace {
// Passed unchanged to both VdxSet dialogs.
constexpr int kScheme = 2;

QLabel* dateLabel(QWidget* parent, const QString& name, int left, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(left, 3);
    label->resize(100, 14);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
} // namespace

TTimePanelM::TTimePanelM(QWidget* parent) : QFrame(parent)
{
    setObjectName(u"TimePanelM1"_s);
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(20);
    setMinimumWidth(630);
    resize(630, 20);
    // The designed geometry is for small captions: 10 pixels fit "b.miesiac" in 50.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    const QDateTime now = util::Clock::now();
    // A zero-length period at the current moment until a button or setCurrentMonth sets a real
    // one.
    m_period = {now, now};

    auto* frame = new QFrame(this);
    frame->setObjectName(u"Panel1"_s);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(1, 0, 220, 20);
    m_startLabel = dateLabel(frame, u"Label1"_s, 10, Qt::black);
    m_stopLabel = dateLabel(frame, u"Label2"_s, 110, Qt::blue);

    struct ButtonPlace
    {
        Button button;
        const char16_t* caption;
        int left;
        int width;
    };
    // The left edges follow on without gaps: 221 + 20 = 241, 241 + 50 = 291, and so on. The panel
    // frame ends at 1 + 220 = 221.
    const ButtonPlace places[] = {{FreeRange, u"...", 221, 20},
                                  {CurrentMonth, u"b.miesiac", 241, 50},
                                  {CurrentYear, u"b. rok", 291, 50},
                                  {ChosenMonth, u"miesiące", 341, 50}};
    for (const ButtonPlace& place : places) {
        auto* button = new look::XiButton(QString::fromUtf16(place.caption), this);
        // Object names follow the enum values, so XiButton3 is ChosenMonth even though it is
        // placed last.
        button->setObjectName(u"XiButton%1"_s.arg(int(place.button)));
        button->setGeometry(place.left, 0, place.width, 20);
        button->setColourSet(look::ButtonColourSet::csNeoSky);
        // m_buttons is indexed by enum value minus one, which needs the values 1..4 to stay
        // contiguous.
        m_buttons[std::size_t(place.button - 1)] = button;
    }
    connect(m_buttons[FreeRange - 1], &QPushButton::clicked, this, &TTimePanelM::pickRange);
    connect(m_buttons[CurrentMonth - 1], &QPushButton::clicked, this, &TTimePanelM::setCurrentMonth);
    connect(m_buttons[ChosenMonth - 1], &QPushButton::clicked, this, &TTimePanelM::pickMonth);
    connect(m_buttons[CurrentYear - 1], &QPushButton::clicked, this, &TTimePanelM::setCurrentYear);
    display();
}

void TTimePanelM::setCurrentMonth()
{
    choose(PeriodRange::currentMonth(util::Clock::today()), CurrentMonth);
}

void TTimePanelM::setCurrentYear()
{
    choose(PeriodRange::currentYear(util::Clock::today()), CurrentYear);
}

void TTimePanelM::pickRange()
{
    VdxPeriod picked{0, 0, 1};
    ui::VdxSet::getdoddo(u"Podaj datę początkową i końcową"_s, kScheme, m_period.start, m_period.stop,
                         picked);
    // Unless picked.cancelled comes back zero, the period and active button stay as they were and
    // no signal is emitted.
    if (picked.cancelled != 0)
        return;
    choose(PeriodRange::days(util::DayCount::toDate(picked.from), util::DayCount::toDate(picked.to)),
           FreeRange);
}

void TTimePanelM::pickMonth()
{
    const int month = ui::VdxSet::getmc(u"Misiąc"_s, kScheme);
    // The month is taken in the year of the current period's start. For example, month 5 after a
    // free range gives May of the range's first year. An out-of-range answer becomes January
    // through monthOfYear.
    choose(PeriodRange::monthOfYear(m_period.start.date().year(), month), ChosenMonth);
}

void TTimePanelM::choose(const Period& period, Button button)
{
    // The period is stored and shown before the signal, so listeners reading datestart/datestop
    // see the new values.
    m_period = period;
    display();
    m_active = button;
    // For example, ChosenMonth = 3 makes m_buttons[2] rose and the other three sky.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setColourSet(int(i) + 1 == button ? look::ButtonColourSet::csNeoRose
                                                        : look::ButtonColourSet::csNeoSky);
    Q_EMIT Ontchanged();
}

void TTimePanelM::display()
{
    m_startLabel->setText(u"Od "_s + m_period.start.toString(u"yyyy-MM-dd"_s));
    m_stopLabel->setText(u"Do "_s + m_period.stop.toString(u"yyyy-MM-dd"_s));
}

} // namespace tv::zrforms
