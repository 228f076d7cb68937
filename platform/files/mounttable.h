#pragma once

#include "files/drives.h"

#include <QByteArray>

namespace fabro {

// The drives a mount table names, from its text as /proc/self/mounts gives
// it: the root first, then each mount that may hold the player's files, a
// later mount on the same folder in place of the earlier one. Asks nothing
// of the system.
QList<Drive> drivesFromMountTable(const QByteArray &table);

} // namespace fabro
