#pragma once

#include <QList>
#include <QString>

namespace fabro {

// What the drive list offers differs by system: drive letters on Windows,
// the root and the mounted volumes that hold files elsewhere.
struct Drive {
    QString root;   // a path a folder list can be set to
    QString label;  // what the player reads
};

QList<Drive> availableDrives();

// The drive that holds a path: the entry of availableDrives() with the
// longest root that the path starts with.
QString driveOf(const QString &path, const QList<Drive> &drives);

} // namespace fabro
