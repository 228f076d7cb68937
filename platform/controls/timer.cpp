/*
 * Passes a QTimer's timeouts on as Tick, and runs it only while the interval is positive and
 * something is connected to Tick.
 */
#include "controls/timer.h"

#include <QMetaMethod>

namespace fabro {

Timer::Timer(QObject *parent)
    : QObject(parent)
    , m_timer(this)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    update();
}

void Timer::update()
{
    const bool listened = isSignalConnected(QMetaMethod::fromSignal(&Timer::Tick));
    if (m_interval > 0 && listened) {
        // Setting the same interval again leaves a running timer alone, as start() would begin its
        // count afresh.
        if (m_timer.interval() != m_interval || !m_timer.isActive())
            m_timer.start(m_interval);
    } else {
        m_timer.stop();
    }
}

void Timer::connectNotify(const QMetaMethod &signal)
{
    // Queued, so that update() runs from the event loop, once the connecting is over.
    if (signal == QMetaMethod::fromSignal(&Timer::Tick))
        QMetaObject::invokeMethod(this, &Timer::update, Qt::QueuedConnection);
}

void Timer::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&Timer::Tick))
        QMetaObject::invokeMethod(this, &Timer::update, Qt::QueuedConnection);
}

} // namespace fabro
