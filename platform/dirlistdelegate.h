#pragma once

#include <QIcon>
#include <QStyledItemDelegate>

namespace fabro {

class DirList;

// Draws a folder list's row: an open folder for each folder down to the one
// shown, a closed one for its subfolders, moved right by the folder's depth.
// The step shrinks for deep chains, so that at any depth the name starts in
// the left half of the list.
class DirListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DirListDelegate(DirList *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Where the row's folder icon starts, from the left of the list's rows.
    int indent(int row) const;

private:
    DirList *m_list;
    QIcon m_open;
    QIcon m_closed;
};

} // namespace fabro
