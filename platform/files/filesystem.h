#pragma once

#include "drives.h"
#include "folderscan.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace fabro {

// What a drive's own disk says about it.
struct DriveProbe {
    bool exists = false;
    bool folder = false;
    QString name; // the volume's name, empty when it has none
};

// What is at a path, as far as the disk tells.
struct PathKind {
    bool exists = false; // anything, a link that leads nowhere included
    bool folder = false; // a folder, or a link to one
};

// Everything the drive, folder and file lists ask of the disks, in one
// place, so that a test can put a stand-in there. A network share whose
// server went away keeps whoever asks it waiting in the kernel, for good:
// the questions that go to a disk are asked on workers only (see
// startDiskWorker), never on the window's thread. The system's own answers by
// default.
class FileSystem {
public:
    virtual ~FileSystem();

    // Answered from memory, never from a disk: safe on the window's thread.
    // The mounted drives as the mount table has them, nothing asked of them.
    virtual QList<Drive> mountedDrives();
    // The folder the program was started in.
    virtual QString startFolder();

    // These may wait on a disk as long as it does not answer.
    virtual DriveProbe probeDrive(const QString &root);
    virtual PathKind look(const QString &path);
    virtual std::unique_ptr<FolderScan> openFolder(const QString &path, FolderScan::Keep keep);
};

// The file system the lists made from now on use.
std::shared_ptr<FileSystem> currentFileSystem();
void setFileSystem(std::shared_ptr<FileSystem> fileSystem);

// Runs work on a thread of its own that nobody waits for: a worker stuck on
// a dead share neither holds up the window nor keeps the program from ending.
void startDiskWorker(std::function<void()> work);
// How many such workers have not finished yet.
int diskWorkersRunning();

} // namespace fabro
