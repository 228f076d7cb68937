/*
 * Reads a folder through opendir and readdir, a batch of entries per call, putting each kept name
 * among the folders or the files. The open handle carries the state between calls: it is dropped
 * at the end, on a read error or when opening fails, and from then on readSome returns true at
 * once. Only a failure also sets the problem text, which is what ok() looks at.
 */
#include "files/folderscan.h"

#include "files/names.h"
#include "texts/runtimetexts.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace fabro {

namespace {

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

// A link, or an entry whose type the file system does not tell, is whatever
// it leads to; one that leads nowhere counts as a file.
bool isFolder(int dirFd, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat st;
    // With flags 0 fstatat follows links, and the name is looked up from the open directory, not
    // the working one.
    return fstatat(dirFd, entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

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
        // readdir gives null both at the end and on failure, and sets errno only on failure, so it
        // is cleared before each call.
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
    // Skipped entries use up count too: with three files beside "." and "..", readSome(5) returns
    // false, and the next call finds the end.
    return false;
}

} // namespace fabro
