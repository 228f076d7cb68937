#pragma once

#include "playeraction.h"

#include <QString>

namespace fabro::test {

// What random play was doing when the process died (a crash, an abort, a
// sanitizer's report): the program, the seed and the last actions, printed
// from the signal handler or the sanitizer's death callback, and every action
// so far in a file, written before each is done, from which the shrink run
// finds the shortest sequence that still dies. Lines are kept ready-made, as
// nothing may be allocated when the process dies.
class CrashNote {
public:
    static void install();
    // Starts a run; its actions go to a new file in the temporary folder.
    static void begin(const QString &program, quint64 seed);
    static void action(qsizetype index, const PlayerAction &action);
    // Ends the run; its file is removed.
    static void end();

    // A file of actions: its program and the actions, in order.
    static bool read(const QString &path, QString *program, std::vector<PlayerAction> *actions);
    static bool write(const QString &path, const QString &program, const std::vector<PlayerAction> &actions);
};

} // namespace fabro::test
