/*
 * Builds the login window and routes its input to the LoginController. The Zaloguj button and
 * Enter pressed in any watched widget both go through XiButton1Click. Each window activation is
 * deferred and then handled by FormActivate. A one-second timer refreshes the wait label until the
 * throttle's countdown ends. The controller is optional: with none set, a login never succeeds and
 * no wait is shown.
 */
#include "TForm1.h"

#include "LoginController.h"
#include "data/SlotGuard.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "ui/VdxSet.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tv::app {

TForm1::TForm1(QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      m_prompt(new QLabel(u"Wpisz hasło i nacisnij przycisk Zaloguj lub Enter"_s, this)),
      m_password(new look::TxiEdit(this)), m_login(new look::XiButton(u"Zaloguj"_s, this)),
      m_minimise(new look::XiButton(u"minimalizuj"_s, this)),
      m_close(new look::XiButton(u"zamknij program"_s, this)), m_version(new QLabel(u"wersja 5.06"_s, this)),
      m_wait(new QLabel(this)), m_waitTimer(new QTimer(this))
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tervana"_s);
    m_prompt->setObjectName(u"Label1"_s);
    m_password->setObjectName(u"Edit1"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(u"lineedit-password-character: 35"_s); // '#'
    m_login->setObjectName(u"XiButton1"_s);
    m_login->setColourSet(look::ButtonColourSet::csNeoSky);
    m_minimise->setObjectName(u"XiButton2"_s);
    m_close->setObjectName(u"XiButton3"_s);
    m_version->setObjectName(u"Label2"_s);
    m_version->setAlignment(Qt::AlignRight);
    m_wait->setObjectName(u"LabelWait"_s);
    // Hidden until showWait finds a running wait; the timer re-runs showWait each second so the
    // label counts down.
    m_wait->hide();
    m_waitTimer->setInterval(1000);
    connect(m_waitTimer, &QTimer::timeout, this, &TForm1::showWait);

    auto* small = new QHBoxLayout;
    small->addWidget(m_minimise);
    small->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_password);
    layout->addWidget(m_wait);
    layout->addWidget(m_login);
    layout->addLayout(small);
    layout->addWidget(m_version);
    // The window's size follows the layout, so showing or hiding the wait label resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_login, &look::XiButton::clicked, this, &TForm1::XiButton1Click);
    connect(m_minimise, &look::XiButton::clicked, this, &TForm1::XiButton2Click);
    connect(m_close, &look::XiButton::clicked, this, &TForm1::XiButton3Click);
    // Runs after every child exists, because watchKeys reaches only the widgets present at the
    // call; widgets added later get no Enter handling.
    watchKeys(this);
}

void TForm1::watchKeys(QObject* object)
{
    object->installEventFilter(this);
    for (QWidget* child : object->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            XiButton1Click();
            // Consumed, so the line edit or a focused button does not also act on the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TForm1::event(QEvent* event)
{
    // Activation work may open modal windows; let the activation finish first.
    if (event->type() == QEvent::WindowActivate && !m_activationQueued) {
        // The flag stops several activations that arrive before the queued call runs from queuing
        // FormActivate more than once.
        m_activationQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_activationQueued = false;
            FormActivate();
        });
    }
    return QDialog::event(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the first show only, so later shows keep the place the user moved it to; without
    // a screen nothing moves.
    if (m_centred)
        return;
    m_centred = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TForm1::FormActivate()
{
    m_password->setFocus();
    ui::VdxSet::vsCentreOnForm(this);
    // Only the first activation reaches firstActivation; later ones just focus and place dialogs.
    if (m_controller && !m_controller->activatedOnce())
        guarded([this] { m_controller->firstActivation(); });
}

void TForm1::XiButton1Click()
{
    const QString password = m_password->text();
    // Cleared before the attempt so the typed password does not stay in the field, whatever the
    // outcome.
    m_password->clear();
    bool entered = false;
    guarded([&] { entered = m_controller && m_controller->login(password); });
    if (!entered)
        m_password->setFocus();
    // Called after every attempt so that a refusal which starts the wait shows the countdown at
    // once.
    showWait();
}

void TForm1::showWait()
{
    const int seconds = m_controller ? m_controller->secondsToWait() : 0;
    m_wait->setVisible(seconds > 0);
    // At zero the timer stops, so it ticks only while a wait runs; starting it only when inactive
    // keeps the one-second rhythm.
    if (seconds <= 0) {
        m_waitTimer->stop();
        return;
    }
    m_wait->setText(u"Zbyt wiele nieudanych prób. Następna próba za %1 s."_s.arg(seconds));
    if (!m_waitTimer->isActive())
        m_waitTimer->start();
}

void TForm1::XiButton2Click()
{
    showMinimized();
}

void TForm1::XiButton3Click()
{
    // Only a confirmed answer closes the window, and with it the program.
    if (ui::VdxSet::Dtaknie1(u"Zamknąć program ?  "_s, 2))
        close();
}

} // namespace tv::app
