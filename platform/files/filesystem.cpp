/*
 * Answers the lists' questions about drives and folders from the system, and holds the one file
 * system in use, which can be replaced. Questions that may wait on a disk pass through askDisk,
 * which picks the drive and hands them to the disk gatherer.
 */
#include "files/filesystem.h"

#include "files/paths.h"

#include <QDir>

#include <mutex>

namespace fabro {

namespace {

std::mutex currentLock;
std::shared_ptr<FileSystem> &current()
{
    // Made at the first call. Callers hold currentLock while they use the reference; what leaves
    // the lock is a copy, so a replaced file system lives on while someone holds it.
    static std::shared_ptr<FileSystem> fs = std::make_shared<FileSystem>();
    return fs;
}

} // namespace

FileSystem::~FileSystem() = default;

QList<Drive> FileSystem::mountedDrives()
{
    return fabro::mountedDrives();
}

QString FileSystem::startFolder()
{
    // The kernel keeps the current folder's path: no disk is asked.
    return currentFolder();
}

QString FileSystem::driveHolding(const QString &path)
{
    // Falls back from the mounted drives to the path's own root, then to the system's, so that a
    // path no drive holds still has a drive to queue under.
    QString drive = driveOf(path, mountedDrives());
    if (drive.isEmpty())
        drive = rootOf(path);
    return drive.isEmpty() ? QDir::rootPath() : drive;
}

bool FileSystem::answersAtOnce(const QString &)
{
#ifdef Q_OS_WASM
    // In the browser every file is held in memory, and the page has one
    // thread: nothing to wait on, nothing to wait with.
    return true;
#else
    return false;
#endif
}

DriveProbe FileSystem::probeDrive(const QString &root)
{
    DriveProbe probe;
    probe.exists = existsPath(root);
    probe.folder = probe.exists && isFolderPath(root);
    // The name is asked for only once the root has proved to be a folder.
    if (probe.folder)
        probe.name = volumeName(root);
    return probe;
}

PathKind FileSystem::look(const QString &path)
{
    PathKind kind;
    kind.exists = existsPath(path);
    kind.folder = kind.exists && isFolderPath(path);
    return kind;
}

std::unique_ptr<FolderScan> FileSystem::openFolder(const QString &path, FolderScan::Keep keep)
{
    return std::make_unique<FolderScan>(path, keep);
}

std::shared_ptr<FileSystem> currentFileSystem()
{
    std::lock_guard<std::mutex> hold(currentLock);
    return current();
}

void setFileSystem(std::shared_ptr<FileSystem> fileSystem)
{
    std::lock_guard<std::mutex> hold(currentLock);
    // Null puts the system's own answers back.
    current() = fileSystem ? std::move(fileSystem) : std::make_shared<FileSystem>();
}

void askDisk(FileSystem &fs, const QString &path, const void *asker, DiskGatherer::Question question)
{
    // Here the question runs before askDisk returns, on the caller's thread, so the caller must
    // hold no lock that the question takes.
    if (fs.answersAtOnce(path))
        question(DiskGatherer::Turn::Run);
    else
        DiskGatherer::instance().ask(fs.driveHolding(path), asker, std::move(question));
}

int diskWorkersRunning()
{
    return DiskGatherer::instance().asking();
}

} // namespace fabro
