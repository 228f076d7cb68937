#include "drives.h"

#include "runtimetexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTextBoundaryFinder>
#include <QUtf8StringView>

#include <algorithm>
#include <string>
#include <vector>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
#ifndef Q_OS_WIN
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fabro {

namespace {

constexpr char16_t FirstKeptByte = 0xDC80;
constexpr char16_t LastKeptByte = 0xDCFF;

// A byte kept as a code point of its own, not the second half of a pair.
bool isKeptByte(QStringView s, qsizetype i)
{
    const char16_t u = s[i].unicode();
    return u >= FirstKeptByte && u <= LastKeptByte && !(i > 0 && QChar::isHighSurrogate(s[i - 1].unicode()));
}

bool hasKeptBytes(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isKeptByte(s, i))
            return true;
    }
    return false;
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
        // As shown: kept bytes sort where the player sees U+FFFD.
        folded.push_back(shownName(names[i]).toCaseFolded().toStdString());
        const std::string &f = folded.back();
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < f.size() ? quint8(f[b]) : 0);
        keys.push_back({head, i});
    }
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = folded[a.index].compare(folded[b.index]);
        return c != 0 ? c < 0 : names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key &k : keys)
        sorted.append(std::move(names[k.index]));
    names = std::move(sorted);
}

#ifndef Q_OS_WIN
QString problemText(int error, const QString &path)
{
    const QString p = shortPath(path);
    switch (error) {
    case ENOENT:
        return runtimetexts::folderMissing(p);
    case ENOTDIR:
        return runtimetexts::notAFolder(p);
    case EACCES:
    case EPERM:
        return runtimetexts::noAccess(p);
#ifdef ENOMEDIUM
    case ENOMEDIUM:
        return runtimetexts::noMedium(p);
#endif
    case ENODEV:
    case ENXIO:
        return runtimetexts::folderMediumGone(p);
    case ELOOP:
        return runtimetexts::linkLoop(p);
    case ENAMETOOLONG:
        return runtimetexts::pathTooLong(p);
    case EIO:
        return runtimetexts::deviceError(p);
    default:
        return runtimetexts::systemError(p, error);
    }
}
#endif

#ifndef Q_OS_WIN
// A link, or an entry whose type the file system does not tell, is whatever
// it leads to; one that leads nowhere counts as a file.
bool isFolder(int dirFd, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat st;
    return fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

#endif

} // namespace

QString nameFromBytes(const QByteArray &bytes)
{
    // 0xED starts the UTF-8 form of a surrogate, which is no character:
    // such names take the long way, so that they cannot be mistaken for
    // kept bytes.
    if (!bytes.contains('\xed') && QUtf8StringView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString out;
    out.reserve(bytes.size());
    const auto *s = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const uchar b = s[i];
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if ((b & 0xE0) == 0xC0) {
            length = 2, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, cp = b & 0x07, least = 0x10000;
        }
        bool good = length > 0 && i + length <= n;
        for (int k = 1; good && k < length; ++k) {
            good = (s[i + k] & 0xC0) == 0x80;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        good = good && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!good) {
            out += QChar(char16_t(0xDC00 + b));
            ++i;
        } else if (QChar::requiresSurrogates(cp)) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
            i += length;
        } else {
            out += QChar(char16_t(cp));
            i += length;
        }
    }
    return out;
}

QByteArray bytesOfName(const QString &name)
{
    if (!hasKeptBytes(name))
        return name.toUtf8();
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        out += QStringView(name).mid(run, i - run).toUtf8();
        out += char(name[i].unicode() - 0xDC00);
        run = i + 1;
    }
    out += QStringView(name).mid(run).toUtf8();
    return out;
}

QString shownName(const QString &name)
{
    if (!hasKeptBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QStringList shownNames(const QStringList &names)
{
    // Most folders hold text names only: the list is shared, not copied.
    if (std::none_of(names.cbegin(), names.cend(), [](const QString &n) { return hasKeptBytes(n); }))
        return names;
    QStringList shown;
    shown.reserve(names.size());
    for (const QString &n : names)
        shown.append(shownName(n));
    return shown;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(shownName(path));
}

QString shortPath(const QString &path, int maxChars)
{
    const QString full = shownPath(path);
    // Where each character as a reader sees it begins.
    QList<qsizetype> starts;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, full);
    for (qsizetype at = 0; at >= 0 && at < full.size(); at = f.toNextBoundary())
        starts.append(at);
    if (starts.size() <= maxChars)
        return full;
    // The end names the folder itself: it keeps the larger part.
    const qsizetype head = (maxChars - 1) * 2 / 5;
    const qsizetype tail = maxChars - 1 - head;
    return full.left(starts[head]) + QChar(0x2026) + full.mid(starts[starts.size() - tail]);
}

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

QString mediumGoneText(const QString &root)
{
    return runtimetexts::driveMediumGone(shortPath(root));
}

QString nearestReadableFolder(const QString &path)
{
    for (QString p = absoluteFolder(path);;) {
        if (FolderScan(p, FolderScan::Keep::Folders).ok())
            return p;
        const QString above = folderAbove(p);
        if (above == p)
            return QDir::rootPath();
        p = above;
    }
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

QStringList FolderScan::takeFolders()
{
    sortNames(m_folders);
    return std::exchange(m_folders, {});
}

QStringList FolderScan::takeFiles()
{
    sortNames(m_files);
    return std::exchange(m_files, {});
}

FolderListing readFolder(const QString &path)
{
    FolderScan scan(path, FolderScan::Keep::Both);
    while (!scan.readSome(4096)) {
    }
    FolderListing listing;
    listing.readable = scan.ok();
    listing.problem = scan.problem();
    if (listing.readable) {
        listing.folders = scan.takeFolders();
        listing.files = scan.takeFiles();
    }
    return listing;
}

#ifdef Q_OS_WIN
struct FolderScan::Handle {
    QDirIterator it;
};

FolderScan::FolderScan(const QString &path, Keep keep)
    : m_path(path)
    , m_keep(keep)
{
    const QFileInfo info(path);
    // A drive letter whose root cannot be seen is a reader or a disc drive
    // without its medium, or a share that is not connected.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    if (QDir(path).isRoot() && GetFileAttributesW(native.c_str()) == INVALID_FILE_ATTRIBUTES)
        m_problem = runtimetexts::driveNotReady(path.left(2).toLower());
    else if (!info.exists())
        m_problem = runtimetexts::folderMissing(shortPath(path));
    else if (!info.isDir())
        m_problem = runtimetexts::notAFolder(shortPath(path));
    else if (!info.isReadable())
        m_problem = runtimetexts::noAccess(shortPath(path));
    else
        m_handle.reset(new Handle{QDirIterator(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                         | QDir::System)});
}

FolderScan::~FolderScan() = default;

bool FolderScan::readSome(int count)
{
    if (!m_handle)
        return true;
    for (int i = 0; i < count; ++i) {
        if (!m_handle->it.hasNext()) {
            m_handle.reset();
            return true;
        }
        m_handle->it.next();
        const QFileInfo info = m_handle->it.fileInfo();
        if (info.isDir()) {
            if (m_keep != Keep::Files)
                m_folders.append(info.fileName());
        } else if (m_keep != Keep::Folders) {
            m_files.append(info.fileName());
        }
    }
    return false;
}

QList<Drive> mountedDrives()
{
    QList<Drive> drives;
    for (const QFileInfo &d : QDir::drives()) {
        const QString root = d.absoluteFilePath();
        drives.append({root, root.left(2).toLower()});
    }
    return drives;
}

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
#else
struct FolderScan::Handle {
    DIR *dir = nullptr;
    ~Handle()
    {
        if (dir)
            closedir(dir);
    }
};

FolderScan::FolderScan(const QString &path, Keep keep)
    : m_path(path)
    , m_keep(keep)
    , m_handle(new Handle)
{
    m_handle->dir = opendir(bytesOfName(path).constData());
    if (!m_handle->dir) {
        m_problem = problemText(errno, path);
        m_handle.reset();
    }
}

FolderScan::~FolderScan() = default;

bool FolderScan::readSome(int count)
{
    if (!m_handle)
        return true;
    DIR *dir = m_handle->dir;
    const int fd = dirfd(dir);
    for (int i = 0; i < count; ++i) {
        errno = 0;
        const dirent *entry = readdir(dir);
        if (!entry) {
            if (errno != 0) {
                m_problem = problemText(errno, m_path);
                m_folders.clear();
                m_files.clear();
            }
            m_handle.reset();
            return true;
        }
        const char *n = entry->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        // The type is asked only where the name is kept.
        if (m_keep == Keep::Both) {
            (isFolder(fd, entry) ? m_folders : m_files).append(nameFromBytes(QByteArray(n)));
        } else if (isFolder(fd, entry) == (m_keep == Keep::Folders)) {
            (m_keep == Keep::Folders ? m_folders : m_files).append(nameFromBytes(QByteArray(n)));
        }
    }
    return false;
}

QList<Drive> mountedDrives()
{
    // The table itself, not QStorageInfo: every byte of a mount point's name
    // is kept, whatever it is, and nothing is asked of the drives.
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (!table.open(QIODevice::ReadOnly))
        return drivesFromMountTable({});
    return drivesFromMountTable(table.readAll());
}

QString currentFolder()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    while (!getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QDir::rootPath();
        buffer.resize(buffer.size() * 2);
    }
    return nameFromBytes(QByteArray(buffer.constData()));
}

bool isFolderPath(const QString &path)
{
    struct stat st;
    return stat(bytesOfName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existsPath(const QString &path)
{
    struct stat st;
    return lstat(bytesOfName(path).constData(), &st) == 0;
}
#endif

namespace {

bool isOctal(const QByteArray &s, qsizetype at)
{
    return s[at] >= '0' && s[at] <= '3' && s[at + 1] >= '0' && s[at + 1] <= '7' && s[at + 2] >= '0'
           && s[at + 2] <= '7';
}

// The mount table writes space, tab, newline and backslash as \ooo.
QByteArray unescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field, i + 1)) {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

} // namespace

QList<Drive> drivesFromMountTable(const QByteArray &table)
{
    // Memory, kernel and container file systems hold no files of the player.
    static const QByteArrayList pseudo = {
        "autofs", "binfmt_misc", "bpf", "cgroup", "cgroup2", "configfs", "debugfs", "devpts", "devtmpfs",
        "efivarfs", "fusectl", "fuse.gvfsd-fuse", "fuse.portal", "hugetlbfs", "mqueue", "nsfs", "proc", "pstore",
        "ramfs", "rpc_pipefs", "securityfs", "selinuxfs", "sysfs", "tmpfs", "tracefs", "overlay",
    };
    // Network shares name a server, not a device.
    static const QByteArrayList network = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};

    QList<Drive> drives;
    drives.append({QStringLiteral("/"), QStringLiteral("/")});
    for (const QByteArray &line : table.split('\n')) {
        const QByteArrayList f = line.split(' ');
        if (f.size() < 3)
            continue;
        const QByteArray device = unescapeMountField(f[0]);
        const QByteArray where = unescapeMountField(f[1]);
        const QByteArray &type = f[2];
        if (where == "/" || !where.startsWith('/'))
            continue;
        // Desktops mount removable media there; a memory file system there
        // stands for one.
        const bool media = where.startsWith("/media/") || where.startsWith("/run/media/");
        if (pseudo.contains(type) && !(media && (type == "tmpfs" || type == "ramfs")))
            continue;
        if (!device.startsWith('/') && !network.contains(type) && !media)
            continue;
        // Snap packages are mounted images, not volumes of the player.
        if (type == "squashfs" && where.startsWith("/snap/"))
            continue;
        const QString root = nameFromBytes(where);
        QString label = shownName(root);
        // One line in the list, whatever the name holds.
        for (QChar &c : label) {
            if (c.unicode() < 0x20)
                c = QChar::ReplacementCharacter;
        }
        // A later mount on the same folder hides the earlier one.
        drives.removeIf([&](const Drive &d) { return d.root == root; });
        drives.append({root, label});
    }
    return drives;
}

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
