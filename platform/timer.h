#pragma once

#include <QObject>
#include <QTimer>

namespace fabro {

// A timer: a positive interval in milliseconds starts it, 0 stops it.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return m_timer.interval(); }
    void setInterval(int milliseconds);
    bool isRunning() const { return m_timer.isActive(); }

signals:
    void Tick();

private:
    QTimer m_timer;
};

} // namespace fabro
