#pragma once

// A run of PROJECTFABRO2 whose order window counts its loads and notes what
// it held when its Load handler ended, and what the player saw in it when it
// was first painted after each load.
#include "gamerun.h"

#include <QStringList>

namespace fabro::test {

struct LoadWatch {
    int loads = 0;
    QStringList captionAtLoad;  // lblnazwzam when Load had run
    QStringList shownAtLoad;    // windows on screen while Load ran
    QStringList firstPainted;   // lblnazwzam at the first paint after each load
};

// Builds PROJECTFABRO2's three windows with an order window that reports
// to the watch, which must outlive the program.
ProgramBuilder watchedProgram(LoadWatch &watch);

} // namespace fabro::test
