#pragma once

#include "files/filesystem.h"

#include <QHash>

#include <condition_variable>
#include <mutex>

// The system's file system, except that what is asked about a held place
// waits until the test lets it go, as a network share whose server went away
// keeps the kernel waiting: opening a folder, looking at a path or asking a
// drive at or below a held path; or only reading the entries of a folder
// whose reading is held. Each held place is a drive of its own, as a dead
// share is. Drives can be added to the mount table, with the name their disk
// gives.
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
    QString driveHolding(const QString &path) override;
    bool answersAtOnce(const QString &path) override;
    // Questions about places not held are answered on the asker's thread, at
    // once, so that what follows an action does not depend on the machine's
    // load.
    void answerAtOnce(bool atOnce);
    // A disk that takes its time: each folder opened waits this long first.
    void answerAfter(int ms);
    // How many times the folder at path was opened.
    int opens(const QString &path);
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
    bool m_atOnce = false;
    int m_delayMs = 0;
    QHash<QString, int> m_opens;
    friend class HeldScan;
};
