#include "crashnote.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define FABRO_HAS_SANITIZER 1
#endif

namespace fabro::test {

namespace {

constexpr int Kept = 24;
constexpr int LineSize = 320;

struct Note {
    bool active = false;
    char header[LineSize] = {};
    std::array<std::array<char, LineSize>, Kept> lines{};
    qsizetype count = 0;
};

Note note;

const int Signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previous[sizeof Signals / sizeof Signals[0]];

void put(const char *s)
{
    const ssize_t ignored = ::write(STDERR_FILENO, s, std::strlen(s));
    (void)ignored;
}

void tell()
{
    if (!note.active)
        return;
    note.active = false;
    put(note.header);
    const qsizetype first = note.count > Kept ? note.count - Kept : 0;
    for (qsizetype i = first; i < note.count; ++i)
        put(note.lines[i % Kept].data());
    put("(the last action listed is the one under way)\n");
}

void onSignal(int signal)
{
    tell();
    for (size_t i = 0; i < sizeof Signals / sizeof Signals[0]; ++i) {
        if (Signals[i] == signal)
            sigaction(signal, &previous[i], nullptr);
    }
    raise(signal);
}

} // namespace

void CrashNote::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (size_t i = 0; i < sizeof Signals / sizeof Signals[0]; ++i) {
        struct sigaction a = {};
        a.sa_handler = onSignal;
        sigemptyset(&a.sa_mask);
        sigaction(Signals[i], &a, &previous[i]);
    }
#ifdef FABRO_HAS_SANITIZER
    __sanitizer_set_death_callback(tell);
#endif
}

void CrashNote::begin(const QString &program, quint64 seed)
{
    note.count = 0;
    std::snprintf(note.header, LineSize,
                  "\nRandom play of %s died (seed %llu). Play it again with FABRO_RANDOMPLAY_SEED=%llu and "
                  "FABRO_RANDOMPLAY_ACTIONS set to the number of the last action below. Its last actions:\n",
                  program.toUtf8().constData(), static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(seed));
    note.active = true;
}

void CrashNote::action(qsizetype index, const QString &description)
{
    std::snprintf(note.lines[note.count % Kept].data(), LineSize, "  %lld. %s\n", static_cast<long long>(index + 1),
                  description.toUtf8().constData());
    ++note.count;
}

void CrashNote::end()
{
    note.active = false;
}

} // namespace fabro::test
