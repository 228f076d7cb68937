#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace fabro {

// What the drive list offers differs by system: drive letters on Windows,
// the root and the mounted volumes that hold files elsewhere.
struct Drive {
    QString root;   // a path a folder list can be set to
    QString label;  // what the player reads

    bool operator==(const Drive &) const = default;
};

QList<Drive> availableDrives();

// Where a drive list takes its drives from; the system's by default, another
// one where a test needs drives this machine does not have.
using DriveSource = std::function<QList<Drive>()>;

// The drive that holds a path: the entry of drives with the longest root that
// the path starts with.
QString driveOf(const QString &path, const QList<Drive> &drives);

// One folder as the folder and file lists show it. The folder is opened
// explicitly, because QDir reports an unreadable folder as an empty one.
struct FolderListing {
    bool readable = false;
    // Why the folder could not be read, in Polish, for the player.
    QString problem;
    // Subfolders and files (anything that is not a folder: links that dangle
    // or loop included), each in case-insensitive name order.
    QStringList folders;
    QStringList files;
    // Subfolders whose names the system does not store as UTF-8: they are
    // shown, with the bytes that cannot be read replaced, but cannot be
    // opened, because no path made from the shown name leads to them.
    QStringList undecodableFolders;
};

FolderListing readFolder(const QString &path);

// The folder closest to path, path itself included, that can be read; the
// root when none can.
QString nearestReadableFolder(const QString &path);

// An absolute, clean path, with the system's root for an empty one.
QString absoluteFolder(const QString &path);

} // namespace fabro
