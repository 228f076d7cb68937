/*
 * Fills a list widget with the folders from the root down to the one shown, followed by that
 * folder's subfolders. A path set by call, double click or Enter is read first, and fill rebuilds
 * the rows only when the read succeeded, so a failed move leaves them as they were. Rows carry
 * their full path and name as item data; a row without a path is a folder that can be shown but
 * not opened. Change goes out after the rebuild, problem when a folder does not open.
 */
#include "dirlist.h"

#include "drives.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>

namespace fabro {

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 10;

// A folder icon moved right by its depth: the view puts the name after the
// icon, so the name is indented with it.
QIcon indented(const QIcon &icon, int depth, int size)
{
    // At depth 2 with a 16 pixel icon the pixmap is 36 by 16 and the icon is painted from x = 20,
    // leaving the pixels before it transparent.
    QPixmap pm(depth * IndentPerLevel + size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    icon.paint(&p, depth * IndentPerLevel, 0, size, size);
    return QIcon(pm);
}

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // No Change for the start: the list simply is at the current folder, or
    // the nearest one above it that can be read.
    const QString start = nearestReadableFolder(QDir::currentPath());
    // The listing's readable flag is not tested here: should even the root fail to open, the
    // listing has no folders and the chain alone is shown.
    fill(start, readFolder(start));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::openItem);
}

bool DirList::setPath(const QString &path)
{
    const QString clean = absoluteFolder(path);
    const FolderListing listing = readFolder(clean);
    if (!listing.readable) {
        report(listing.problem);
        return false;
    }
    // Compared before fill, which overwrites m_path.
    const bool changed = clean != m_path;
    fill(clean, listing);
    if (changed)
        emit Change();
    return true;
}

QString DirList::itemPath(int row) const
{
    const QListWidgetItem *it = item(row);
    return it ? it->data(PathRole).toString() : QString();
}

void DirList::fill(const QString &path, const FolderListing &listing)
{
    m_path = path;
    setUpdatesEnabled(false);
    clear();
    QStringList chain;
    // Climbs from the folder to the root, putting each in front: /home/ala gives /, /home and
    // /home/ala, so depth is 3, the chain's icons are indented by 0, 10 and 20 pixels, and
    // m_currentRow becomes 2.
    for (QDir d(path);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const int depth = int(chain.size());
    // Room for the widest icons, those of the subfolders one level below the chain; with a smaller
    // size the view would scale them down.
    setIconSize(QSize(depth * IndentPerLevel + size, size));
    for (int level = 0; level < depth; ++level) {
        const QString &p = chain[level];
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QDir(p).dirName();
        auto *it = new QListWidgetItem(indented(open, level, size), name, this);
        it->setData(PathRole, p);
        it->setData(NameRole, name);
    }
    m_currentRow = count() - 1;
    const QSet<QString> undecodable(listing.undecodableFolders.cbegin(), listing.undecodableFolders.cend());
    const QIcon subfolder = indented(closed, depth, size);
    const QDir here(path);
    for (const QString &s : listing.folders) {
        auto *it = new QListWidgetItem(subfolder, s, this);
        if (!undecodable.contains(s))
            it->setData(PathRole, here.absoluteFilePath(s));
        it->setData(NameRole, s);
    }
    setCurrentRow(m_currentRow);
    setUpdatesEnabled(true);
}

void DirList::openItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // Copied out of the item, because a successful setPath clears the list and deletes the item.
    const QString target = item->data(PathRole).toString();
    if (target.isEmpty()) {
        report(QStringLiteral("Nazwa folderu „%1” zawiera znaki zapisane w nieznanym kodowaniu, "
                              "więc nie można go otworzyć.")
                   .arg(item->data(NameRole).toString()));
        return;
    }
    setPath(target);
}

void DirList::report(const QString &what)
{
    // Back on the folder shown, so that the list says where the player is.
    setCurrentRow(m_currentRow);
    emit problem(what + QStringLiteral("\nListy pokazują nadal folder „%1”.").arg(QDir::toNativeSeparators(m_path)));
}

void DirList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace fabro
