#pragma once

#include "files/drives.h"
#include "files/paths.h"

#include <QListWidget>

#include <memory>

namespace fabro {

class FileSystem;
class FolderReader;

// The folder list: the folders from the drive's root down to the one shown,
// then its subfolders. A double click or Enter opens a folder. Setting the
// path raises Change before the set returns, also when it is the folder
// shown, which is then read again. A folder that cannot be opened is
// reported through problem, and the list stays where it was.
//
// The list holds each folder's name once, as it is on disk; a row's path is
// made from the names above it when it is asked for. Subfolders are read
// without holding up the window (see FolderReader): the folders down to the
// one shown are there when the path is set, its subfolders follow.
//
// A folder whose disk does not answer at once is waited for while the list
// goes on showing the folder it showed, and says it is waiting; the list
// moves, and Change comes, when the folder opens. Another path set
// meanwhile, or the player leaving the window, gives the waiting up; the
// folder the list starts on is read to its end in any case.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);
    ~DirList() override;

    QString path() const { return m_path; }
    // Moves to the folder, or reads it again; false, with the list left where
    // it was, when the folder cannot be opened or its medium was taken out.
    // True as well when the folder's disk has not answered yet: then the list
    // moves later, or reports the problem and stays.
    bool setPath(const QString &path);
    // The folder an item stands for.
    QString itemPath(int row) const;
    // The row of the folder shown: the last of the chain from the root.
    int currentFolderRow() const { return m_chainRows - 1; }
    // How deep a row's folder lies below the drive's root.
    int levelOf(int row) const { return row < m_chainRows ? row : m_chainRows; }
    // The root of the drive the list is on: the top of its chain.
    QString driveRoot() const { return m_root; }
    // Where the drives come from: a folder's chain begins at the root of the
    // drive that holds it.
    void setDriveSource(DriveSource source);
    // True until every subfolder of the folder shown is in the list, and
    // while a folder asked for has not answered.
    bool isReading() const;
    // True while a folder asked for has not answered.
    bool isWaiting() const;

signals:
    void Change();
    // A message for the player, in Polish, and the details: paths in full.
    void problem(const QString &message, const QString &details);
    // Every subfolder of the folder shown is in the list.
    void listed();
    // A folder waited for was given up or could not be opened: the list
    // stays where it was.
    void stayed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void moveTo(const QString &path);
    void showChain(const QString &root, const QString &path);
    void addSubfolders(const QStringList &names, bool done);
    void openItem(QListWidgetItem *item);
    void report(const QString &what, const QString &target);

    std::shared_ptr<FileSystem> m_fs;
    DriveSource m_source;
    FolderReader *m_reader;
    // The folder asked for last, and whether it is where the list starts
    // (which raises no Change).
    QString m_asked;
    bool m_starting = false;
    QString m_root;
    QString m_path;
    // The names of the folders below the root down to the one shown, and of
    // its subfolders, as on disk.
    QStringList m_chain;
    QStringList m_subfolders;
    int m_chainRows = 0;
};

} // namespace fabro
