/*
 * Works on paths as text, and turns to currentFolder only to complete a relative one. rootOf
 * decides where a path begins, and folderAbove leans on it so that a climb from folder to folder
 * stops at the root.
 */
#include "files/paths.h"

#include <QDir>
#include <QStringList>

namespace fabro {

QString absoluteFolder(const QString &path)
{
    if (path.isEmpty())
        return QDir::rootPath();
    if (QDir::isRelativePath(path))
        return QDir::cleanPath(currentFolder() + '/' + path);
    return QDir::cleanPath(path);
}

QString rootOf(const QString &path)
{
#ifdef Q_OS_WIN
    const auto slash = [](QChar c) { return c == u'/' || c == u'\\'; };
    // "c:" and "c:/games" both lie on "c:/"; "c:games" names no root.
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter() && (path.size() == 2 || slash(path[2])))
        return path.left(2) + u'/';
    if (path.size() > 2 && slash(path[0]) && slash(path[1]) && !slash(path[2])) {
        // "//server/share": the server and the share, both named.
        QStringList names;
        // "//server//share/x" gives "server", then "share": a run of slashes counts as one.
        // "//server" alone gives one name, hence no root.
        for (qsizetype at = 2; names.size() < 2 && at < path.size();) {
            qsizetype end = at;
            while (end < path.size() && !slash(path[end]))
                ++end;
            names.append(path.mid(at, end - at));
            while (end < path.size() && slash(path[end]))
                ++end;
            at = end;
        }
        return names.size() == 2 ? QStringLiteral("//") + names.join(u'/') : QString();
    }
#endif
    return path.startsWith(u'/') ? QStringLiteral("/") : QString();
}

QString folderAbove(const QString &path)
{
    const QString root = rootOf(path);
    // Without this, "//server/share" would be climbed to "//server", which is no folder.
    if (!root.isEmpty() && QDir::cleanPath(path).size() <= QDir::cleanPath(root).size())
        return path;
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
    // The added slash keeps "/home/ab" from passing as below "/home/a"; the root already ends with
    // one.
    return path.compare(folder, cs) == 0 || path.startsWith(folder.endsWith('/') ? folder : folder + '/', cs);
}

} // namespace fabro
