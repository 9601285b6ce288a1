/*
 * After Start, Tick counts up to Delay and emits OnAfterScroll on the next Tick (the sixth with
 * Delay 5), unless Disable is set; Start again restarts the count.
 */
#include "Tibtimer.h"

namespace tv::app {

Tibtimer::Tibtimer(QObject* parent) : QObject(parent) {}

void Tibtimer::Start()
{
    m_counter = 0;
    m_running = true;
}

void Tibtimer::Tick()
{
    if (!m_running)
        return;
    if (m_counter < Delay) {
        ++m_counter;
        return;
    }
    m_running = false;
    if (!Disable)
        Q_EMIT OnAfterScroll();
}

} // namespace tv::app
