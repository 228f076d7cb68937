#include "idlewait.h"

#include "controls/dirlist.h"
#include "controls/filelist.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>

namespace fabro::test {

namespace {

// How long a folder may take to be read before the player goes on anyway
// (a sanitizer build on a loaded machine is slow, a fault would hang).
constexpr int ReadPatienceMs = 30000;
// Turns of the event loop that still find something to do before the
// player stops waiting for it to run dry: a timer that never stops.
constexpr int MaxTurns = 500;

// What is still under way, found in one pass over the widgets: the buttons
// held down go into down, in a fixed order; true while a folder list is
// being read.
bool underWay(std::vector<QAbstractButton *> &down)
{
    bool reading = false;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isDown())
            down.push_back(b);
        else if (auto *d = qobject_cast<DirList *>(w); d && d->isReading())
            reading = true;
        else if (auto *f = qobject_cast<FileList *>(w); f && f->isReading())
            reading = true;
    }
    // One key is pressed per action, so at most one button is down; sorted
    // all the same, as the widgets come in no fixed order.
    std::sort(down.begin(), down.end(), [](const QAbstractButton *a, const QAbstractButton *b) {
        return std::pair(a->window()->objectName(), a->objectName()) < std::pair(b->window()->objectName(), b->objectName());
    });
    return reading;
}

// Enter, and a button's own key, press a command button for a moment and
// click it when it comes up, on a timer of the button's own. The player
// waits that moment out with nothing else going on in it, so the timer goes
// off now rather than a tenth of a second later.
bool fireDelayedClicks(const std::vector<QAbstractButton *> &down)
{
    bool fired = false;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (QAbstractButton *b : down) {
        // A button held down without a timer (a press not yet released)
        // has nothing to fire.
        for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(b)) {
            QTimerEvent due(t.timerId);
            QCoreApplication::sendEvent(b, &due);
            fired = true;
        }
    }
    return fired;
}

} // namespace

IdleWait::IdleWait()
{
    qApp->installEventFilter(this);
}

IdleWait::~IdleWait()
{
    qApp->removeEventFilter(this);
}

bool IdleWait::eventFilter(QObject *, QEvent *)
{
    ++m_events;
    return false;
}

void IdleWait::drain()
{
    for (int turn = 0; turn < MaxTurns; ++turn) {
        const quint64 before = m_events;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_events == before)
            return;
    }
    qWarning("the event loop did not run dry in %d turns", MaxTurns);
}

void IdleWait::settle(const std::function<void()> &adopt)
{
    const QDeadlineTimer patience(ReadPatienceMs);
    for (;;) {
        drain();
        if (adopt)
            adopt();
        std::vector<QAbstractButton *> down;
        const bool reading = underWay(down);
        if (fireDelayedClicks(down))
            continue;
        if (!reading)
            return;
        if (patience.hasExpired()) {
            qWarning("a folder was still being read after %d ms", ReadPatienceMs);
            return;
        }
        // The worker's answer comes as an event.
        QThread::msleep(1);
    }
}

} // namespace fabro::test
