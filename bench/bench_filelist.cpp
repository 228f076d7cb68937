// How long the file list takes to fill with a folder of 1,000, 10,000 and
// 100,000 files: reading the folder alone, the move of the list there (read
// and fill, a large folder read on a worker thread and put in the list in
// parts), the same up to the first paint of the list on screen, and the
// move away from it to an empty folder. Median of several runs, on the
// offscreen platform unless another one is asked for.
#include "controls/filelist.h"
#include "files/folderscan.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fabro;

namespace {

constexpr int Runs = 5;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool makeFiles(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile f(folder + QStringLiteral("/gra_%1_zapis.fab").arg(i, 6, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir empty;
    std::printf("%8s  %12s  %12s  %12s  %12s\n", "files", "read (ms)", "fill (ms)", "shown (ms)", "left (ms)");
    for (int count : {1000, 10000, 100000}) {
        QTemporaryDir dir;
        if (!dir.isValid() || !makeFiles(dir.path(), count)) {
            std::fprintf(stderr, "cannot make %d files in %s\n", count, qPrintable(dir.path()));
            return 1;
        }
        FileList list;
        list.resize(313, 182);
        list.show();
        std::vector<double> read, fill, shown, left;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer t;
            t.start();
            const FolderListing listing = readFolder(dir.path());
            read.push_back(t.nsecsElapsed() / 1e6);
            if (listing.files.size() != count) {
                std::fprintf(stderr, "read %lld files of %d\n", qlonglong(listing.files.size()), count);
                return 1;
            }

            t.restart();
            list.setPath(dir.path());
            // A large folder is read on a worker and comes to the list in parts.
            while (list.isReading())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            fill.push_back(t.nsecsElapsed() / 1e6);
            list.repaint();
            QCoreApplication::processEvents();
            shown.push_back(t.nsecsElapsed() / 1e6);
            if (list.listCount() != count)
                return 1;

            t.restart();
            list.setPath(empty.path());
            while (list.isReading())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            list.repaint();
            QCoreApplication::processEvents();
            left.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%8d  %12.1f  %12.1f  %12.1f  %12.1f\n", count, median(read), median(fill), median(shown),
                    median(left));
    }
    return 0;
}
