#pragma once

#include <QObject>

namespace tv::app {

// Fires OnAfterScroll a few ticks after the last Start, so that fast
// scrolling through the list refreshes the tab only once it stops.
class Tibtimer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tibtimer)

public:
    explicit Tibtimer(QObject* parent = nullptr);

    int Delay = 5;
    bool Disable = false;

    void Start();
    void Tick();
    bool running() const { return m_running; }

Q_SIGNALS:
    void OnAfterScroll();

private:
    bool m_running = false;
    int m_counter = 0;
};

} // namespace tv::app
