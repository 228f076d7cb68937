#pragma once

#include <QListWidget>

namespace fabro {

struct FolderListing;

// The folder list: the folders from the root down to the one shown, then its
// subfolders. A double click or Enter opens a folder. Setting the path raises
// Change before the set returns. A folder that cannot be read is reported
// through problem, and the list stays where it was.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to the folder (reads it again when it is the one shown); false,
    // with the list left where it was, when the folder cannot be read.
    bool setPath(const QString &path);
    // The folder an item stands for; empty for one that cannot be opened.
    QString itemPath(int row) const;
    // The row of the folder shown: the last of the chain from the root.
    int currentFolderRow() const { return m_currentRow; }

signals:
    void Change();
    // A message for the player, in Polish.
    void problem(const QString &message);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill(const QString &path, const FolderListing &listing);
    void openItem(QListWidgetItem *item);
    void report(const QString &what);

    QString m_path;
    int m_currentRow = -1;
};

} // namespace fabro
