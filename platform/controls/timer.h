#pragma once

#include <QObject>
#include <QTimer>

namespace fabro {

// A timer: a positive interval in milliseconds starts it, 0 stops it. With
// nothing connected to its ticks it keeps its state but does not wake the
// program.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);
    bool isRunning() const { return m_interval > 0; }

signals:
    void Tick();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    void update();

    int m_interval = 0;
    QTimer m_timer;
};

} // namespace fabro
