/*
 * Keeps an account of the current random run in static memory and in a file, ready to be printed
 * if the process dies. install() hooks the signals, begin() prepares the header and the file,
 * action() adds a line to both, and end() disarms the account and deletes the file. They share one
 * static note, so one run is recorded at a time. read() and write() use the same file format but
 * leave that note alone.
 */
#include "crashnote.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#define STDERR_FILENO 2
#define O_CLOEXEC 0
#else
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define FABRO_HAS_SANITIZER 1
#endif

namespace fabro::test {

namespace {

constexpr int Kept = 24;
// snprintf() cuts a longer description to fit, the closing zero included.
constexpr int LineSize = 320;
const QByteArray Magic = QByteArrayLiteral("FABRO-RANDOMPLAY");

struct Note {
    bool active = false;
    char header[1024] = {};
    std::array<std::array<char, LineSize>, Kept> lines{};
    // Actions since begin(), not lines held; the next line goes into slot count % Kept.
    qsizetype count = 0;
    // -1 means no file: opening or writing failed, and the run goes on with the lines in memory.
    int log = -1;
    QString logPath;
};

Note note;

#ifdef Q_OS_WIN
// The C run-time's signals; a crash in Windows code shows in the test's exit.
const int Signals[] = {SIGSEGV, SIGFPE, SIGILL, SIGABRT};
// The handlers that install() replaced, each at the index of its signal in Signals.
void (*previous[sizeof Signals / sizeof Signals[0]])(int);
#else
const int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previous[sizeof Signals / sizeof Signals[0]];
#endif

// A plain write() allocates nothing and takes no stdio lock, so it can be used inside a signal
// handler.
void put(const char *s)
{
    const auto ignored = ::write(STDERR_FILENO, s, unsigned(std::strlen(s)));
    (void)ignored;
}

void tell()
{
    if (!note.active)
        return;
    // Cleared before printing, so a sanitizer's report followed by an abort doesn't print the
    // account twice.
    note.active = false;
    put(note.header);
    // After 30 actions first is 6 and the loop prints 6 to 29, starting at slot 6 and wrapping
    // round to slot 5: the last 24, oldest first.
    const qsizetype first = note.count > Kept ? note.count - Kept : 0;
    for (qsizetype i = first; i < note.count; ++i)
        put(note.lines[i % Kept].data());
    put("(the last action listed is the one under way)\n");
}

void onSignal(int signal)
{
    tell();
    for (size_t i = 0; i < sizeof Signals / sizeof Signals[0]; ++i) {
        if (Signals[i] == signal) {
#ifdef Q_OS_WIN
            std::signal(signal, previous[i]);
#else
            sigaction(signal, &previous[i], nullptr);
#endif
        }
    }
    // On Unix the signal is blocked while its handler runs, so this one arrives after the return
    // and meets the handler just put back.
    raise(signal);
}

} // namespace

void CrashNote::install()
{
    static bool installed = false;
    // A second pass would store onSignal itself as the previous handler, and a signal would then
    // come back to it for ever.
    if (installed)
        return;
    installed = true;
    for (size_t i = 0; i < sizeof Signals / sizeof Signals[0]; ++i) {
#ifdef Q_OS_WIN
        previous[i] = std::signal(Signals[i], onSignal);
#else
        struct sigaction a = {};
        a.sa_handler = onSignal;
        sigemptyset(&a.sa_mask);
        sigaction(Signals[i], &a, &previous[i]);
#endif
    }
#ifdef FABRO_HAS_SANITIZER
    __sanitizer_set_death_callback(tell);
#endif
}

void CrashNote::begin(const QString &program, quint64 seed)
{
    // Closes a run that was left open and removes its file.
    end();
    note.count = 0;
    note.logPath = QDir::temp().filePath(QStringLiteral("fabro-randomplay-%1-%2-%3.actions")
                                             .arg(program)
                                             .arg(seed)
                                             .arg(QCoreApplication::applicationPid()));
    note.log = ::open(QFile::encodeName(note.logPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const QByteArray head = Magic + '\t' + program.toUtf8() + '\n';
    if (note.log >= 0 && ::write(note.log, head.constData(), unsigned(head.size())) != head.size()) {
        ::close(note.log);
        note.log = -1;
    }
    const QByteArray path = QFile::encodeName(note.logPath);
    std::snprintf(note.header, sizeof note.header,
                  "\nRandom play of %s died (seed %llu). Play it again with FABRO_RANDOMPLAY_SEED=%llu and "
                  "FABRO_RANDOMPLAY_ACTIONS set to the number of the last action below.\n"
                  "Every action so far is in %s; for the shortest sequence that still dies, run\n"
                  "  FABRO_RANDOMPLAY_SHRINK=%s tests/randomplay/tst_randomplay shrink\n"
                  "The last actions:\n",
                  program.toUtf8().constData(), static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(seed), note.log >= 0 ? path.constData() : "(no file)",
                  path.constData());
    // Set last, so a death during the steps above doesn't print a half-made header.
    note.active = true;
}

void CrashNote::action(qsizetype index, const PlayerAction &action)
{
    // Numbers start at 1, so the last one shown is also the count of actions to replay: index 41
    // prints as 42.
    std::snprintf(note.lines[note.count % Kept].data(), LineSize, "  %lld. %s\n", static_cast<long long>(index + 1),
                  action.describe().toUtf8().constData());
    ++note.count;
    if (note.log >= 0) {
        // Unbuffered: the line is on disk before the action is done.
        const QByteArray line = action.toLine();
        if (::write(note.log, line.constData(), unsigned(line.size())) != line.size()) {
            ::close(note.log);
            note.log = -1;
        }
    }
}

void CrashNote::end()
{
    note.active = false;
    if (note.log >= 0) {
        ::close(note.log);
        note.log = -1;
        // After a death this isn't reached, and the file stays for the shrink run.
        QFile::remove(note.logPath);
    }
}

bool CrashNote::read(const QString &path, QString *program, std::vector<PlayerAction> *actions)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> head = f.readLine().trimmed().split('\t');
    if (head.size() != 2 || head[0] != Magic)
        return false;
    *program = QString::fromUtf8(head[1]);
    actions->clear();
    while (!f.atEnd()) {
        const std::optional<PlayerAction> a = PlayerAction::fromLine(f.readLine());
        // One unreadable line fails the whole file; actions then holds those before it.
        if (!a)
            return false;
        actions->push_back(*a);
    }
    return true;
}

bool CrashNote::write(const QString &path, const QString &program, const std::vector<PlayerAction> &actions)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(Magic + '\t' + program.toUtf8() + '\n');
    for (const PlayerAction &a : actions)
        f.write(a.toLine());
    return f.flush();
}

} // namespace fabro::test
