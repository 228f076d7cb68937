/*
 * Makes chosen folders slow or stuck for a test: a call on a held path blocks until release and
 * then goes on to the real FileSystem. hold stops probing, looking and opening, while holdReading
 * lets a folder open and stops its scan. One mutex guards the state shared by the test and the
 * calling threads, and waiting tells how many calls are stuck.
 */
#include "heldfilesystem.h"

#include "files/paths.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace fabro;

// A folder's scan whose reading waits while the folder's reading is held.
class HeldScan : public FolderScan {
public:
    HeldScan(HeldFileSystem &fs, const QString &path, Keep keep)
        : FolderScan(path, keep)
        , m_fs(fs)
        , m_path(path)
    {
    }
    // The hold is checked at every portion, so one set in the middle of a scan stops the next
    // read.
    bool readSome(int count) override
    {
        m_fs.waitIfHeld(m_path, m_fs.m_heldReading);
        return FolderScan::readSome(count);
    }

private:
    HeldFileSystem &m_fs;
    const QString m_path;
};

HeldFileSystem::~HeldFileSystem()
{
    release();
}

// Takes no lock itself; callers must hold m_lock.
bool HeldFileSystem::under(const QString &path, const QStringList &places)
{
    return std::any_of(places.cbegin(), places.cend(), [&](const QString &p) { return isAtOrUnder(path, p); });
}

void HeldFileSystem::hold(const QString &path)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_held.append(path);
}

void HeldFileSystem::holdReading(const QString &path)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_heldReading.append(path);
}

// Lifts every hold of both kinds at once.
void HeldFileSystem::release()
{
    std::lock_guard<std::mutex> l(m_lock);
    m_held.clear();
    m_heldReading.clear();
    m_released.notify_all();
}

int HeldFileSystem::waiting()
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_waiting;
}

void HeldFileSystem::addDrive(const QString &root, const QString &volumeName)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_drives.append({root, volumeName});
}

// held must be one of the two member lists: a copy would never empty, and the wait would not end.
// m_lock must be free on entry.
void HeldFileSystem::waitIfHeld(const QString &path, const QStringList &held)
{
    std::unique_lock<std::mutex> l(m_lock);
    if (!under(path, held))
        return;
    ++m_waiting;
    // The list named is the member itself, emptied by release.
    m_released.wait(l, [&] { return !under(path, held); });
    --m_waiting;
}

QList<Drive> HeldFileSystem::mountedDrives()
{
    // The system's drive first, named as the drive list names it.
#ifdef Q_OS_WIN
    QList<Drive> drives = {{QDir::rootPath(), QDir::rootPath().left(2).toLower()}};
#else
    QList<Drive> drives = {{"/", "/"}};
#endif
    std::lock_guard<std::mutex> l(m_lock);
    for (const auto &d : m_drives)
        drives.append({d.first, d.first});
    return drives;
}

// A held place counts as a drive of its own: with "/a/b" held, "/a/b/c" gives "/a/b".
QString HeldFileSystem::driveHolding(const QString &path)
{
    {
        std::lock_guard<std::mutex> l(m_lock);
        for (const QStringList *places : {&m_held, &m_heldReading}) {
            for (const QString &p : *places) {
                if (isAtOrUnder(path, p))
                    return p;
            }
        }
    }
    return FileSystem::driveHolding(path);
}

bool HeldFileSystem::answersAtOnce(const QString &path)
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_atOnce && !under(path, m_held) && !under(path, m_heldReading);
}

void HeldFileSystem::answerAtOnce(bool atOnce)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_atOnce = atOnce;
}

DriveProbe HeldFileSystem::probeDrive(const QString &root)
{
    // Waits before locking, as waitIfHeld takes the same mutex, which is not recursive.
    waitIfHeld(root, m_held);
    DriveProbe probe = FileSystem::probeDrive(root);
    std::lock_guard<std::mutex> l(m_lock);
    for (const auto &d : m_drives) {
        if (d.first == root && probe.folder)
            probe.name = d.second;
    }
    return probe;
}

PathKind HeldFileSystem::look(const QString &path)
{
    waitIfHeld(path, m_held);
    return FileSystem::look(path);
}

void HeldFileSystem::answerAfter(int ms)
{
    std::lock_guard<std::mutex> l(m_lock);
    m_delayMs = ms;
}

int HeldFileSystem::opens(const QString &path)
{
    std::lock_guard<std::mutex> l(m_lock);
    return m_opens.value(path);
}

std::unique_ptr<FolderScan> HeldFileSystem::openFolder(const QString &path, FolderScan::Keep keep)
{
    int delay;
    {
        std::lock_guard<std::mutex> l(m_lock);
        // Counted before the delay and the hold, so opens includes a call that is still stuck.
        ++m_opens[path];
        delay = m_delayMs;
    }
    // Sleeps without the lock, so other threads and release are not held up.
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    waitIfHeld(path, m_held);
    return std::make_unique<HeldScan>(*this, path, keep);
}
