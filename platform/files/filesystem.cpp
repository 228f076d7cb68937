#include "filesystem.h"

#include "detachedthread.h"
#include "paths.h"

#include <atomic>
#include <mutex>

namespace fabro {

namespace {

std::mutex currentLock;
std::shared_ptr<FileSystem> &current()
{
    static std::shared_ptr<FileSystem> fs = std::make_shared<FileSystem>();
    return fs;
}

std::atomic<int> running{0};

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

DriveProbe FileSystem::probeDrive(const QString &root)
{
    DriveProbe probe;
    probe.exists = existsPath(root);
    probe.folder = probe.exists && isFolderPath(root);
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
    current() = fileSystem ? std::move(fileSystem) : std::make_shared<FileSystem>();
}

void startDiskWorker(std::function<void()> work)
{
    ++running;
    // Detached: nothing joins a thread that may never come back. Qt's
    // thread pool is not used, since the application waits for it to empty
    // before it ends. Without a thread the question is never answered, as
    // for a disk that does not answer, and the lists say so.
    const bool started = startDetachedThread([work = std::move(work)] {
        work();
        --running;
    });
    if (!started)
        --running;
}

int diskWorkersRunning()
{
    return running;
}

} // namespace fabro
