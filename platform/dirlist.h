#pragma once

#include <QListWidget>

namespace fabro {

// The folder list: the folders from the root down to the one shown, then its
// subfolders. A double click or Enter opens a folder. Setting the path raises
// Change before the set returns.
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to the folder; false, with the list left where it was, when the
    // folder cannot be read.
    bool setPath(const QString &path);

signals:
    void Change();
    void unreadable(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fill(const QString &path, const QStringList &subfolders);
    void openItem(QListWidgetItem *item);

    QString m_path;
};

} // namespace fabro
