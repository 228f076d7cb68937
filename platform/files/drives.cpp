#include "drives.h"

#include "mounttable.h"
#include "names.h"
#include "paths.h"
#include "runtimetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace fabro {

QString mediumGoneText(const QString &root)
{
    return runtimetexts::driveMediumGone(shortPath(root));
}

QString driveOf(const QString &path, const QList<Drive> &drives)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    QString best;
    const QString p = QDir::cleanPath(path);
    for (const Drive &d : drives) {
        const QString r = QDir::cleanPath(d.root);
        const bool under = p.compare(r, cs) == 0 || p.startsWith(r.endsWith('/') ? r : r + '/', cs);
        if (under && r.size() > best.size())
            best = d.root;
    }
    return best;
}

#ifdef Q_OS_WIN
QList<Drive> mountedDrives()
{
    QList<Drive> drives;
    for (const QFileInfo &d : QDir::drives()) {
        const QString root = d.absoluteFilePath();
        drives.append({root, root.left(2).toLower()});
    }
    return drives;
}
#else
QList<Drive> mountedDrives()
{
    // The table itself, not QStorageInfo: every byte of a mount point's name
    // is kept, whatever it is, and nothing is asked of the drives.
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return drivesFromMountTable({});
    return drivesFromMountTable(table.readAll());
}
#endif

QString volumeName(const QString &root)
{
    const QString name = QStorageInfo(root).name();
    return name == root ? QString() : name;
}

QList<Drive> availableDrives()
{
    QList<Drive> drives = mountedDrives();
    // A single file bound into place (containers do this) is no volume.
    drives.removeIf([](const Drive &d) { return !isFolderPath(d.root); });
    for (Drive &d : drives) {
        if (d.label == d.root && d.root != QLatin1String("/")) {
            const QString name = volumeName(d.root);
            if (!name.isEmpty())
                d.label += QStringLiteral(" [") + name + ']';
        }
    }
    return drives;
}

} // namespace fabro
