// The disk gatherer: every question is answered once, a drive that does not
// answer costs one thread and no more however often it is asked, a thread the
// system refuses is a refusal told at once, and the threads stay within the
// pool plus one per drive that does not answer.
#include "files/diskgatherer.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace fabro;
using Turn = DiskGatherer::Turn;

Q_DECLARE_METATYPE(DiskGatherer::Turn)

namespace {

DiskGatherer &gatherer()
{
    return DiskGatherer::instance();
}

// The pool, the thread that watches for silence, and one per dead drive.
int mostThreads(int deadDrives)
{
    return DiskGatherer::PoolSize + 1 + deadDrives;
}

// Waits without the event loop's pauses: thousands of rounds.
template <class F> bool within(int ms, F done)
{
    QDeadlineTimer patience(ms);
    while (!done() && !patience.hasExpired())
        QThread::yieldCurrentThread();
    return done();
}

// A drive that does not answer until the test lets it go; shared with the
// threads, which may outlive a failed test.
struct DeadDrive {
    std::mutex lock;
    std::condition_variable woken;
    bool awake = false;
    std::atomic<int> held{0};

    void hold()
    {
        ++held;
        std::unique_lock<std::mutex> l(lock);
        woken.wait(l, [this] { return awake; });
        --held;
    }
    void wake()
    {
        std::lock_guard<std::mutex> l(lock);
        awake = true;
        woken.notify_all();
    }
};

// What became of questions, counted by how they were answered.
struct Outcomes {
    std::atomic<int> run{0};
    std::atomic<int> notAnswering{0};
    std::atomic<int> noThread{0};

    void count(Turn turn)
    {
        switch (turn) {
        case Turn::Run:
            ++run;
            break;
        case Turn::NotAnswering:
            ++notAnswering;
            break;
        case Turn::NoThread:
            ++noThread;
            break;
        }
    }
    int all() const { return run + notAnswering + noThread; }
};

// A question's answer as it is told, on the caller's thread or later.
struct Told {
    std::atomic<bool> answered{false};
    std::atomic<bool> onCallersThread{false};
    std::atomic<int> turn{-1};
};

std::shared_ptr<Told> askAndSee(const QString &drive, const void *asker, std::function<void()> work = {})
{
    auto told = std::make_shared<Told>();
    QThread *caller = QThread::currentThread();
    gatherer().ask(drive, asker, [told, caller, work](Turn turn) {
        if (turn == Turn::Run && work)
            work();
        told->onCallersThread = QThread::currentThread() == caller;
        told->turn = int(turn);
        told->answered = true;
    });
    return told;
}

// A drive the gatherer has seen stop answering: asked, it answers at once.
bool toldSilentAtOnce(const QString &drive)
{
    const auto told = askAndSee(drive, nullptr);
    return told->answered && told->onCallersThread && told->turn == int(Turn::NotAnswering);
}

} // namespace

class tst_DiskGatherer : public QObject {
    Q_OBJECT

private slots:
    // First, while the gatherer has no thread yet to fall back on.
    void threadTheSystemRefusesIsToldAtOnceAndTheDriveIsAskedAgain()
    {
        gatherer().setThreadStarter([](std::function<void()>) { return false; });
        const auto refused = askAndSee(QStringLiteral("/media/pendrive"), this);
        gatherer().setThreadStarter({});
        QVERIFY2(refused->answered, "the question waits for a thread that never comes");
        QVERIFY(refused->onCallersThread);
        QCOMPARE(refused->turn.load(), int(Turn::NoThread));

        const auto again = askAndSee(QStringLiteral("/media/pendrive"), this);
        QVERIFY(within(10000, [&] { return again->answered.load(); }));
        QCOMPARE(again->turn.load(), int(Turn::Run));
        QVERIFY(!again->onCallersThread);
    }

    void shortQuestionsAllRunAndEnd_data()
    {
        QTest::addColumn<int>("together");
        QTest::addColumn<int>("drives");
        QTest::newRow("one at a time, one drive") << 1 << 1;
        QTest::newRow("eight at a time, as a drive list asks") << 8 << 8;
        QTest::newRow("sixty-four at once, over three drives") << 64 << 3;
    }

    void shortQuestionsAllRunAndEnd()
    {
        QFETCH(int, together);
        QFETCH(int, drives);
        constexpr int Questions = 2048;
        const auto outcomes = std::make_shared<Outcomes>();
        // Each question its own asker: none replaces another.
        static char askers[Questions];
        for (int asked = 0; asked < Questions; asked += together) {
            for (int i = 0; i < together; ++i) {
                gatherer().ask(QStringLiteral("/drive%1").arg((asked + i) % drives), &askers[asked + i],
                               [outcomes](Turn turn) { outcomes->count(turn); });
            }
            QVERIFY2(within(30000, [&] { return outcomes->all() == asked + together && gatherer().asking() == 0; }),
                     qPrintable(QStringLiteral("%1 of %2 asked, %3 answered")
                                    .arg(asked + together)
                                    .arg(Questions)
                                    .arg(outcomes->all())));
        }
        QCOMPARE(outcomes->run.load(), Questions);
        QVERIFY2(gatherer().threads() <= mostThreads(0), qPrintable(QString::number(gatherer().threads())));
    }

    // An impatient player: the dead drives asked again and again, each time
    // followed by a drive that answers.
    void deadDrivesCostOneThreadEachHoweverOftenAsked_data()
    {
        QTest::addColumn<int>("deadDrives");
        QTest::newRow("one dead share") << 1;
        QTest::newRow("more dead shares than the pool has threads") << DiskGatherer::PoolSize + 2;
    }

    void deadDrivesCostOneThreadEachHoweverOftenAsked()
    {
        QFETCH(int, deadDrives);
        const auto dead = std::make_shared<DeadDrive>();
        const auto outcomes = std::make_shared<Outcomes>();
        auto deadRoot = [](int i) { return QStringLiteral("//serwer/dead%1").arg(i); };
        int asked = 0;
        for (int round = 0; round < 1000; ++round) {
            for (int i = 0; i < deadDrives; ++i) {
                gatherer().ask(deadRoot(i), this, [dead, outcomes](Turn turn) {
                    if (turn == Turn::Run)
                        dead->hold();
                    outcomes->count(turn);
                });
            }
            const auto healthy = askAndSee(QStringLiteral("/home"), this);
            asked += deadDrives;
            QVERIFY2(within(10000, [&] { return healthy->answered.load(); }),
                     qPrintable(QStringLiteral("round %1: a drive that answers waits").arg(round)));
            QCOMPARE(healthy->turn.load(), int(Turn::Run));
            QVERIFY2(gatherer().threads() <= mostThreads(deadDrives),
                     qPrintable(QStringLiteral("round %1: %2 threads").arg(round).arg(gatherer().threads())));
        }
        // Each dead drive holds its first question; every later one was
        // replaced, or told at once that the drive does not answer.
        QVERIFY(within(10000, [&] { return dead->held == deadDrives; }));
        for (int i = 0; i < deadDrives; ++i)
            QVERIFY(within(10000, [&] { return toldSilentAtOnce(deadRoot(i)); }));
        QVERIFY2(outcomes->all() < asked, "a question was asked twice");

        // The share comes back: its thread returns, and it is asked afresh.
        dead->wake();
        QVERIFY(within(10000, [&] { return dead->held == 0 && gatherer().asking() == 0; }));
        const auto afresh = askAndSee(deadRoot(0), this);
        QVERIFY(within(10000, [&] { return afresh->answered.load(); }));
        QCOMPARE(afresh->turn.load(), int(Turn::Run));
        QVERIFY(within(10000, [&] { return gatherer().threads() <= mostThreads(0); }));
    }

    void laterQuestionOfTheSameAskerReplacesOneWaiting()
    {
        const auto dead = std::make_shared<DeadDrive>();
        const QString drive = QStringLiteral("//serwer/slow");
        const auto first = askAndSee(drive, this, [dead] { dead->hold(); });
        QVERIFY(within(10000, [&] { return dead->held == 1; }));
        const auto second = askAndSee(drive, this);
        const auto third = askAndSee(drive, this);
        const auto other = askAndSee(drive, &dead);
        dead->wake();
        QVERIFY(within(10000, [&] { return first->answered && third->answered && other->answered; }));
        QVERIFY2(!second->answered, "the question replaced was answered");
        // On a busy machine the drive may have been found silent first.
        for (const auto &told : {third, other})
            QVERIFY(told->turn == int(Turn::Run) || told->turn == int(Turn::NotAnswering));
    }
};

QTEST_GUILESS_MAIN(tst_DiskGatherer)
#include "tst_diskgatherer.moc"
