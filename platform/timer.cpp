/*
 * Passes a QTimer's timeouts on as Tick; a new interval restarts the wait, a negative one becomes
 * 0.
 */
#include "timer.h"

namespace fabro {

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds)
{
    m_timer.stop();
    m_timer.setInterval(qMax(0, milliseconds));
    if (milliseconds > 0)
        m_timer.start();
}

} // namespace fabro
