// How long a switch between the main window and the order or file window
// takes in one process: the player's click or menu choice, then the event
// loop's run of everything it posted (the painting of the window shown
// included). 1,000 round trips each way; a window already loaded and hidden
// is the usual case, and a window loaded afresh after its close box the
// other one. Median, 95th percentile, worst and mean per switch, and the
// median processor time of the user-interface thread.
//
//   bench_switching [round trips]
//
// On the offscreen platform unless QT_QPA_PLATFORM says otherwise (run it
// under Xvfb with QT_QPA_PLATFORM=xcb for a real X server).
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "kernel/processstart.h"
#include "player.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <vector>

using namespace fabro;
using namespace fabro::test;

namespace {

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One switch, timed from the player's action to the end of what it posted:
// the time gone by, and the processor time the user-interface thread spent
// (its own work, also on a busy machine where the time gone by is not).
struct Timing {
    double ms, cpuMs;
};

double threadCpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A switch the player cannot make ends the run: its figures would be wrong.
Timing timed(const std::function<bool()> &action)
{
    QElapsedTimer t;
    const double cpu = threadCpuMs();
    t.start();
    if (!action()) {
        std::fprintf(stderr, "bench_switching: a switch could not be made\n");
        std::exit(1);
    }
    QCoreApplication::processEvents();
    return {t.nsecsElapsed() / 1e6, threadCpuMs() - cpu};
}

void report(const char *what, const std::vector<Timing> &timings)
{
    std::vector<double> ms, cpu;
    for (const Timing &t : timings) {
        ms.push_back(t.ms);
        cpu.push_back(t.cpuMs);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
    std::printf("%-36s %8.3f %8.3f %8.3f %8.3f %8.3f\n", what, ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back(),
                mean, cpu[cpu.size() / 2]);
}

bool check(bool ok, const char *what)
{
    if (!ok)
        std::fprintf(stderr, "bench_switching: %s\n", what);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programs set it.
    prepareEnvironment();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;

    // The file window lists the current folder: a small one.
    QTemporaryDir folder;
    for (const char *name : {"gra1.fab", "gra2.fab", "gra3.fab"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    QDir::setCurrent(folder.path());

    Program program;
    buildPROJECTFABRO2(program);
    program.start();
    settle();
    Form &main = program.startupForm();
    Form &order = *program.form("frmzamowienie");
    Form &files = *program.form("Form2");
    if (!check(click(widget(main, Form1Names::CMDFIRMA))
                   && pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "6. ZAMÓWIENIA"),
               "no orders list"))
        return 1;
    settle();

    const std::function<bool()> toOrder
        = [&] { return pick(widget<ListBox>(main, Form1Names::LISTMENUZAM), "1. SPODNIE"); };
    const std::function<bool()> backFromOrder = [&] { return click(widget(order, frmzamowienieNames::CMDWROC)); };
    const std::function<bool()> toFiles = [&] { return chooseMenu(main, Form1Names::mnladuj); };
    const std::function<bool()> backFromFiles = [&] { return click(widget(files, Form2Names::Lblplikoperacja)); };
    auto closeBox = [&](Form &f) {
        f.window()->close();
        settle();
    };

    std::vector<Timing> mainToOrder, orderToMain, mainToFiles, filesToMain, loadOrder, loadFiles;
    // A few rounds first, so that caches are warm as in a game under way.
    for (int i = 0; i < 20; ++i) {
        for (const auto &action : {toOrder, backFromOrder, toFiles, backFromFiles}) {
            if (!check(action(), "a switch could not be made"))
                return 1;
            settle();
        }
    }
    for (int i = 0; i < rounds; ++i) {
        mainToOrder.push_back(timed(toOrder));
        orderToMain.push_back(timed(backFromOrder));
        mainToFiles.push_back(timed(toFiles));
        filesToMain.push_back(timed(backFromFiles));
        settle();
        if (!check(main.isShown() && !order.isShown() && !files.isShown(), "not back on the main window"))
            return 1;
    }
    for (int i = 0; i < rounds; ++i) {
        loadOrder.push_back(timed(toOrder));
        if (!check(order.isShown(), "order window not shown"))
            return 1;
        closeBox(order);
        loadFiles.push_back(timed(toFiles));
        if (!check(files.isShown(), "file window not shown"))
            return 1;
        closeBox(files);
    }

    std::printf("PROJECTFABRO2 on the %s platform, %d switches of each kind (ms per switch)\n",
                qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("%-36s %8s %8s %8s %8s %8s\n", "switch", "median", "95%", "worst", "mean", "cpu");
    report("main -> order window", mainToOrder);
    report("order window -> main (back button)", orderToMain);
    report("main -> file window (load entry)", mainToFiles);
    report("file window -> main (operation)", filesToMain);
    report("main -> order window, loading it", loadOrder);
    report("main -> file window, loading it", loadFiles);
    return 0;
}
