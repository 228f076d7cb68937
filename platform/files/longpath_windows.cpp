#include "files/longpath_windows.h"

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

// Where the names after the root begin, the root itself in its long form in
// prefix; -1 for a path that has no root of a drive or a share.
qsizetype splitRoot(const QString &path, QString &prefix)
{
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 128
        && (path.size() == 2 || isSeparator(path[2]))) {
        prefix = QStringLiteral("\\\\?\\") + path[0].toUpper() + u':';
        return 2;
    }
    if (path.size() < 3 || !isSeparator(path[0]) || !isSeparator(path[1]) || isSeparator(path[2]))
        return -1;
    // "//server/share": both names are the root.
    QStringList root;
    qsizetype at = 2;
    while (root.size() < 2 && at < path.size()) {
        qsizetype end = at;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        root.append(path.mid(at, end - at));
        at = end;
        while (at < path.size() && isSeparator(path[at]))
            ++at;
    }
    if (root.size() < 2)
        return -1;
    prefix = QStringLiteral("\\\\?\\UNC\\") + root.join(u'\\');
    return at;
}

} // namespace

QString windowsLongPath(const QString &path)
{
    // "\\?\..." and "\\.\..." are already taken as they are.
    if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) && (path[2] == u'?' || path[2] == u'.')
        && isSeparator(path[3]))
        return withBackslashes(path);
    QString prefix;
    const qsizetype rest = splitRoot(path, prefix);
    if (rest < 0)
        return withBackslashes(path);

    QStringList names;
    for (const QString &name : withBackslashes(path.mid(rest)).split(u'\\', Qt::SkipEmptyParts)) {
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
