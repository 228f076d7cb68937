// What the photograph at twice the pixels costs.
//
//   bench_photograph read [times]   reads it from the program's resources that
//                                   many times (default 50): median, fastest
//                                   and slowest read
//   bench_photograph window SCALE   opens the main window at that scale (1, 1.25,
//                                   1.5, 2), draws it once and reports the
//                                   process's peak resident memory
//
// On the offscreen platform unless QT_QPA_PLATFORM says otherwise. Run each
// window scale in a process of its own: the peak is the process's.
#include "kernel/program.h"
#include "look/rawpicture.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fabro;

namespace {

// A line of /proc/self/status in kB, 0 where there is none.
long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

int readTimes(int times)
{
    const QString path = picturePathAt(QStringLiteral(":/fabro/photograph.pixels"), 2);
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QImage picture = readPicture(path);
        // Touch every row, as drawing it would.
        quint32 sum = 0;
        for (int y = 0; y < picture.height(); ++y)
            sum += picture.constScanLine(y)[0];
        ms.push_back(clock.nsecsElapsed() / 1e6);
        if (picture.isNull() || picture.devicePixelRatio() != 2) {
            std::fprintf(stderr, "bench_photograph: %s did not read as a picture at 2x\n", qPrintable(path));
            return 1;
        }
        if (i == 0)
            std::printf("%s: %d x %d, checksum %u\n", qPrintable(path), picture.width(), picture.height(), sum);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("read %d times: median %.3f ms, fastest %.3f ms, slowest %.3f ms\n", times, ms[ms.size() / 2],
                ms.front(), ms.back());
    return 0;
}

int window()
{
    const long before = statusKb("VmHWM");
    Program program;
    buildPROJECTFABRO2(program);
    program.start();
    QWidget *w = program.startupForm().window();
    if (!QTest::qWaitForWindowExposed(w)) {
        std::fprintf(stderr, "bench_photograph: the main window was not shown\n");
        return 1;
    }
    // Drawn once more through the widget's own painting, so the photograph
    // for this density is surely made.
    const QPixmap shot = w->grab();
    QCoreApplication::processEvents();
    std::printf("device pixel ratio %g, window %d x %d device pixels\n", w->devicePixelRatioF(), shot.width(),
                shot.height());
    std::printf("peak resident memory: %ld kB before the window, %ld kB with it; resident now %ld kB\n", before,
                statusKb("VmHWM"), statusKb("VmRSS"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("read");
    if (mode == "window") {
        if (argc < 3) {
            std::fprintf(stderr, "usage: bench_photograph window SCALE\n");
            return 2;
        }
        qputenv("QT_SCALE_FACTOR", argv[2]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (mode == "window")
        return window();
    if (mode == "read")
        return readTimes(argc > 2 ? std::max(1, atoi(argv[2])) : 50);
    std::fprintf(stderr, "usage: bench_photograph read [times] | window SCALE\n");
    return 2;
}
