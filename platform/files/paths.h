#pragma once

#include <QString>

namespace fabro {

// Paths as the lists hold them: '/' between names on every system, each
// byte of a name kept (names.h).

// The folder the program was started in, every byte of its name kept.
QString currentFolder();
// An absolute, clean path, with the system's root for an empty one.
QString absoluteFolder(const QString &path);
// The root path lies on, as the lists hold it: "/", "c:/", or on Windows a
// network share named by its server, "//serwer/programy", which is a root
// as a drive is; empty for a path that names no root.
QString rootOf(const QString &path);
// The folder that holds path (its parent); path itself for a root.
QString folderAbove(const QString &path);
// Whether path is folder or lies below it, both clean: letter case counts
// where the system's names tell it apart (not on Windows).
bool isAtOrUnder(const QString &path, const QString &folder);
// Whether the path names a folder (a link to one included). Asks the disk.
bool isFolderPath(const QString &path);
// Whether anything is there, a link that leads nowhere included. Asks the
// disk.
bool existsPath(const QString &path);

} // namespace fabro
