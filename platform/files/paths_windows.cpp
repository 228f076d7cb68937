#include "files/paths.h"

#include "files/longpath_windows.h"

#include <QDir>

#include <windows.h>

namespace fabro {

QString currentFolder()
{
    return QDir::currentPath();
}

// Both ask through "\\?\", as the folder scan reads: a name with a trailing
// dot or space, one named as a device (CON, NUL...) and a path over 260
// characters are what they are listed as.
bool isFolderPath(const QString &path)
{
    const std::wstring native = windowsLongPath(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return attributes & FILE_ATTRIBUTE_DIRECTORY;
    // A link or a junction: what it leads to, which only an open handle
    // tells (none for one that leads nowhere).
    const HANDLE h
        = CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool answered = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    return answered && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool existsPath(const QString &path)
{
    const std::wstring native = windowsLongPath(path).toStdWString();
    if (GetFileAttributesW(native.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    // A file the system holds open to itself (the page file) is there all
    // the same.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

} // namespace fabro
