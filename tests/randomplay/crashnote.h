#pragma once

#include <QString>

namespace fabro::test {

// What random play was doing when the process died (a crash, an abort, a
// sanitizer's report): the program, the seed and the last actions, printed
// from the signal handler or the sanitizer's death callback. Lines are kept
// ready-made, as nothing may be allocated at that point.
class CrashNote {
public:
    static void install();
    static void begin(const QString &program, quint64 seed);
    static void action(qsizetype index, const QString &description);
    static void end();
};

} // namespace fabro::test
