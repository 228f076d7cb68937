#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace fabro {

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
