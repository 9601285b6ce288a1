/*
 * Builds a two-page tab widget: a scratch text page fed from the clipboard and a simple browser
 * page. Each page is a fixed-height toolbar above a body that fills the rest. Toolbar controls are
 * placed by absolute geometry, and the address box is re-fitted to the toolbar's width on every
 * resize. "GO", "<<" and ">>" each show the red arrow and start the half-second timer, whose ticks
 * toggle the arrow. The "Ukryj" button on either page emits hideRequested, and the owning window
 * shrinks itself back in response.
 */
#include "RecordEditSidePanel.h"

#include "look/XiButton.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::records {

namespace {

// Width of the arrow label; the address box's left edge and its fitted width are both derived from
// it.
constexpr int IndicatorWidth = 24;

// The bar is fixed at ToolbarHeight and the body gets stretch 1, so all extra height goes to the
// body; the layout reparents both widgets to the returned page.
QWidget* page(QWidget* bar, QWidget* body)
{
    auto* result = new QWidget;
    auto* layout = new QVBoxLayout(result);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    bar->setFixedHeight(RecordEditSidePanel::ToolbarHeight);
    layout->addWidget(bar);
    layout->addWidget(body, 1);
    return result;
}

} // namespace

RecordEditSidePanel::RecordEditSidePanel(QWidget* parent) : QTabWidget(parent)
{
    // The pages are named after addTab because widget(0) and widget(1) exist only once added, in
    // this order.
    setObjectName(u"PageControl1"_s);
    addTab(scratchPage(), u"Edytor / podgląd schowka"_s);
    widget(0)->setObjectName(u"TabSheet1"_s);
    addTab(browserPage(), u"Przeglądarka www"_s);
    widget(1)->setObjectName(u"TabSheet2"_s);

    m_flash.setInterval(500); // on and off once a second
    // Each 500 ms tick flips the arrow's visibility, so it is shown for half a second and hidden
    // for the next half.
    connect(&m_flash, &QTimer::timeout, this, [this] { m_indicator->setVisible(!m_indicator->isVisible()); });
}

look::XiButton* RecordEditSidePanel::toolButton(const QString& name, const QString& text, int left, int width,
                                                QWidget* bar)
{
    auto* button = new look::XiButton(text, bar);
    button->setObjectName(name);
    // Top 3 and height 25 inside the 31-pixel toolbar leave 3 pixels below each button.
    button->setGeometry(left, 3, width, 25);
    return button;
}

QWidget* RecordEditSidePanel::scratchPage()
{
    auto* bar = new QWidget;
    auto* hide = toolButton(u"XiButton7"_s, u"Ukryj"_s, 4, 75, bar);
    auto* paste = toolButton(u"XiButton10"_s, u"schowek"_s, 84, 75, bar);
    m_scratch = new QPlainTextEdit;
    m_scratch->setObjectName(u"Memo3"_s);
    connect(hide, &QAbstractButton::clicked, this, &RecordEditSidePanel::hideRequested);
    connect(paste, &QAbstractButton::clicked, this, &RecordEditSidePanel::pasteClipboard);
    return page(bar, m_scratch);
}

QWidget* RecordEditSidePanel::browserPage()
{
    m_browserBar = new QWidget;
    auto* hide = toolButton(u"XiButton8"_s, u"Ukryj"_s, 4, 75, m_browserBar);
    auto* go = toolButton(u"XiButton9"_s, u"GO"_s, 84, 40, m_browserBar);
    auto* backButton = toolButton(u"XiButton15"_s, u"<<"_s, 129, 30, m_browserBar);
    auto* forwardButton = toolButton(u"XiButton14"_s, u">>"_s, 164, 30, m_browserBar);
    toolButton(u"XiButton13"_s, u"<-"_s, 199, 30, m_browserBar); // designed without an action
    m_indicator = new QLabel(u"➜"_s, m_browserBar);
    m_indicator->setObjectName(u"Indicator"_s);
    m_indicator->setGeometry(234, 3, IndicatorWidth, 25);
    m_indicator->setStyleSheet(u"color: red; font-weight: bold;"_s);
    m_indicator->hide();
    m_address = new QLineEdit(m_browserBar);
    m_address->setObjectName(u"Edit1"_s);
    // Left edge 234 + 24 + 10 = 268: ten pixels past the arrow's right edge at 258; fitAddressBox
    // later changes only the width.
    m_address->setGeometry(234 + IndicatorWidth + 10, 5, 200, 21);

    m_browser = new QTextBrowser;
    m_browser->setObjectName(u"WebBrowser1"_s);
    m_browser->setOpenExternalLinks(false);
    connect(hide, &QAbstractButton::clicked, this, &RecordEditSidePanel::hideRequested);
    connect(go, &QAbstractButton::clicked, this, &RecordEditSidePanel::go);
    connect(backButton, &QAbstractButton::clicked, this, &RecordEditSidePanel::back);
    connect(forwardButton, &QAbstractButton::clicked, this, &RecordEditSidePanel::forward);
    connect(m_address, &QLineEdit::returnPressed, this, &RecordEditSidePanel::go);
    return page(m_browserBar, m_browser);
}

void RecordEditSidePanel::fitAddressBox()
{
    const int left = m_address->x();
    // Example: a 600-pixel toolbar gives 600 - 24 - 10 - 268 = 298; on a bar too narrow for that,
    // qMax keeps the box 40 wide.
    const int width = m_browserBar->width() - IndicatorWidth - 10 - left;
    m_address->resize(qMax(40, width), m_address->height());
}

void RecordEditSidePanel::resizeEvent(QResizeEvent* event)
{
    // The base class handles the event first; the address box is then fitted to the browser
    // toolbar's current width.
    QTabWidget::resizeEvent(event);
    fitAddressBox();
}

void RecordEditSidePanel::pasteClipboard()
{
    m_scratch->paste();
}

void RecordEditSidePanel::go()
{
    // Surrounding spaces are dropped and fromUserInput turns typed text such as a bare host name
    // into a full URL.
    m_browser->setSource(QUrl::fromUserInput(m_address->text().trimmed()));
    switchIndicatorOn();
}

void RecordEditSidePanel::back()
{
    // Steps through the QTextBrowser's own history; a click with nothing to go back to still
    // lights the arrow.
    m_browser->backward();
    switchIndicatorOn();
}

void RecordEditSidePanel::forward()
{
    m_browser->forward();
    switchIndicatorOn();
}

void RecordEditSidePanel::switchIndicatorOn()
{
    // The arrow is shown at once, so the first timer tick hides it; start on a running timer
    // restarts its interval.
    m_indicator->show();
    m_flash.start();
}

} // namespace tv::records
