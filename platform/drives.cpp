/*
 * Finds the drives a player can choose from, reads a folder into sorted lists of subfolders and
 * files, and works out which drive or readable folder a path belongs to. Windows goes through Qt's
 * file classes; elsewhere folders are read with opendir and readdir, so that the system's error
 * number can be turned into a message for the player. A listing is either readable with its names
 * complete, or not readable with a problem text and no names. The path helpers at the end serve
 * both platforms.
 */
#include "drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUtf8StringView>

#include <algorithm>
#include <string>
#include <vector>

#ifndef Q_OS_WIN
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace fabro {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Case-insensitive order. Each name's case-folded form is made once, as
// UTF-8, so that names compare as bytes; its first eight bytes, kept beside
// the index as one number, decide most of the two million comparisons a
// large folder needs without touching the names themselves.
void sortNames(QStringList &names)
{
    struct Key {
        quint64 head;
        qsizetype index;
    };
    std::vector<std::string> folded;
    std::vector<Key> keys;
    folded.reserve(names.size());
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        folded.push_back(names[i].toCaseFolded().toStdString());
        const std::string &f = folded.back();
        // The first byte lands in the highest position, so comparing the numbers compares the
        // bytes in order: "ab" becomes 0x6162000000000000. Short names are filled up with zeros,
        // which puts "ab" before "abc". The cast to quint8 keeps bytes above 127 from turning
        // negative and spoiling the bits already set.
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < f.size() ? quint8(f[b]) : 0);
        keys.push_back({head, i});
    }
    // Equal heads mean only that the first eight bytes agree, so the whole folded names decide
    // next. Names that differ in case alone, such as "Gry" and "gry", fall back to the original
    // spelling, which gives them a fixed order.
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = folded[a.index].compare(folded[b.index]);
        return c != 0 ? c < 0 : names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    // The names are moved out only after sorting, since the comparison still reads them; each
    // index occurs once in keys, so no name is taken twice.
    for (const Key &k : keys)
        sorted.append(std::move(names[k.index]));
    names = std::move(sorted);
}

#ifndef Q_OS_WIN
QString problemText(int error, const QString &path)
{
    const QString p = shown(path);
    switch (error) {
    case ENOENT:
        return QStringLiteral("Folder „%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.").arg(p);
    case ENOTDIR:
        return QStringLiteral("„%1” nie jest folderem.").arg(p);
    case EACCES:
    case EPERM:
        return QStringLiteral("Brak dostępu do folderu „%1”.").arg(p);
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return QStringLiteral("W napędzie „%1” nie ma nośnika.").arg(p);
#endif
    case ELOOP:
        return QStringLiteral("Folderu „%1” nie można otworzyć: dowiązania symboliczne tworzą pętlę.").arg(p);
    case ENAMETOOLONG:
        return QStringLiteral("Ścieżka „%1” jest za długa.").arg(p);
    case EIO:
        return QStringLiteral("Błąd urządzenia przy odczycie folderu „%1”.").arg(p);
    default:
        return QStringLiteral("Nie można odczytać folderu „%1” (błąd systemu nr %2).").arg(p).arg(error);
    }
}

// A link, or an entry whose type the file system does not tell, is whatever
// it leads to; one that leads nowhere counts as a file.
bool isFolder(int dirFd, const dirent *entry)
{
    // The type from the directory entry settles ordinary folders and files without a further
    // system call for each.
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat st;
    // The name is resolved against the open directory, not the current folder, and flags of 0 make
    // the call follow links. A link that leads nowhere makes it fail, hence false.
    return fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}
#endif

} // namespace

#ifdef Q_OS_WIN
static bool opens(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable();
}

QList<Drive> availableDrives()
{
    QList<Drive> drives;
    for (const QFileInfo &d : QDir::drives()) {
        const QString root = d.absoluteFilePath();
        // A root of "C:/" gets the label "c:".
        drives.append({root, root.left(2).toLower()});
    }
    return drives;
}

FolderListing readFolder(const QString &path)
{
    FolderListing listing;
    const QFileInfo info(path);
    if (!info.exists()) {
        listing.problem = QStringLiteral("Folder „%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.")
                              .arg(shown(path));
        return listing;
    }
    if (!info.isDir()) {
        listing.problem = QStringLiteral("„%1” nie jest folderem.").arg(shown(path));
        return listing;
    }
    if (!info.isReadable()) {
        listing.problem = QStringLiteral("Brak dostępu do folderu „%1”.").arg(shown(path));
        return listing;
    }
    const QDir dir(path);
    listing.readable = true;
    listing.folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    listing.files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    sortNames(listing.folders);
    sortNames(listing.files);
    return listing;
}
#else
static bool opens(const QString &path)
{
    DIR *dir = opendir(QFile::encodeName(path).constData());
    if (dir)
        closedir(dir);
    return dir != nullptr;
}

QList<Drive> availableDrives()
{
    // Memory, kernel and container file systems hold no files of the player.
    static const QStringList pseudo = {
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "fuse.gvfsd-fuse", "fuse.portal", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore",
        "ramfs", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs", "tmpfs", "tracefs", "overlay",
    };
    // Network shares name a server, not a device.
    static const QStringList network = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};

    QList<Drive> drives;
    // The root comes first and unconditionally, so the list is never empty; the loop below skips
    // it when it turns up among the volumes.
    drives.append({QStringLiteral("/"), QStringLiteral("/")});
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        const QString root = v.rootPath();
        if (!v.isValid() || !v.isReady() || root == QLatin1String("/"))
            continue;
        const QString type = QString::fromLatin1(v.fileSystemType());
        if (pseudo.contains(type))
            continue;
        if (!v.device().startsWith('/') && !network.contains(type))
            continue;
        // Snap packages are mounted images, not volumes of the player.
        if (type == QLatin1String("squashfs") && root.startsWith(QLatin1String("/snap/")))
            continue;
        // A single file bound into place (containers do this) is no volume.
        if (!QFileInfo(root).isDir())
            continue;
        // Roots identify drives, so a mount point reported twice is listed once.
        if (std::any_of(drives.cbegin(), drives.cend(), [&](const Drive &d) { return d.root == root; }))
            continue;
        // displayName falls back to the root path for a volume without a name. A volume named DANE
        // at /media/usb is labelled "/media/usb [DANE]", one without a name just "/media/usb".
        const QString name = v.displayName();
        drives.append({root, name == root ? root : root + QStringLiteral(" [") + name + ']'});
    }
    return drives;
}

FolderListing readFolder(const QString &path)
{
    FolderListing listing;
    DIR *dir = opendir(QFile::encodeName(path).constData());
    if (!dir) {
        listing.problem = problemText(errno, path);
        return listing;
    }
    const int fd = dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared on every turn because the fstatat in isFolder may have set it for the
        // entry before.
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry)
            break;
        const char *n = entry->d_name;
        // Skips exactly "." and ".."; hidden names such as ".gry" or "..a" go on.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        const QByteArrayView bytes(n);
        // fromUtf8 puts U+FFFD for bytes that are no UTF-8: the name can be
        // shown but no longer leads back to the entry.
        const QString name = QString::fromUtf8(bytes);
        if (isFolder(fd, entry)) {
            listing.folders.append(name);
            if (!QUtf8StringView(bytes).isValidUtf8())
                listing.undecodableFolders.append(name);
        } else {
            listing.files.append(name);
        }
    }
    // Saved before closedir, which may change errno.
    const int error = errno;
    closedir(dir);
    // A read that broke off part way gives up the names gathered so far, so that an incomplete
    // folder is not taken for a whole one.
    if (error != 0) {
        listing.problem = problemText(error, path);
        listing.folders.clear();
        listing.files.clear();
        listing.undecodableFolders.clear();
        return listing;
    }
    listing.readable = true;
    sortNames(listing.folders);
    sortNames(listing.files);
    return listing;
}
#endif

QString driveOf(const QString &path, const QList<Drive> &drives)
{
    QString best;
    const QString p = QDir::cleanPath(path);
    for (const Drive &d : drives) {
        const QString r = QDir::cleanPath(d.root);
        // The slash added to the root keeps /media/usb2 from counting as part of /media/usb; a
        // root such as "/" already ends in one.
        const bool under = p.compare(r, Qt::CaseInsensitive) == 0
                           || p.startsWith(r.endsWith('/') ? r : r + '/', Qt::CaseInsensitive);
        // Mounts nest, so the longest root wins: /media/usb/gry lies under both "/" and
        // "/media/usb" and belongs to the latter. When no drive holds the path the result is
        // empty.
        if (under && r.size() > best.size())
            best = d.root;
    }
    return best;
}

QString absoluteFolder(const QString &path)
{
    // QDir would take an empty path for the current folder; here it means the root. Other relative
    // paths are resolved against the current folder.
    if (path.isEmpty())
        return QDir::rootPath();
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString nearestReadableFolder(const QString &path)
{
    QString p = absoluteFolder(path);
    for (;;) {
        if (opens(p))
            return p;
        QDir d(p);
        // The climb ends at the root or where cdUp fails because the parent does not exist. The
        // root is then returned even if it cannot be opened, so callers get a path in every case
        // but must still check the read.
        if (d.isRoot() || !d.cdUp())
            return QDir::rootPath();
        p = d.absolutePath();
    }
}

} // namespace fabro
