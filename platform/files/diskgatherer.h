#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>

namespace fabro {

// Every question the lists put to a disk goes through here, one drive at a
// time: a drive has at most one thread waiting on it, and the drives that
// answer share a small pool of long-lived threads.
//
// While a drive's question is asked, further questions to that drive wait
// behind it, a later one from the same asker replacing the earlier. A drive
// that keeps a question past SilentAfter is a drive that does not answer: its
// thread is left to it (a network share whose server went away may hold it
// for good), the pool makes up for it, and new questions to the drive are
// answered at once, without a thread, until that thread comes back; the
// drive is then asked afresh, beginning with what waited behind it. So
// whatever the player does, the threads stay within the pool plus one per
// drive that does not answer.
class DiskGatherer {
public:
    // How a question is answered.
    enum class Turn {
        Run,          // asked of the disk, on a thread of the pool
        NotAnswering, // its drive does not answer: not asked
        NoThread      // the system gave no thread to ask it on: not asked
    };
    using Question = std::function<void(Turn)>;

    static constexpr int PoolSize = 4;
    static constexpr std::chrono::milliseconds SilentAfter{1500};

    static DiskGatherer &instance();

    // Puts the question to the drive that holds what it asks about (drive is
    // its root: any text that names the drive). question runs once: with Run
    // on a thread of the pool, or with another Turn at once on the caller's
    // thread or on the gatherer's, unless a later question of the same asker
    // to the same drive replaced it before it ran.
    void ask(const QString &drive, const void *asker, Question question);

    // The gatherer's threads now, waiting or not; and the questions being
    // asked of a disk now.
    int threads() const;
    int asking() const;

    // How long a thread of the pool may stay idle before it ends; 30 s by
    // default.
    void setIdleExpiry(std::chrono::milliseconds expiry);

    // Where threads come from; the system's by default. A starter that
    // returns false gave none.
    using ThreadStarter = std::function<bool(std::function<void()>)>;
    void setThreadStarter(ThreadStarter starter);

    DiskGatherer(const DiskGatherer &) = delete;
    DiskGatherer &operator=(const DiskGatherer &) = delete;

private:
    DiskGatherer();
    ~DiskGatherer();
    struct State;
    State *const d;
};

// How an answer comes back from the gatherer's threads, for every list: told
// runs later on the thread of holder, if holder is still there then. The
// pointer is taken on holder's thread and looked at there only.
void tellLater(const QPointer<QObject> &holder, std::function<void()> told);

} // namespace fabro
