/*
 * Drives modal windows in widget tests. ModalWindow wraps a window that may close at any time and
 * finds its controls by name; the first failure marks it broken, and later calls do nothing more.
 * ModalDriver polls the active modal widget every 10 ms and matches it against the front of a
 * queue of expected steps. Each matched step runs later through the event loop, so nested modals
 * keep being driven. Timeouts report a failure and force the modals closed, and the destructor
 * reports steps that never ran.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tv::test {

ModalWindow::ModalWindow(QWidget* window) : m_window(window) {}

QString ModalWindow::name() const
{
    return m_window ? m_window->objectName() : QString();
}

QWidget* ModalWindow::control(const QString& name)
{
    // Once broken, lookups return null without adding a failure for each call.
    if (m_broken)
        return nullptr;
    if (!m_window) {
        fail(u"the window closed before '"_s + name + u"' was used"_s);
        return nullptr;
    }
    // The window itself can be named, as well as its children.
    if (m_window->objectName() == name)
        return m_window;
    auto* found = m_window->findChild<QWidget*>(name);
    if (!found)
        fail(u"no control '"_s + name + u"' in window '"_s + m_window->objectName() + u"'"_s);
    return found;
}

bool ModalWindow::has(const QString& name) const
{
    return m_window && m_window->findChild<QWidget*>(name) != nullptr;
}

void ModalWindow::click(const QString& name)
{
    auto* button = find<QAbstractButton>(name);
    if (!button)
        return;
    // A hidden or disabled button is refused, because a user could not click it either.
    if (!button->isVisible() || !button->isEnabled()) {
        fail(u"button '"_s + name + u"' cannot be clicked (hidden or disabled)"_s);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void ModalWindow::type(const QString& name, const QString& text)
{
    QWidget* target = control(name);
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
    typeText(target, text);
}

void typeText(QWidget* target, const QString& text)
{
    // QTest::keyClicks knows ASCII only; other characters (Polish letters)
    // arrive as key events that carry just their text, as from a keyboard map.
    for (const QChar ch : text) {
        // For example, 'a' goes through keyClick, while 'ł' is sent as a key event carrying only
        // its text.
        if (ch.unicode() < 128)
            QTest::keyClick(target, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void ModalWindow::key(Qt::Key key, const QString& name, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = nullptr;
    if (!name.isEmpty()) {
        target = control(name);
    } else if (m_window) {
        QWidget* focused = QApplication::focusWidget();
        // The focused widget is used only when it belongs to this window; otherwise the key goes
        // to the window.
        target = focused && focused->window() == m_window ? focused : m_window.data();
    }
    if (target)
        QTest::keyClick(target, key, modifiers);
    else if (!m_broken)
        fail(u"no window to send a key to"_s);
}

void ModalWindow::close()
{
    if (m_window)
        m_window->close();
}

QString ModalWindow::text(const QString& name)
{
    QWidget* w = control(name);
    // The order matters only for the fallback: a widget of none of these types yields its window
    // title.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(w))
        return rich->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->text();
    if (w)
        return w->windowTitle();
    return {};
}

void ModalWindow::fail(const QString& message)
{
    m_broken = true;
    ADD_FAILURE() << message.toStdString();
}

ModalDriver::ModalDriver(std::chrono::milliseconds timeout) : m_timeout(timeout)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
    m_waiting.start();
}

ModalDriver::~ModalDriver()
{
    for (const Step& step : m_steps) {
        ADD_FAILURE() << "modal step for window '" << step.windowName.toStdString()
                      << "' never ran (the window did not open)";
    }
}

ModalDriver& ModalDriver::expect(const QString& windowName, Action action)
{
    // The wait is timed from the moment the first step is queued, not from the driver's start.
    if (m_steps.empty())
        m_waiting.restart();
    m_steps.push_back({windowName, std::move(action)});
    return *this;
}

bool ModalDriver::matches(const QWidget* window, const QString& name)
{
    // An empty name matches any modal window; otherwise the object name or the class name must
    // match.
    return name.isEmpty() || window->objectName() == name ||
           QString::fromLatin1(window->metaObject()->className()) == name;
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // An active modal that is not visible counts as no modal.
    if (modal && !modal->isVisible())
        modal = nullptr;

    if (m_steps.empty()) {
        // A modal window nobody expects would block the test for ever, also
        // one that opens inside a step (the step's action then never returns).
        if (!modal || isStepWindow(modal)) {
            m_waiting.restart();
        } else if (m_waiting.hasExpired(m_timeout.count())) {
            ADD_FAILURE() << "unexpected modal window '" << modal->objectName().toStdString() << "' ("
                          << modal->windowTitle().toStdString() << ") closed by the driver";
            closeModalsAboveSteps();
            m_waiting.restart();
        }
        return;
    }

    // The m_lastWindow check keeps one window from taking two steps before the first step's
    // runStep clears it.
    if (modal && matches(modal, m_steps.front().windowName) && modal != m_lastWindow) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        m_lastWindow = modal;
        ++m_running;
        // Step windows are exempt from closing as unexpected while their step runs.
        m_stepWindows.emplace_back(modal);
        // Queued, not run here: a step that opens a nested modal window must
        // not block this timer, which drives the following steps.
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(modal), step = std::move(step)]() mutable {
                runStep(window, std::move(step));
            },
            Qt::QueuedConnection);
        m_waiting.restart();
        return;
    }

    if (m_waiting.hasExpired(m_timeout.count())) {
        ADD_FAILURE() << "no modal window '" << m_steps.front().windowName.toStdString()
                      << "' appeared in time; active modal window: '"
                      << (modal ? modal->objectName().toStdString() : std::string("none")) << "'";
        // The steps are cleared so that the destructor does not report them a second time.
        m_steps.clear();
        closeAllModals();
        m_waiting.restart();
    }
}

void ModalDriver::runStep(QPointer<QWidget> window, Step step)
{
    // Clearing the window here lets the next poll match it for a following step.
    m_lastWindow = nullptr; // the window may be acted on again by a later step
    ModalWindow handle(window);
    if (window)
        step.action(handle);
    else
        ADD_FAILURE() << "window '" << step.windowName.toStdString() << "' closed before its step ran";
    ++m_stepsRun;
    --m_running;
    // This window and any that were destroyed leave the list.
    std::erase_if(m_stepWindows, [&](const QPointer<QWidget>& w) { return !w || w == window; });
    if (handle.broken()) {
        m_steps.clear();
        // A broken step cancels the rest, and closing the modals frees a step that would otherwise
        // block.
        closeAllModals();
    }
    m_waiting.restart();
}

bool ModalDriver::isStepWindow(const QWidget* window) const
{
    return std::any_of(m_stepWindows.begin(), m_stepWindows.end(),
                       [&](const QPointer<QWidget>& w) { return w == window; });
}

void ModalDriver::closeModalsAboveSteps()
{
    // Stops at the first step window, so only modals opened above a running step are closed.
    closeModals([this](const QWidget* modal) { return isStepWindow(modal); });
}

void ModalDriver::closeAllModals()
{
    closeModals([](const QWidget*) { return false; });
}

void ModalDriver::closeModals(const std::function<bool(const QWidget*)>& keep)
{
    // The guard bounds the loop when a close leaves the same modal active.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || keep(modal))
            return;
        ++m_forcedCloses;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    }
}

} // namespace tv::test
