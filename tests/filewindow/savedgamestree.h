#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// A folder tree made for one test in a temporary folder: "gry", a folder of
// saved games whose names are the ones that trouble file lists (Polish
// letters, a very long name, a name that is not UTF-8, links that dangle or
// loop, a hidden file; on Windows a name in UTF-16 pairs instead of the last
// two), with subfolders, and "inne" beside it. While the tree
// lives, "gry" is the current folder, so that the lists start there.
class SavedGamesTree {
public:
    SavedGamesTree();
    ~SavedGamesTree();
    SavedGamesTree(const SavedGamesTree &) = delete;
    SavedGamesTree &operator=(const SavedGamesTree &) = delete;

    bool isValid() const { return m_valid; }
    QString root() const { return m_dir.path(); }
    QString games() const { return root() + "/gry"; }
    QString other() const { return root() + "/inne"; }

    // The files of "gry" as the file list shows them, in its order.
    static QStringList gameFiles();
    // The subfolders of "gry" as the folder list shows them, in its order.
    static QStringList gameFolders();
    // The folders from a drive's root (the system's by default) down to
    // path, as the folder list shows them.
    static QStringList chainTo(const QString &path, const QString &driveRoot = "/");

    // The system's drive, which holds the tree: its root as a drive list's
    // source gives it ("/" on Linux, "C:/" on Windows) and how the drive
    // list names it ("/", "c:").
    static QString systemRoot();
    static QString systemDrive();

    static QString longName();
    // On Windows, in place of the names that are not UTF-8: a file and a
    // folder named with a letter beyond the first 65536 characters, two
    // UTF-16 code units, the names' own encoding there.
    static QString pairFile();
    static QString pairFolder();
    // How the file and the folder whose names are not UTF-8 are shown.
    static QString undecodableFile();
    static QString undecodableFolder();
    // The file's name as the file list gives it when picked: every byte
    // kept, the one that is not UTF-8 as U+DCFF.
    static QString undecodableFileOnDisk();

    // Everything of a folder tree that a read or a write could change: each
    // entry's path (as bytes), kind, link target, size, modification time
    // and contents. Links are not followed.
    static QList<QByteArray> fingerprint(const QString &root);

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};
