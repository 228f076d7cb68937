#include "filelist.h"

#include <QDir>
#include <QFileInfo>

namespace fabro {

FileList::FileList(QWidget *parent)
    : ListBox(parent)
{
    setPath(QDir::currentPath());
}

bool FileList::setPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QDir dir(clean);
    if (!dir.exists() || !QFileInfo(clean).isReadable()) {
        emit unreadable(clean);
        return false;
    }
    m_path = clean;
    clear();
    addItems(dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase));
    return true;
}

void FileList::setFileName(const QString &name)
{
    const QFileInfo info(QDir(m_path), name);
    if (info.isDir()) {
        setPath(info.absoluteFilePath());
        return;
    }
    const QList<QListWidgetItem *> found = findItems(info.fileName(), Qt::MatchExactly);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

} // namespace fabro
