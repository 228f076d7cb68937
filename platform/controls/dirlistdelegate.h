#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace fabro {

// What a folder list tells of each row, for the delegate to draw it.
enum FolderRole {
    FolderLevelRole = Qt::UserRole + 1, // int: how deep the folder lies below the drive's root
    FolderOpenRole,                     // bool: on the way down to the folder shown
};

// Draws a folder list's row: an open folder for each folder down to the one
// shown, a closed one for its subfolders, moved right by the folder's depth.
// The step shrinks for deep chains, so that at any depth the name starts in
// the left half of the list. It reads each row's level and state from the
// model's roles above and knows nothing else of the list.
class DirListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DirListDelegate(QAbstractItemView *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Where the row's folder icon starts, from the left of the list's rows.
    int indent(const QModelIndex &index) const;

private:
    QAbstractItemView *m_list;
    QIcon m_open;
    QIcon m_closed;
};

} // namespace fabro
