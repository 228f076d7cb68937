#pragma once

#include "files/diskgatherer.h"
#include "files/drives.h"
#include "files/folderscan.h"

#include <QList>
#include <QString>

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
// the questions that go to a disk are asked through askDisk, on the disk
// gatherer's threads, never on the window's thread. The system's own answers
// by default.
class FileSystem {
public:
    virtual ~FileSystem();

    // Answered from memory, never from a disk: safe on the window's thread.
    // The mounted drives as the mount table has them, nothing asked of them.
    virtual QList<Drive> mountedDrives();
    // The folder the program was started in.
    virtual QString startFolder();
    // The drive that holds path, as the disk gatherer tells drives apart:
    // the root of the mounted drive it is on.
    virtual QString driveHolding(const QString &path);
    // True where questions about path are answered from memory, at once: they
    // are then asked on the asker's own thread (a stand-in's, or a file system
    // with no disks to wait on).
    virtual bool answersAtOnce(const QString &path);

    // These may wait on a disk as long as it does not answer.
    virtual DriveProbe probeDrive(const QString &root);
    virtual PathKind look(const QString &path);
    virtual std::unique_ptr<FolderScan> openFolder(const QString &path, FolderScan::Keep keep);
};

// The file system the lists made from now on use.
std::shared_ptr<FileSystem> currentFileSystem();
void setFileSystem(std::shared_ptr<FileSystem> fileSystem);

// Puts a question about path to its disk through the disk gatherer (see
// DiskGatherer), or at once where fs answers at once.
void askDisk(FileSystem &fs, const QString &path, const void *asker, DiskGatherer::Question question);
// How many questions are being asked of a disk now.
int diskWorkersRunning();

} // namespace fabro
