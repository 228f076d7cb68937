#include "files/drives.h"

#include "files/mounttable.h"
#include "files/names.h"
#include "files/paths.h"
#include "texts/runtimetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringList>

#include <mutex>

namespace fabro {

QString mediumGoneText(const QString &root)
{
    return runtimetexts::driveMediumGone(shortPath(root));
}

QString driveOf(const QString &path, const QList<Drive> &drives)
{
    QString best;
    const QString p = QDir::cleanPath(path);
    for (const Drive &d : drives) {
        const QString r = QDir::cleanPath(d.root);
        if (isAtOrUnder(p, r) && r.size() > QDir::cleanPath(best).size())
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
    // A network share named by its server has no letter, and Windows keeps
    // no list of such shares: one the program stood in (it was started in a
    // folder there) is a drive of its own from then on, shown as Windows
    // shows it, "\\serwer\programy".
    static std::mutex sharesLock;
    static QStringList shares;
    std::lock_guard<std::mutex> hold(sharesLock);
    if (const QString share = rootOf(currentFolder());
        share.startsWith(QLatin1String("//")) && !shares.contains(share, Qt::CaseInsensitive))
        shares.append(share);
    for (const QString &share : std::as_const(shares))
        drives.append({share, QDir::toNativeSeparators(share)});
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

QString driveLabel(const Drive &mounted, const QString &name)
{
    // The system's root and a network share are named by their place alone.
    if (name.isEmpty() || mounted.root == QLatin1String("/") || mounted.root.startsWith(QLatin1String("//")))
        return mounted.label;
    return mounted.label + QStringLiteral(" [") + name + ']';
}

QList<Drive> availableDrives()
{
    QList<Drive> drives = mountedDrives();
    // A single file bound into place (containers do this) is no volume.
    drives.removeIf([](const Drive &d) { return !isFolderPath(d.root); });
    for (Drive &d : drives)
        d.label = driveLabel(d, volumeName(d.root));
    return drives;
}

} // namespace fabro
