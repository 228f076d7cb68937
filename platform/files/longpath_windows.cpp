#include "files/longpath_windows.h"

#include "files/paths.h"

#include <QStringList>

namespace fabro {

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

QString withBackslashes(QString path)
{
    return path.replace(u'/', u'\\');
}

} // namespace

QString windowsLongPath(const QString &path)
{
    // "\\?\..." and "\\.\..." are already taken as they are.
    if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) && (path[2] == u'?' || path[2] == u'.')
        && isSeparator(path[3]))
        return withBackslashes(path);
    // Only a drive's root or a share's has a long form.
    const QString root = rootOf(path);
    const bool share = root.startsWith(u"//");
    if (!share && !root.endsWith(u":/"))
        return withBackslashes(path);
    const QString prefix = share ? QStringLiteral("\\\\?\\UNC\\") + withBackslashes(root.mid(2))
                                 : QStringLiteral("\\\\?\\") + root.left(2).toUpper();

    QStringList after = withBackslashes(path).split(u'\\', Qt::SkipEmptyParts);
    // The root's own names: the drive, or the server and the share.
    after.remove(0, share ? 2 : 1);
    QStringList names;
    for (const QString &name : std::as_const(after)) {
        if (name == u".")
            continue;
        if (name == u"..") {
            // Never above the root, where Windows would not go either.
            if (!names.isEmpty())
                names.removeLast();
            continue;
        }
        names.append(name);
    }
    return prefix + u'\\' + names.join(u'\\');
}

} // namespace fabro
