#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace tv::zrforms {

// Test hook for host programs without Qt of their own (the C host), honoured
// only under TERVANA_TESTING=1: TERVANA_TEST_WINDOWS holds one action per
// modal window that appears, separated by ";": "ok" and "cancel" click
// XiButton1 and XiButton2, "close" closes the window, "click:<name>" clicks
// that control, "type:<text>" types into the window's edit box first and
// clicks OK.
class TestWindowScript final : public QObject
{
    Q_OBJECT

public:
    // Null when the hook is off.
    static TestWindowScript* startIfAsked();

private:
    explicit TestWindowScript(QStringList actions);
    void poll();
    void act(QWidget* window, const QString& action);

    QStringList m_actions;
    QTimer m_timer;
    QPointer<QWidget> m_lastWindow; // a new window may reuse a freed one's address
};

} // namespace tv::zrforms
