#pragma once

#include "drives.h"

#include <QListWidget>

namespace fabro {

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
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);
    ~DirList() override;

    QString path() const { return m_path; }
    // Moves to the folder, or reads it again; false, with the list left where
    // it was, when the folder cannot be opened or its medium was taken out.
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
    // True until every subfolder of the folder shown is in the list.
    bool isReading() const;

signals:
    void Change();
    // A message for the player, in Polish, and the details: paths in full.
    void problem(const QString &message, const QString &details);
    // Every subfolder of the folder shown is in the list.
    void listed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showChain(const QString &root, const QString &path);
    void addSubfolders(const QStringList &names, bool done);
    void openItem(QListWidgetItem *item);
    void report(const QString &what, const QString &target);

    DriveSource m_source;
    FolderReader *m_reader;
    QString m_root;
    QString m_path;
    // The names of the folders below the root down to the one shown, and of
    // its subfolders, as on disk.
    QStringList m_chain;
    QStringList m_subfolders;
    int m_chainRows = 0;
};

} // namespace fabro
