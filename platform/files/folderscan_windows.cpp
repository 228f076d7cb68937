#include "files/folderscan.h"

#include "files/longpath_windows.h"
#include "files/paths.h"
#include "files/scanproblem_windows.h"

#include <windows.h>

namespace fabro {

namespace {

bool isDotOrDotDot(const wchar_t *n)
{
    return n[0] == L'.' && (n[1] == L'\0' || (n[1] == L'.' && n[2] == L'\0'));
}

// A symbolic link or a junction is whatever it leads to, as on Linux; one
// that leads nowhere counts as a file. Other reparse points (a cloud
// placeholder, a deduplicated file) are what their entry says.
bool isLink(const WIN32_FIND_DATAW &entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && (entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK || entry.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

} // namespace

struct FolderScan::Handle {
    HANDLE find = INVALID_HANDLE_VALUE;
    // FindFirstFileExW hands over the first entry with the handle: it waits
    // here for readSome, as each next one does.
    WIN32_FIND_DATAW entry;
    bool entryWaiting = false;
    ~Handle()
    {
        if (find != INVALID_HANDLE_VALUE)
            FindClose(find);
    }
};

FolderScan::FolderScan(const QString &path, Keep keep)
    : m_path(path)
    , m_keep(keep)
    , m_handle(new Handle)
{
    // Through "\\?\": a name with a trailing dot or space, or named as a
    // device (CON, NUL...), and a path over 260 characters open as listed.
    const QString folder = windowsLongPath(path);
    const std::wstring pattern
        = (folder + (folder.endsWith(u'\\') ? QStringLiteral("*") : QStringLiteral("\\*"))).toStdWString();
    m_handle->find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &m_handle->entry, FindExSearchNameMatch,
                                      nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (m_handle->find != INVALID_HANDLE_VALUE) {
        m_handle->entryWaiting = true;
        return;
    }
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) {
        const std::wstring native = folder.toStdWString();
        const DWORD attributes = GetFileAttributesW(native.c_str());
        // Nothing matched "*": a folder with no entries at all, not even "."
        // and "..", as the root of an empty FAT volume.
        if (error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES && isFolderPath(path))
            return;
        // A file read as a folder is "not found" to some file systems, and
        // "invalid name" to Wine.
        if (attributes != INVALID_FILE_ATTRIBUTES
            && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
            error = ERROR_DIRECTORY;
    }
    m_problem = scanProblem(error, path);
    m_handle.reset();
}

FolderScan::~FolderScan() = default;

bool FolderScan::readSome(int count)
{
    if (!m_handle)
        return true;
    for (int i = 0; i < count; ++i) {
        if (!m_handle->entryWaiting) {
            if (m_handle->find == INVALID_HANDLE_VALUE || !FindNextFileW(m_handle->find, &m_handle->entry)) {
                const DWORD error = m_handle->find == INVALID_HANDLE_VALUE ? ERROR_NO_MORE_FILES : GetLastError();
                if (error != ERROR_NO_MORE_FILES) {
                    // Half a folder is not shown as if it were all of it.
                    m_problem = scanProblem(error, m_path);
                    m_folders.clear();
                    m_files.clear();
                }
                m_handle.reset();
                return true;
            }
        }
        m_handle->entryWaiting = false;
        const WIN32_FIND_DATAW &entry = m_handle->entry;
        if (isDotOrDotDot(entry.cFileName))
            continue;
        // Hidden and system entries are listed like any other, as Linux
        // lists names that begin with a dot.
        const QString name = QString::fromWCharArray(entry.cFileName);
        const bool folder = isLink(entry) ? isFolderPath(m_path + u'/' + name)
                                          : (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (folder ? m_keep != Keep::Files : m_keep != Keep::Folders)
            (folder ? m_folders : m_files).append(name);
    }
    return false;
}

} // namespace fabro
