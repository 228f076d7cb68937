#include "paths.h"

#include <QDir>
#include <QFileInfo>

namespace fabro {

QString currentFolder()
{
    return QDir::currentPath();
}

bool isFolderPath(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool existsPath(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace fabro
