#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace tv::test {

// Types text into a widget key by key, Polish letters included.
void typeText(QWidget* target, const QString& text);

// One modal window while a driver step acts on it. Lookups that fail, and
// actions on hidden or disabled controls, fail the test and mark the step
// broken; the driver then closes the window so that nothing hangs.
class ModalWindow final
{
public:
    explicit ModalWindow(QWidget* window);

    QWidget* widget() const { return m_window; }
    QString name() const;

    // The control with this objectName, or null (failing the test).
    QWidget* control(const QString& name);
    template <typename T> T* find(const QString& name)
    {
        auto* typed = qobject_cast<T*>(control(name));
        if (!typed && !m_broken)
            fail(QStringLiteral("control '") + name + QStringLiteral("' has another type"));
        return typed;
    }
    bool has(const QString& name) const;

    // Clicks a button with the left mouse button.
    void click(const QString& name);
    // Focuses the control and types the text key by key.
    void type(const QString& name, const QString& text);
    // Sends one key press to the named control, or to the focused one.
    void key(Qt::Key key, const QString& name = {}, Qt::KeyboardModifiers modifiers = {});
    // Closes the window like its close box.
    void close();
    // Text of a label, edit, button, memo or combo box.
    QString text(const QString& name);

    void fail(const QString& message);
    bool broken() const { return m_broken; }

private:
    QPointer<QWidget> m_window;
    bool m_broken = false;
};

// Drives modal windows from inside their own event loops. Steps run in order;
// each waits for the next visible modal window of the given objectName (or
// class name; empty matches any) and acts on it. A step that does not find its
// window within the time-out fails the test and every open modal window is
// closed, so the call under test returns instead of hanging; so is a modal
// window that appears when no step is waiting for one. Steps not run when the
// driver is destroyed fail the test.
//
//   tv::test::ModalDriver driver;
//   driver.expect(u"Ttaknie1"_s, [](auto& w) { w.click(u"XiButton1"_s); });
//   EXPECT_EQ(Dtaknie1("?", 2), 1);
class ModalDriver final : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(ModalWindow&)>;

    explicit ModalDriver(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ModalDriver() override;

    ModalDriver& expect(const QString& windowName, Action action);

    bool done() const { return m_steps.empty() && m_running == 0; }
    int stepsRun() const { return m_stepsRun; }
    // Windows the driver had to close after a time-out or a broken step.
    int forcedCloses() const { return m_forcedCloses; }

private:
    struct Step
    {
        QString windowName;
        Action action;
    };

    void poll();
    void runStep(QPointer<QWidget> window, Step step);
    void closeAllModals();
    // Closes modal windows opened on top of the windows whose steps are running.
    void closeModalsAboveSteps();
    // Closes the active modal window until there is none or keep() says stop.
    void closeModals(const std::function<bool(const QWidget*)>& keep);
    bool isStepWindow(const QWidget* window) const;
    static bool matches(const QWidget* window, const QString& name);

    std::deque<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_waiting;
    std::chrono::milliseconds m_timeout;
    QPointer<QWidget> m_lastWindow;
    std::vector<QPointer<QWidget>> m_stepWindows;
    int m_running = 0;
    int m_stepsRun = 0;
    int m_forcedCloses = 0;
};

} // namespace tv::test
