#include "files/diskgatherer.h"

#include "files/detachedthread.h"

#include <QCoreApplication>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

namespace fabro {

namespace {

using Clock = std::chrono::steady_clock;

struct Waiting {
    const void *asker;
    DiskGatherer::Question question;
};

struct DriveState {
    bool asking = false; // a question of the drive is with a thread now
    bool silent = false; // and it has kept it past SilentAfter
    Clock::time_point since;
    std::deque<Waiting> waiting;
};

} // namespace

struct DiskGatherer::State {
    mutable std::mutex lock;
    std::condition_variable work;  // a question for an idle thread
    std::condition_variable watch; // a question began: a new deadline
    // Ordered by root, each entry in place for as long as it lives.
    std::map<QString, DriveState> drives;
    int threads = 0; // the pool's threads, those left to a silent drive included
    int silent = 0;  // threads left to a silent drive
    int idle = 0;    // threads waiting for work and not yet woken
    int wakeups = 0; // threads woken and not yet up
    int asking = 0;
    bool watching = false;
    std::chrono::milliseconds idleExpiry{30000};
    ThreadStarter starter = startDetachedThread;

    bool runnable(const DriveState &s) const { return !s.asking && !s.silent && !s.waiting.empty(); }

    // Hands the drives that may be asked now to threads: idle ones, else new
    // ones while the pool is not full. Questions that no thread could be
    // found for because the system gave none come back, to be refused.
    std::vector<Question> dispatch(std::unique_lock<std::mutex> &held)
    {
        std::vector<Question> refused;
        int waitingDrives = 0;
        for (const auto &entry : drives)
            waitingDrives += runnable(entry.second) ? 1 : 0;
        waitingDrives -= wakeups;
        while (waitingDrives > 0) {
            if (idle > 0) {
                --idle;
                ++wakeups;
                work.notify_one();
            } else if (threads - silent < PoolSize) {
                ++threads;
                if (!starter([this] { serve(); })) {
                    --threads;
                    for (auto &entry : drives) {
                        if (!runnable(entry.second))
                            continue;
                        for (Waiting &w : entry.second.waiting)
                            refused.push_back(std::move(w.question));
                        entry.second.waiting.clear();
                    }
                    break;
                }
            } else {
                break; // the pool is busy: the first thread free takes it
            }
            --waitingDrives;
        }
        Q_UNUSED(held);
        return refused;
    }

    // A thread of the pool: takes the next drive that may be asked, asks it,
    // and goes on until it is spare.
    void serve()
    {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            auto next = drives.end();
            for (auto it = drives.begin(); it != drives.end(); ++it) {
                if (runnable(it->second)) {
                    next = it;
                    break;
                }
            }
            if (next == drives.end()) {
                // A thread idle for long goes: the pool is made again as
                // questions come.
                ++idle;
                const auto since = Clock::now();
                while (wakeups == 0 && Clock::now() - since < idleExpiry)
                    work.wait_until(held, since + idleExpiry);
                if (wakeups == 0) {
                    --idle;
                    --threads;
                    return;
                }
                --wakeups;
                continue;
            }
            DriveState &drive = next->second;
            Question question = std::move(drive.waiting.front().question);
            drive.waiting.pop_front();
            drive.asking = true;
            drive.since = Clock::now();
            ++asking;
            startWatching();
            watch.notify_all();
            held.unlock();
            question(Turn::Run);
            question = nullptr;
            held.lock();
            --asking;
            drive.asking = false;
            if (drive.silent) {
                // Back from a drive that did not answer: the drive is asked
                // afresh from now on, and the thread is spare if the pool
                // made up for it meanwhile.
                drive.silent = false;
                --silent;
            }
            if (!drive.asking && drive.waiting.empty())
                drives.erase(next);
            if (threads - silent > PoolSize) {
                --threads;
                return;
            }
        }
    }

    // Marks the drives whose question is past its time as silent. What
    // waits behind that question goes on waiting for it: the drive may yet
    // answer.
    void markSilent(Clock::time_point now)
    {
        for (auto &entry : drives) {
            DriveState &s = entry.second;
            if (!s.asking || s.silent || now - s.since < SilentAfter)
                continue;
            s.silent = true;
            ++silent;
        }
    }

    // One thread watches the time of the questions asked, so that a drive
    // that keeps one past its time frees its place in the pool even while
    // nobody asks anything.
    void startWatching()
    {
        if (watching)
            return;
        watching = starter([this] { watchSilence(); });
    }

    void watchSilence()
    {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            auto deadline = Clock::time_point::max();
            for (const auto &entry : drives) {
                if (entry.second.asking && !entry.second.silent)
                    deadline = std::min(deadline, entry.second.since + SilentAfter);
            }
            if (deadline == Clock::time_point::max())
                watch.wait(held);
            else
                watch.wait_until(held, deadline);
            markSilent(Clock::now());
            std::vector<Question> refused = dispatch(held);
            if (refused.empty())
                continue;
            held.unlock();
            for (Question &q : refused)
                q(Turn::NoThread);
            refused.clear();
            held.lock();
        }
    }
};

DiskGatherer &DiskGatherer::instance()
{
    // Never destroyed: its threads may outlive everything else, waiting on a
    // drive that never answers.
    static DiskGatherer *const gatherer = new DiskGatherer;
    return *gatherer;
}

DiskGatherer::DiskGatherer()
    : d(new State)
{
}

DiskGatherer::~DiskGatherer()
{
    delete d;
}

void DiskGatherer::ask(const QString &drive, const void *asker, Question question)
{
    std::unique_lock<std::mutex> held(d->lock);
    d->markSilent(Clock::now());
    DriveState &s = d->drives[drive];
    Turn at = Turn::Run;
    if (s.silent) {
        at = Turn::NotAnswering;
    } else {
        auto same
            = std::find_if(s.waiting.begin(), s.waiting.end(), [&](const Waiting &w) { return w.asker == asker; });
        if (same != s.waiting.end())
            same->question = std::move(question); // the earlier one is dropped
        else
            s.waiting.push_back({asker, std::move(question)});
    }
    std::vector<Question> refused = d->dispatch(held);
    held.unlock();
    if (at != Turn::Run)
        question(at);
    for (Question &q : refused)
        q(Turn::NoThread);
}

int DiskGatherer::threads() const
{
    std::lock_guard<std::mutex> held(d->lock);
    return d->threads + (d->watching ? 1 : 0);
}

int DiskGatherer::asking() const
{
    std::lock_guard<std::mutex> held(d->lock);
    return d->asking;
}

void DiskGatherer::setIdleExpiry(std::chrono::milliseconds expiry)
{
    std::lock_guard<std::mutex> held(d->lock);
    d->idleExpiry = expiry;
    d->work.notify_all();
}

void DiskGatherer::setThreadStarter(ThreadStarter starter)
{
    std::lock_guard<std::mutex> held(d->lock);
    d->starter = starter ? std::move(starter) : ThreadStarter(startDetachedThread);
}

void tellLater(const QPointer<QObject> &holder, std::function<void()> told)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [holder, told = std::move(told)] {
            if (holder)
                told();
        },
        Qt::QueuedConnection);
}

} // namespace fabro
