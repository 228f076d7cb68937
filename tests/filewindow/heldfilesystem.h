#pragma once

#include "filesystem.h"

#include <condition_variable>
#include <mutex>

// The system's file system, except that what is asked about a held place
// waits until the test lets it go, as a network share whose server went away
// keeps the kernel waiting: opening a folder, looking at a path or asking a
// drive at or below a held path; or only reading the entries of a folder
// whose reading is held. Drives can be added to the mount table, with the
// name their disk gives.
class HeldFileSystem : public fabro::FileSystem {
public:
    ~HeldFileSystem() override;

    void hold(const QString &path);
    void holdReading(const QString &path);
    // Everything held goes on.
    void release();
    // How many questions wait now.
    int waiting();

    void addDrive(const QString &root, const QString &volumeName);

    QList<fabro::Drive> mountedDrives() override;
    fabro::DriveProbe probeDrive(const QString &root) override;
    fabro::PathKind look(const QString &path) override;
    std::unique_ptr<fabro::FolderScan> openFolder(const QString &path, fabro::FolderScan::Keep keep) override;

    // Waits while path is held; for the scan of a folder whose reading is.
    void waitIfHeld(const QString &path, const QStringList &held);

private:
    static bool under(const QString &path, const QStringList &places);

    std::mutex m_lock;
    std::condition_variable m_released;
    QStringList m_held;
    QStringList m_heldReading;
    QList<std::pair<QString, QString>> m_drives;
    int m_waiting = 0;
    friend class HeldScan;
};
