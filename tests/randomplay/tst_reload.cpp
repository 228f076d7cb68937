// Opening a window and closing it through its close box, a thousand times,
// leaves nothing behind: as many widgets and objects as before, and, where
// the allocator can tell, no more memory in use.
#include "controls/filelist.h"
#include "files/diskgatherer.h"
#include "files/filesystem.h"
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "player.h"
#include "programs.h"
#include "quietplatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime has it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace fabro;
using namespace fabro::test;

namespace {

// FABRO_RELOAD_ROUNDS asks for a longer run, or a shorter one, its warm-up
// no longer than the rounds counted: under Wine beside busy loops a run of
// the full length takes most of an hour.
const int Rounds = qEnvironmentVariableIntValue("FABRO_RELOAD_ROUNDS") > 0
                       ? qEnvironmentVariableIntValue("FABRO_RELOAD_ROUNDS")
                       : 1000;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator counts exactly the bytes the program holds.
size_t heapInUse()
{
    return __sanitizer_get_current_allocated_bytes();
}
const int WarmUp = std::min(100, Rounds);
constexpr size_t HeapSlack = 4 * 1024;
#elif defined(Q_OS_WIN)
// The C run-time heap's blocks in use, walked one by one.
size_t heapInUse()
{
    _HEAPINFO block{};
    size_t used = 0;
    while (_heapwalk(&block) == _HEAPOK) {
        if (block._useflag == _USEDENTRY)
            used += block._size;
    }
    return used;
}
const int WarmUp = std::min(1000, Rounds);
constexpr size_t HeapSlack = 64 * 1024;
#else
// glibc's count also holds freed blocks kept for reuse and the cost of
// fragments, which creeps up over the first thousand rounds and then
// settles; so a long warm-up, and room for what still creeps after it. A
// window kept alive would hold far more than this in a thousand rounds.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}
const int WarmUp = std::min(1000, Rounds);
constexpr size_t HeapSlack = 64 * 1024;
#endif

// What the heap holds once it stops changing. A thread that has just ended,
// as the disk gatherer's idle ones do, may still be handing back what it held
// (seen as 358 KB beside busy loops under the sanitizers, gone a moment
// later); the window's thread sleeps meanwhile, so that it changes nothing.
size_t steadyHeap()
{
    QDeadlineTimer patience(10000);
    size_t last = heapInUse();
    for (int same = 0; same < 3 && !patience.hasExpired();) {
        QThread::msleep(20);
        const size_t now = heapInUse();
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int descendants(const QObject *o)
{
    int n = 0;
    for (const QObject *c : o->children())
        n += 1 + descendants(c);
    return n;
}

// Every object reachable from the application, the windows and the program.
int liveObjects(const Program &program)
{
    int n = descendants(qApp);
    for (QWidget *w : QApplication::topLevelWidgets())
        n += 1 + descendants(w);
    for (const Form *f : program.forms())
        n += 1 + descendants(f);
    return n;
}

} // namespace

class tst_Reload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The file window lists the current folder: a small one of our own.
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath("Gry"));
        for (const char *name : {"gra1.fab", "gra2.fab", "Gry/zapis.fab"}) {
            QFile f(m_folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir::setCurrent(m_folder.path()));
        quietPlatform();
        // The disk gatherer's pool grows as questions come side by side and
        // shrinks as its threads stay idle, each thread with memory of its
        // own (the allocator's per-thread cache, Qt's data for the thread):
        // counted with none of them there, the heap tells what the windows
        // left behind, however many a busy machine happened to need.
        DiskGatherer::instance().setIdleExpiry(std::chrono::milliseconds(100));
        // The style keeps what it drew in Qt's pixmap cache, under names that
        // carry each window's palette and so never repeat from one window to
        // the next. The cache holds the pictures up to its limit, and Qt 6.4
        // keeps the name of every picture it dropped or cleared until that
        // name is asked for again: the heap grows with every window opened,
        // by Qt's doing, more the more a busy machine repaints. With no room
        // in the cache nothing is kept, and the count is the windows' alone.
        QPixmapCache::setCacheLimit(0);
    }

    void closeBoxLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("window");
        for (const ProgramEntry &p : allPrograms()) {
            Program program;
            p.build(program);
            for (const char *w : {"frmzamowienie", "Form2"}) {
                if (program.form(w))
                    QTest::addRow("%s %s", qPrintable(p.name), w) << p.name << QString(w);
            }
        }
    }

    void closeBoxLeavesNothingBehind()
    {
        QFETCH(QString, programName);
        QFETCH(QString, window);
        Program program;
        findProgram(programName)->build(program);
        program.start();
        Form &main = program.startupForm();
        Form &opened = *program.form(window);

        // One round as the player plays it: open the window from the main
        // window, do something in it, close it through its close box.
        int round = 0;
        auto playRound = [&] {
            if (window == "frmzamowienie") {
                if (!click(widget(main, Form1Names::CMDFIRMA)))
                    return false;
                if (!pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "6. ZAMÓWIENIA"))
                    return false;
                if (main.has(Form1Names::LISTMENUZAM) && !pick(widget<ListBox>(main, Form1Names::LISTMENUZAM), "1. SPODNIE"))
                    return false;
                if (!opened.isShown() || !pick(widget<ListBox>(opened, frmzamowienieNames::listwmagazynie), "3. JEANS"))
                    return false;
            } else {
                if (!chooseMenu(main, round % 2 ? Form1Names::mnladuj : Form1Names::mnzapisz) || !opened.isShown())
                    return false;
                // On a loaded machine a folder may come a moment after the
                // window or the double click, as the player would see it come.
                const auto readFully = [](auto *list) {
                    QDeadlineTimer patience(10000);
                    while (list->isReading() && !patience.hasExpired())
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                    return list;
                };
                auto *folders = widget<DirList>(opened, Form2Names::Dir1);
                if (!doubleClickItem(readFully(folders), "Gry"))
                    return false;
                // The file list follows inside the folder list's move.
                readFully(folders);
                if (!pick(readFully(widget<FileList>(opened, Form2Names::File1)), "zapis.fab"))
                    return false;
            }
            opened.window()->close();
            settle();
            ++round;
            return !opened.isLoaded() && shownWindows(program) == QStringList{"Form1"};
        };

        for (int i = 0; i < WarmUp; ++i)
            QVERIFY2(playRound(), qPrintable(QStringLiteral("round %1").arg(round)));
        const int widgetsBefore = QApplication::allWidgets().size();
        const int objectsBefore = liveObjects(program);
        // The threads that read the folders have ended, and freed theirs,
        // before the heap is counted; nor does the count race with them.
        QVERIFY(readyToCount());
        size_t heapBefore = steadyHeap();

        // A leak grows the heap in every run of rounds. What grows once and
        // then stays (a queue of events that, on a busy machine, grew longer
        // than ever before and keeps its room), or what a busy machine
        // happened to catch in use at a count (seen beside busy loops under
        // the sanitizers as 543 KB more at one count, gone at the next),
        // does not grow in every run: a run that grew past the slack is
        // followed by another, up to three in all.
        size_t grown = 0;
        for (int run = 0; run < 3; ++run) {
            for (int i = 0; i < Rounds; ++i)
                QVERIFY2(playRound(), qPrintable(QStringLiteral("round %1").arg(round)));

            QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
            QCOMPARE(liveObjects(program), objectsBefore);
            QVERIFY(readyToCount());
            const size_t heapAfter = steadyHeap();
            grown = heapAfter > heapBefore ? heapAfter - heapBefore : 0;
            qInfo("heap in use: %zu bytes before, %zu after %d rounds", heapBefore, heapAfter, Rounds);
            if (grown <= HeapSlack)
                break;
            heapBefore = heapAfter;
        }
        QVERIFY2(grown <= HeapSlack,
                 qPrintable(QStringLiteral("%1 bytes more in use after %2 rounds").arg(grown).arg(Rounds)));
    }

private:
    // No question asked of a disk and no thread of the pool left (only the
    // one that watches the time, which stays once started): what is left in
    // the heap is what the windows left.
    static bool readyToCount()
    {
        QDeadlineTimer patience(10000);
        const auto busy = [] { return diskWorkersRunning() > 0 || DiskGatherer::instance().threads() > 1; };
        while (busy() && !patience.hasExpired())
            QTest::qWait(10);
        // The answers they sent back are taken in before counting.
        settle();
        return !busy();
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_Reload)
#include "tst_reload.moc"
