#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace fabro {

// What differs by system: what a drive is. On Windows the drive letters;
// elsewhere the root and the mounted volumes that hold files.
struct Drive {
    QString root;  // a path a folder list can be set to
    QString label; // what the player reads

    bool operator==(const Drive &) const = default;
};

// Read afresh from the system at every call: the mount table, each drive
// then asked whether it holds a folder and for its name. Asking waits on
// each drive, a dead network share for good: see FileSystem.
QList<Drive> availableDrives();
// The mount table alone, which is in memory: nothing is asked of a drive.
// The label is the root; a drive may yet turn out to be a single file bound
// into place.
QList<Drive> mountedDrives();
// The name a volume gives itself, empty when none; asks the drive.
QString volumeName(const QString &root);
// What the player reads for a mounted drive whose volume gives itself name
// (none: empty): "c: [SYSTEM]", "/media/pendrive [PENDRIVE]".
QString driveLabel(const Drive &mounted, const QString &name);

// Where a drive or folder list takes its drives from; the system's by
// default, another one where a test needs drives this machine does not have.
using DriveSource = std::function<QList<Drive>()>;

// The drive that holds a path: the entry of drives with the longest root that
// the path starts with; empty when none does.
QString driveOf(const QString &path, const QList<Drive> &drives);

// What the player is told when the medium of the drive at root was taken
// out while the lists showed it.
QString mediumGoneText(const QString &root);

} // namespace fabro
