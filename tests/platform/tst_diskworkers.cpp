// The workers that ask the disks: however short each one is, every one runs
// on a thread of its own, and the count of those still running comes back
// to nought. Short workers are the common case (a drive that answers at
// once), and starting and ending thousands of them must neither corrupt
// memory nor hang the program.
#include "filesystem.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace fabro;

namespace {

// Waits for the workers without the event loop's pauses: thousands of
// rounds of them.
bool allEnded()
{
    QDeadlineTimer patience(30000);
    while (diskWorkersRunning() > 0 && !patience.hasExpired())
        QThread::yieldCurrentThread();
    return diskWorkersRunning() == 0;
}

} // namespace

class tst_DiskWorkers : public QObject {
    Q_OBJECT

private slots:
    void shortWorkersAllRunAndEnd_data()
    {
        QTest::addColumn<int>("together");
        QTest::newRow("one at a time") << 1;
        QTest::newRow("eight at a time, as a drive list asks") << 8;
        QTest::newRow("sixty-four at once") << 64;
    }

    void shortWorkersAllRunAndEnd()
    {
        QFETCH(int, together);
        constexpr int Workers = 2048;
        // Shared with the workers, which may outlive a failed test.
        const auto ran = std::make_shared<std::atomic<int>>(0);
        for (int started = 0; started < Workers; started += together) {
            for (int i = 0; i < together; ++i)
                startDiskWorker([ran] { ++*ran; });
            QVERIFY2(allEnded(), qPrintable(QStringLiteral("%1 of %2 started, %3 still running")
                                                .arg(started + together)
                                                .arg(Workers)
                                                .arg(diskWorkersRunning())));
        }
        QCOMPARE(ran->load(), Workers);
    }
};

QTEST_GUILESS_MAIN(tst_DiskWorkers)
#include "tst_diskworkers.moc"
