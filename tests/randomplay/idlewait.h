#pragma once

#include <QObject>

#include <functional>

namespace fabro::test {

// Brings the program to rest after a player's action, so that what the
// player sees next, and so what a seeded player does next, depends on the
// actions alone and not on how busy the machine is: every event posted and
// every timer due is handled until a turn of the event loop finds nothing
// more; a button pressed for a moment (Enter's delayed click) comes up and
// clicks; a folder being read for the file window's lists is read to its end
// and shown.
class IdleWait : public QObject {
    Q_OBJECT
public:
    IdleWait();
    ~IdleWait() override;

    // Waits until the program is idle; each time the event loop has run dry,
    // calls adopt (for the player's own set-up of what just appeared).
    void settle(const std::function<void()> &adopt = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drain();
    quint64 m_events = 0;
};

} // namespace fabro::test
