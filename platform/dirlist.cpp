#include "dirlist.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace fabro {

namespace {
constexpr int PathRole = Qt::UserRole;
}

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    const QString start = QDir::currentPath();
    QDir dir(start);
    fill(start, dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::openItem);
}

bool DirList::setPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QDir dir(clean);
    if (!dir.exists() || !QFileInfo(clean).isReadable()) {
        emit unreadable(clean);
        return false;
    }
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                 QDir::Name | QDir::IgnoreCase);
    const bool changed = clean != m_path;
    fill(clean, subfolders);
    if (changed)
        emit Change();
    return true;
}

void DirList::fill(const QString &path, const QStringList &subfolders)
{
    m_path = path;
    clear();
    QStringList chain;
    for (QDir d(path);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : chain) {
        const QString shown = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QDir(p).dirName();
        auto *it = new QListWidgetItem(QString(depth * 2, ' ') + shown, this);
        it->setData(PathRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    for (const QString &s : subfolders) {
        auto *it = new QListWidgetItem(QString(depth * 2, ' ') + s, this);
        it->setData(PathRole, QDir(path).absoluteFilePath(s));
    }
}

void DirList::openItem(QListWidgetItem *item)
{
    if (item)
        setPath(item->data(PathRole).toString());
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
