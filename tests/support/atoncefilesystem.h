#pragma once

#include "files/filesystem.h"

namespace fabro::test {

// The system's own file system, asked on the asker's thread: what a player's
// action brings about is there when the action returns, however busy the
// machine, so that a test of the game's order of events never depends on
// its load. A test of what the lists do while a disk keeps them waiting uses
// a stand-in that holds chosen places instead.
class AtOnceFileSystem : public FileSystem {
public:
    bool answersAtOnce(const QString &) override { return true; }
};

} // namespace fabro::test
