// The file window of PROJECTFABRO2 on folders that are hard to list:
//
//   files    100,000 files in one folder
//   folders  100,000 subfolders in one folder
//   deep     a chain of 2,000 nested folders (a path of about 4,000 bytes)
//   long     20,000 files and 2,000 subfolders whose names have 255 bytes
//
// each reached two ways: the program started in the folder and "ładuj"
// chosen ("start"), and the folder double-clicked in the folder list of its
// parent ("open"); and
//
//   dead     a network share whose server went away (a FUSE file system of
//            the benchmark's own that never answers; needs root), played
//            through: "ładuj", into a subfolder and back, the drive list
//            opened, the dead drive chosen, another drive chosen, and the
//            window left ("play"); the time until the window is left
//            stands in the "filled" column. Then an impatient player
//            ("impatient"): the dead drive chosen 1,000 times, each time
//            followed by the system's drive, which answers.
//
// The threads of the process at the end of each case stand in the last
// column: a dead share must cost one waiting thread, however often picked.
//
// For each case a fresh process reports the longest time
// the window did not answer (a thread asks the window every 2 ms, as a
// window manager's ping does, and the longest wait for the answer counts),
// the time until both lists were filled, and the peak memory of the process
// (VmHWM) with the memory before the action beside it.
//
//   bench_filewindow [folder for the trees] [shape ...]
//
// The trees are made in the given folder (default: a new one under /tmp)
// and removed at the end. On the offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "deadshare.h"
#include "form1.h"
#include "form2.h"
#include "kernel/program.h"
#include "player.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace fabro;
using namespace std::chrono;

namespace {

struct Shape {
    const char *name;
    int files;
    int folders;
    int depth;
    int nameBytes;
};

constexpr Shape Shapes[] = {
    {"files", 100000, 0, 0, 0},
    {"folders", 0, 100000, 0, 0},
    {"deep", 0, 0, 2000, 0},
    {"long", 20000, 2000, 0, 255},
};

const Shape *shapeNamed(const QString &name)
{
    for (const Shape &s : Shapes) {
        if (name == QLatin1String(s.name))
            return &s;
    }
    return nullptr;
}

// A name of exactly `bytes` bytes (two-byte Polish letters, then digits), or
// a short one.
QByteArray entryName(const char *stem, int i, int bytes)
{
    QByteArray n = QByteArray(stem) + QByteArray::number(i).rightJustified(6, '0');
    if (bytes <= 0)
        return n;
    QByteArray pad;
    while (pad.size() + 2 + n.size() <= bytes)
        pad += "\xc5\xbc"; // ż
    pad += QByteArray(bytes - pad.size() - n.size(), 'x');
    return pad + n;
}

// The folder the case looks at, made under top; its path.
QByteArray make(const Shape &s, const QByteArray &top)
{
    const QByteArray folder = top + '/' + s.name;
    if (::mkdir(folder.constData(), 0755) != 0)
        return {};
    int fd = ::open(folder.constData(), O_DIRECTORY | O_RDONLY);
    for (int i = 0; i < s.files; ++i) {
        const int f = ::openat(fd, entryName("gra_", i, s.nameBytes).constData(), O_CREAT | O_WRONLY, 0644);
        if (f < 0)
            return {};
        ::close(f);
    }
    for (int i = 0; i < s.folders; ++i) {
        if (::mkdirat(fd, entryName("katalog_", i, s.nameBytes).constData(), 0755) != 0)
            return {};
    }
    // The chain is made level by level through descriptors: its full path
    // comes near the system's limit.
    QByteArray path = folder;
    for (int level = 0; level < s.depth; ++level) {
        if (::mkdirat(fd, "g", 0755) != 0)
            return {};
        const int next = ::openat(fd, "g", O_DIRECTORY | O_RDONLY);
        ::close(fd);
        fd = next;
        path += "/g";
    }
    ::close(fd);
    return path;
}

long memoryKb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Asks the window every 2 ms whether it answers; keeps the longest wait.
class Ping {
public:
    Ping()
        : m_thread([this] { run(); })
    {
    }
    ~Ping()
    {
        m_stop = true;
        m_thread.join();
    }
    double worstMs() const { return m_worstUs / 1000.0; }
    void reset() { m_worstUs = 0; }

private:
    void run()
    {
        while (!m_stop) {
            if (!m_waiting.exchange(true)) {
                const auto sent = steady_clock::now();
                QMetaObject::invokeMethod(
                    qApp,
                    [this, sent] {
                        const long long us = duration_cast<microseconds>(steady_clock::now() - sent).count();
                        long long worst = m_worstUs;
                        while (us > worst && !m_worstUs.compare_exchange_weak(worst, us)) { }
                        m_waiting = false;
                    },
                    Qt::QueuedConnection);
            }
            std::this_thread::sleep_for(milliseconds(2));
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_waiting{false};
    std::atomic<long long> m_worstUs{0};
    std::thread m_thread;
};

// Lets the event loop run for a while, as a player pausing between actions.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// PROJECTFABRO2 built and started in this process, its first frame drawn.
struct StartedGame {
    StartedGame()
    {
        buildPROJECTFABRO2(program);
        program.start();
        QCoreApplication::processEvents();
    }
    Program program;
};

// The impatient player: the dead drive and the system's drive, chosen one
// after the other, each pick given a moment as a player's clicks have.
int runImpatientCase(Form &files, const QString &dead)
{
    auto *drives = test::widget<DriveList>(files, Form2Names::Drive1);
    for (int pick = 0; pick < 1000; ++pick) {
        if (!test::choose(drives, dead))
            return 1;
        settle(5);
        // Once the share is known not to answer, each pick says so: the
        // player closes the message.
        test::dismissMessages(files.window());
        if (drives->currentText() != QLatin1String("/") && !test::choose(drives, "/"))
            return 1;
        settle(5);
    }
    return 0;
}

// The dead-share case in this process, started in folder, which holds the
// subfolder "stare": prints "stall done peak before threads".
int runDeadCase(const QString &folder, const QString &dead, const QString &mode)
{
    QDir::setCurrent(folder);
    StartedGame game;
    Form &main = *game.program.form("Form1");
    Form &files = *game.program.form("Form2");
    const long before = memoryKb("VmHWM:");
    Ping ping;
    settle(100);
    ping.reset();
    QElapsedTimer t;
    t.start();
    if (!test::chooseMenu(main, Form1Names::mnladuj))
        return 1;
    settle(200);
    if (mode == QLatin1String("impatient")) {
        if (runImpatientCase(files, dead) != 0)
            return 1;
        const double doneMs = t.nsecsElapsed() / 1e6;
        std::printf("%.1f %.1f %ld %ld %ld\n", ping.worstMs(), doneMs, memoryKb("VmHWM:"), before,
                    memoryKb("Threads:"));
        std::fflush(stdout);
        return 0;
    }
    auto *dirs = test::widget<DirList>(files, Form2Names::Dir1);
    auto *drives = test::widget<DriveList>(files, Form2Names::Drive1);
    if (!test::doubleClickItem(dirs, "stare"))
        return 1;
    settle(200);
    if (!test::doubleClickItem(dirs, QFileInfo(folder).fileName()))
        return 1;
    settle(200);
    drives->showPopup();
    settle(200);
    drives->hidePopup();
    settle(200);
    if (!test::choose(drives, dead))
        return 1;
    // Long enough for the list to say the drive does not answer.
    settle(2000);
    if (!test::choose(drives, "/"))
        return 1;
    settle(200);
    if (!test::click(test::widget<QLabel>(files, Form2Names::Lblplikoperacja)))
        return 1;
    settle(200);
    const double doneMs = t.nsecsElapsed() / 1e6;
    std::printf("%.1f %.1f %ld %ld %ld\n", ping.worstMs(), doneMs, memoryKb("VmHWM:"), before, memoryKb("Threads:"));
    std::fflush(stdout);
    return 0;
}

// Runs the dead-share case in a fresh process against a share mounted in
// top; prints its line. False when it failed or the window stopped answering.
bool benchDeadShare(const QByteArray &top, const char *mode)
{
    const QByteArray folder = top + "/gry";
    const QByteArray where = top + "/serwer";
    if (::mkdir(folder.constData(), 0755) != 0 || ::mkdir(folder + "/stare", 0755) != 0
        || ::mkdir(where.constData(), 0755) != 0)
        return false;
    for (int i = 0; i < 20; ++i)
        ::close(::open(folder + "/gra" + QByteArray::number(i) + ".fab", O_CREAT | O_WRONLY, 0644));
    DeadShare share(QFile::decodeName(where));
    if (!share.mounted()) {
        std::printf("%-8s %-9s %14s (%s)\n", "dead", mode, "skipped", qPrintable(share.why()));
        return true;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--dead", QFile::decodeName(folder), QFile::decodeName(where), QString::fromLatin1(mode)});
    // A window stuck on the share never prints: after this long it counts
    // as stuck for good.
    constexpr int StuckMs = 120000;
    QElapsedTimer t;
    t.start();
    while (!child.canReadLine() && child.state() != QProcess::NotRunning && t.elapsed() < StuckMs)
        child.waitForReadyRead(100);
    const QList<QByteArray> f = child.readLine().trimmed().split(' ');
    // What still waits on the share is let go, so that the process can end.
    share.wake();
    if (!child.waitForFinished(10000)) {
        child.kill();
        child.waitForFinished();
    }
    if (f.size() != 5) {
        std::printf("%-8s %-9s %14s\n", "dead", mode, qPrintable(QStringLiteral("> %1 (stuck)").arg(StuckMs)));
        return false;
    }
    std::printf("%-8s %-9s %14.0f %14.0f %12.1f %12.1f %8d\n", "dead", mode, f[0].toDouble(), f[1].toDouble(),
                f[2].toDouble() / 1024, f[3].toDouble() / 1024, f[4].toInt());
    std::fflush(stdout);
    return true;
}

// One case in this process: prints "stall done peak before".
int runCase(const QString &shapeName, const QString &way, const QString &folder)
{
    const Shape *shape = shapeNamed(shapeName);
    if (!shape)
        return 2;
    const bool start = way == QLatin1String("start");
    QDir::setCurrent(start ? folder : QFileInfo(folder).absolutePath());

    StartedGame game;
    Form &main = *game.program.form("Form1");
    Form &files = *game.program.form("Form2");
    if (!start) {
        // The window is open on the parent already; the double click counts.
        if (!test::chooseMenu(main, Form1Names::mnladuj))
            return 1;
        QCoreApplication::processEvents();
    }
    const long before = memoryKb("VmHWM:");
    Ping ping;
    // Let the ping thread settle before the action.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ping.reset();

    QPoint folderRow;
    if (!start) {
        // The parent's only subfolder is its last row; in a chain of folders
        // all named alike, the name alone would find the first.
        auto *dirs = test::widget<DirList>(files, Form2Names::Dir1);
        QListWidgetItem *last = dirs->item(dirs->count() - 1);
        dirs->scrollToItem(last);
        folderRow = dirs->visualItemRect(last).center();
    }
    QElapsedTimer t;
    t.start();
    if (start && !test::chooseMenu(main, Form1Names::mnladuj))
        return 1;
    if (!start)
        test::doubleClick(test::widget<DirList>(files, Form2Names::Dir1)->viewport(), folderRow);
    auto *dirs = test::widget<DirList>(files, Form2Names::Dir1);
    auto *fileList = test::widget<FileList>(files, Form2Names::File1);
    const auto filled = [&] {
        return dirs->path() == QDir::cleanPath(folder) && fileList->count() == shape->files
            && dirs->count() >= shape->folders + 1 && dirs->count() - dirs->currentRow() - 1 == shape->folders;
    };
    double doneMs = -1;
    while (t.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (doneMs < 0 && filled())
            doneMs = t.nsecsElapsed() / 1e6;
        // A little longer once filled, for the painting that follows.
        if (doneMs >= 0 && t.elapsed() > doneMs + 300)
            break;
    }
    std::printf("%.1f %.1f %ld %ld %ld\n", ping.worstMs(), doneMs, memoryKb("VmHWM:"), before, memoryKb("Threads:"));
    return doneMs < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && qstrcmp(argv[1], "--dead") == 0) {
        QApplication app(argc, argv);
        return runDeadCase(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QString::fromLatin1(argv[4]));
    }
    if (argc == 5 && qstrcmp(argv[1], "--case") == 0) {
        QApplication app(argc, argv);
        return runCase(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QFile::decodeName(argv[4]));
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTemporaryDir own;
    const QString topDir = args.isEmpty() ? own.path() : args.first();
    QStringList shapes = args.mid(1);
    if (shapes.isEmpty()) {
        for (const Shape &s : Shapes)
            shapes << s.name;
        shapes << "dead";
    }
    std::printf("%-8s %-9s %14s %14s %12s %12s %8s\n", "shape", "way", "no answer (ms)", "filled (ms)", "peak (MB)",
                "before (MB)", "threads");
    int failures = 0;
    for (const QString &name : shapes) {
        if (name == QLatin1String("dead")) {
            const QByteArray top = QFile::encodeName(topDir) + "/bench-dead";
            std::error_code ignored;
            std::filesystem::remove_all(top.toStdString(), ignored);
            ::mkdir(top.constData(), 0755);
            for (const char *mode : {"play", "impatient"}) {
                const QByteArray own = top + '/' + mode;
                ::mkdir(own.constData(), 0755);
                if (!benchDeadShare(own, mode))
                    ++failures;
            }
            // Only once the share is unmounted: removing goes through it.
            std::filesystem::remove_all(top.toStdString(), ignored);
            continue;
        }
        const Shape *shape = shapeNamed(name);
        if (!shape) {
            std::fprintf(stderr, "no shape %s\n", qPrintable(name));
            return 2;
        }
        const QByteArray top = QFile::encodeName(topDir) + "/bench-" + shape->name;
        std::error_code ignored;
        std::filesystem::remove_all(top.toStdString(), ignored);
        ::mkdir(top.constData(), 0755);
        const QByteArray folder = make(*shape, top);
        if (folder.isEmpty()) {
            std::fprintf(stderr, "cannot make the %s tree in %s\n", shape->name, top.constData());
            return 1;
        }
        for (const char *way : {"start", "open"}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {"--case", shape->name, way, QFile::decodeName(folder)});
            child.waitForFinished(300000);
            const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
            if (child.exitCode() != 0 || f.size() != 5) {
                std::printf("%-8s %-9s %14s\n", shape->name, way, "failed");
                ++failures;
                continue;
            }
            std::printf("%-8s %-9s %14.0f %14.0f %12.1f %12.1f %8d\n", shape->name, way, f[0].toDouble(),
                        f[1].toDouble(), f[2].toDouble() / 1024, f[3].toDouble() / 1024, f[4].toInt());
            std::fflush(stdout);
        }
        std::filesystem::remove_all(top.toStdString(), ignored);
    }
    return failures == 0 ? 0 : 1;
}
