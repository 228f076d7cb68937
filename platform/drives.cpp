#include "drives.h"

#include <QDir>
#include <QStorageInfo>

namespace fabro {

#ifdef Q_OS_WIN
QList<Drive> availableDrives()
{
    QList<Drive> drives;
    for (const QFileInfo &d : QDir::drives()) {
        const QString root = d.absoluteFilePath();
        drives.append({root, root.left(2).toLower()});
    }
    return drives;
}
#else
QList<Drive> availableDrives()
{
    QList<Drive> drives;
    drives.append({QStringLiteral("/"), QStringLiteral("/")});
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || v.rootPath() == QLatin1String("/"))
            continue;
        // Volumes that hold real files come from a device; pseudo file
        // systems (proc, sysfs, tmpfs, cgroup...) do not.
        if (!v.device().startsWith('/'))
            continue;
        const QString name = v.displayName();
        drives.append({v.rootPath(), name == v.rootPath() ? name : v.rootPath() + QStringLiteral(" [") + name + ']'});
    }
    return drives;
}
#endif

QString driveOf(const QString &path, const QList<Drive> &drives)
{
    QString best;
    const QString p = QDir::cleanPath(path);
    for (const Drive &d : drives) {
        const QString r = QDir::cleanPath(d.root);
        const bool under = p.compare(r, Qt::CaseInsensitive) == 0
                           || p.startsWith(r.endsWith('/') ? r : r + '/', Qt::CaseInsensitive);
        if (under && r.size() > best.size())
            best = d.root;
    }
    return best;
}

} // namespace fabro
