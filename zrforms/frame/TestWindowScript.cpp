/*
 * Gives a scripted answer to each modal window during tests. startIfAsked creates a single script
 * owned by the application. Its 20 ms timer looks for a new visible modal window, takes the next
 * action and queues it. act then clicks a named button, types into Edit1 and clicks OK, or closes
 * the window.
 */
#include "frame/TestWindowScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

TestWindowScript* TestWindowScript::startIfAsked()
{
    // The static keeps one script per process, and later calls return that same script.
    static TestWindowScript* script = nullptr;
    if (script || qgetenv("TERVANA_TESTING") != "1" || qEnvironmentVariableIsEmpty("TERVANA_TEST_WINDOWS"))
        return script;
    // For example, "type:abc;ok" answers the first modal window with abc and OK, and the second
    // with OK.
    script = new TestWindowScript(qEnvironmentVariable("TERVANA_TEST_WINDOWS").split(u';'));
    return script;
}

TestWindowScript::TestWindowScript(QStringList actions)
    : QObject(QCoreApplication::instance()), m_actions(std::move(actions))
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &TestWindowScript::poll);
    m_timer.start();
}

void TestWindowScript::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    // A window already handled is skipped, so each window uses one action; once the actions run
    // out, polling continues but does nothing.
    if (!window || window == m_lastWindow || !window->isVisible() || m_actions.isEmpty())
        return;
    m_lastWindow = window;
    // Acted on from the event loop, not from this timer: an action may open
    // another modal window, and a timer never fires inside its own slot.
    QMetaObject::invokeMethod(
        this,
        [this, action = m_actions.takeFirst(), target = QPointer<QWidget>(window)] { act(target, action); },
        Qt::QueuedConnection);
}

void TestWindowScript::act(QWidget* window, const QString& action)
{
    // The QPointer becomes null if the window was destroyed before the queued call ran.
    if (!window)
        return;
    const auto click = [window](const QString& name) {
        if (auto* button = window->findChild<QAbstractButton*>(name))
            button->click();
        else
            window->close();
    };
    if (action == u"ok"_s) {
        click(u"XiButton1"_s);
    } else if (action == u"cancel"_s) {
        click(u"XiButton2"_s);
    } else if (action.startsWith(u"click:"_s)) {
        // mid(6) strips "click:", so "click:XiButton4" clicks XiButton4.
        click(action.mid(6));
    } else if (action.startsWith(u"type:"_s)) {
        // Without an Edit1, only the OK click happens.
        if (auto* edit = window->findChild<QLineEdit*>(u"Edit1"_s))
            edit->setText(action.mid(5));
        click(u"XiButton1"_s);
    } else {
        window->close();
    }
}

} // namespace tv::zrforms
