#include "files/paths.h"

#include <QDir>

namespace fabro {

QString absoluteFolder(const QString &path)
{
    if (path.isEmpty())
        return QDir::rootPath();
    if (QDir::isRelativePath(path))
        return QDir::cleanPath(currentFolder() + '/' + path);
    return QDir::cleanPath(path);
}

QString folderAbove(const QString &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return path;
    const QString above = path.left(slash);
    // "/" and "c:/" are roots, with their slash.
    if (above.isEmpty() || above.endsWith(':'))
        return slash + 1 == path.size() ? path : above + '/';
    return above;
}

bool isAtOrUnder(const QString &path, const QString &folder)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return path.compare(folder, cs) == 0 || path.startsWith(folder.endsWith('/') ? folder : folder + '/', cs);
}

} // namespace fabro
