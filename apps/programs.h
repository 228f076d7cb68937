#pragma once

#include "kernel/program.h"

#include <QString>

#include <vector>

namespace fabro {

struct ProgramEntry {
    QString name;
    ProgramBuilder build;
};

// Every program of the game, for the tests and tools that work on all of them.
const std::vector<ProgramEntry> &allPrograms();
const ProgramEntry *findProgram(const QString &name);

} // namespace fabro
