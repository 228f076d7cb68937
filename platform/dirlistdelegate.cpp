/*
 * Paints folder rows whose indent is worked out at drawing time from the row's level and the
 * list's current width, so the items need no icons of their own. paint and sizeHint both start
 * from the standard option and add a decoration of the list's icon size, which keeps the measured
 * row in step with the drawn one.
 */
#include "dirlistdelegate.h"

#include "dirlist.h"

#include <QPainter>
#include <QStyle>

namespace fabro {

namespace {

constexpr int IndentPerLevel = 10;

} // namespace

DirListDelegate::DirListDelegate(DirList *list)
    : QStyledItemDelegate(list)
    , m_list(list)
    , m_open(list->style()->standardIcon(QStyle::SP_DirOpenIcon))
    , m_closed(list->style()->standardIcon(QStyle::SP_DirClosedIcon))
{
}

int DirListDelegate::indent(int row) const
{
    const int level = m_list->levelOf(row);
    const int deepest = m_list->currentFolderRow() + 1;
    // With a viewport of 200 and an icon of 16, room is 84. Five chain rows need 50 and get full
    // steps; twelve would need 120, so level 6 starts at 6 * 84 / 12 = 42 and level 12 at 84. In a
    // very narrow list room is 0 and nothing is indented.
    const int room = std::max(0, m_list->viewport()->width() / 2 - m_list->iconSize().width());
    // Full steps while the chain fits; beyond that, the same room shared out.
    if (deepest * IndentPerLevel <= room)
        return level * IndentPerLevel;
    return int(qint64(level) * room / std::max(1, deepest));
}

void DirListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.features |= QStyleOptionViewItem::HasDecoration;
    o.icon = index.row() <= m_list->currentFolderRow() ? m_open : m_closed;
    o.decorationSize = m_list->iconSize();
    // Moving the rectangle's left edge carries icon and name together, while the right edge stays,
    // so long names have less width.
    o.rect.setLeft(o.rect.left() + indent(index.row()));
    const QWidget *w = option.widget;
    (w ? w->style() : m_list->style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
}

QSize DirListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.features |= QStyleOptionViewItem::HasDecoration;
    o.decorationSize = m_list->iconSize();
    return QStyledItemDelegate::sizeHint(o, index);
}

} // namespace fabro
