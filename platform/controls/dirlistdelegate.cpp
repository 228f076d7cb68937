#include "controls/dirlistdelegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPointer>
#include <QStyle>

namespace fabro {

namespace {

constexpr int IndentPerLevel = 10;

// The style makes its folder icons anew, from files, each time it is asked:
// asked once while the style lasts, a file window loads sooner.
struct FolderIcons {
    QPointer<QStyle> style;
    QIcon open, closed;
};

const FolderIcons &folderIcons(QStyle *style)
{
    static FolderIcons icons;
    if (icons.style != style)
        icons = {style, style->standardIcon(QStyle::SP_DirOpenIcon), style->standardIcon(QStyle::SP_DirClosedIcon)};
    return icons;
}

} // namespace

DirListDelegate::DirListDelegate(QAbstractItemView *list)
    : QStyledItemDelegate(list)
    , m_list(list)
    , m_open(folderIcons(list->style()).open)
    , m_closed(folderIcons(list->style()).closed)
{
}

int DirListDelegate::indent(const QModelIndex &index) const
{
    const int level = index.data(FolderLevelRole).toInt();
    // The subfolders lie one below the folder shown, and end the list; so the
    // last row tells how deep the list goes.
    const QModelIndex last = index.siblingAtRow(index.model()->rowCount() - 1);
    const int deepest = last.data(FolderLevelRole).toInt() + (last.data(FolderOpenRole).toBool() ? 1 : 0);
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
    o.icon = index.data(FolderOpenRole).toBool() ? m_open : m_closed;
    o.decorationSize = m_list->iconSize();
    o.rect.setLeft(o.rect.left() + indent(index));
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
