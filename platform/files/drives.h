#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace fabro {

// What differs by system: what a drive is, how a folder is read, how names
// on disk become text.

// Drive letters on Windows; elsewhere the root and the mounted volumes that
// hold files.
struct Drive {
    QString root;   // a path a folder list can be set to
    QString label;  // what the player reads

    bool operator==(const Drive &) const = default;
};

// Read afresh from the system at every call: the mount table, each drive
// then asked whether it holds a folder and for its name. Asking waits on
// each drive, a dead network share for good: see FileSystem.
QList<Drive> availableDrives();
// The mount table alone, which is in memory: nothing is asked of a drive.
// The label is the root; a drive may yet turn out to be a single file bound
// into place.
QList<Drive> mountedDrives();
// The drives a mount table names, from its text as /proc/self/mounts gives
// it: the root first, then each mount that may hold the player's files, a
// later mount on the same folder in place of the earlier one. Asks nothing
// of the system.
QList<Drive> drivesFromMountTable(const QByteArray &table);
// The name a volume gives itself, empty when none; asks the drive.
QString volumeName(const QString &root);

// Where a drive or folder list takes its drives from; the system's by
// default, another one where a test needs drives this machine does not have.
using DriveSource = std::function<QList<Drive>()>;

// The drive that holds a path: the entry of drives with the longest root that
// the path starts with; empty when none does.
QString driveOf(const QString &path, const QList<Drive> &drives);

// Names as the program holds them. A name on disk is a string of bytes that
// need not be UTF-8; each byte that is not part of valid UTF-8 is kept as
// one of the 128 code points U+DC80 to U+DCFF, which valid UTF-8 never
// yields, so that the text leads back to exactly the same bytes.
QString nameFromBytes(const QByteArray &bytes);
QByteArray bytesOfName(const QString &name);
// The name for the eye: each kept byte shown as U+FFFD.
QString shownName(const QString &name);
QStringList shownNames(const QStringList &names);
// A path for a message: shown as the system writes it, and cut in the middle
// with an ellipsis when longer than maxChars characters as a reader counts
// them.
QString shortPath(const QString &path, int maxChars = 60);
// The path in full, as the system writes it, for a message's details.
QString shownPath(const QString &path);

// The folder the program was started in, every byte of its name kept.
QString currentFolder();
// An absolute, clean path, with the system's root for an empty one.
QString absoluteFolder(const QString &path);
// The folder that holds path (its parent); path itself for a root.
QString folderAbove(const QString &path);
// Whether the path names a folder (a link to one included).
bool isFolderPath(const QString &path);
// Whether anything is there, a link that leads nowhere included.
bool existsPath(const QString &path);
// The folder closest to path, path itself included, that can be opened; the
// root when none can.
QString nearestReadableFolder(const QString &path);
// What the player is told when the medium of the drive at root was taken
// out while the lists showed it.
QString mediumGoneText(const QString &root);

// One folder read entry by entry, so that a worker reading it can stop part
// way once the folder is no longer wanted. The folder is opened when the scan
// is made, which may wait on its disk: made on workers only (see
// FileSystem).
class FolderScan {
public:
    enum class Keep { Folders, Files, Both };
    FolderScan(const QString &path, Keep keep);
    virtual ~FolderScan();
    FolderScan(const FolderScan &) = delete;
    FolderScan &operator=(const FolderScan &) = delete;

    // False when the folder could not be opened, or reading it failed.
    bool ok() const { return m_problem.isEmpty(); }
    // Why, in Polish, for the player.
    QString problem() const { return m_problem; }
    // Reads at most count more entries; true once the folder has been read
    // to its end or reading it failed.
    virtual bool readSome(int count);
    // Names read so far; sorted when sortedNames is asked for them.
    qsizetype size() const { return m_folders.size() + m_files.size(); }
    // Subfolders and files (anything that is not a folder, links that
    // dangle or loop included), each in case-insensitive name order.
    QStringList takeFolders();
    QStringList takeFiles();

private:
    QString m_path;
    Keep m_keep;
    QString m_problem;
    QStringList m_folders;
    QStringList m_files;
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

// One folder read at once, for where a folder is small or time does not
// matter.
struct FolderListing {
    bool readable = false;
    QString problem;
    QStringList folders;
    QStringList files;
};
FolderListing readFolder(const QString &path);

} // namespace fabro
