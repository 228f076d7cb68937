#include "filelist.h"

#include "drives.h"

#include <QDir>
#include <QFileInfo>

namespace fabro {

FileList::FileList(QWidget *parent)
    : ListBox(parent)
{
    // Every row is one line of the same font: the view need not measure
    // each of a large folder's files.
    setUniformItemSizes(true);
    const QString start = nearestReadableFolder(QDir::currentPath());
    fill(start, readFolder(start).files);
}

bool FileList::setPath(const QString &path)
{
    const QString clean = absoluteFolder(path);
    const FolderListing listing = readFolder(clean);
    if (!listing.readable) {
        report(listing.problem);
        return false;
    }
    fill(clean, listing.files);
    return true;
}

void FileList::fill(const QString &path, const QStringList &files)
{
    m_path = path;
    setUpdatesEnabled(false);
    clear();
    addItems(files);
    setUpdatesEnabled(true);
}

void FileList::setFileName(const QString &name)
{
    if (name.isEmpty())
        return;
    const QFileInfo info(QDir(m_path), name);
    if (info.isDir()) {
        setPath(info.absoluteFilePath());
        return;
    }
    const bool bare = !name.contains('/') && !name.contains(QDir::separator());
    if (!bare) {
        if (!info.exists() && !info.isSymLink()) {
            report(QStringLiteral("„%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.")
                       .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
            return;
        }
        if (absoluteFolder(info.absolutePath()) != m_path && !setPath(info.absolutePath()))
            return;
    }
    const QList<QListWidgetItem *> found = findItems(info.fileName(), Qt::MatchExactly);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

void FileList::report(const QString &what)
{
    emit problem(what + QStringLiteral("\nLista plików pokazuje nadal folder „%1”.")
                            .arg(QDir::toNativeSeparators(m_path)));
}

} // namespace fabro
