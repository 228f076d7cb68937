#pragma once

// Folders and files made and removed through "\\?\", written out here
// rather than through the program's own conversion (which the tests check),
// so that a name with a trailing dot or space, or named as a device (CON,
// NUL...), or a path over 260 characters, is made as it is named.
#include <QDir>
#include <QString>

#include <string>

#include <windows.h>

namespace fabro::test {

// An absolute path on a drive letter, '/' or '\' between its names.
inline std::wstring rawPath(const QString &path)
{
    return (QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(path)).toStdWString();
}

[[nodiscard]] inline bool makeRawFolder(const QString &path)
{
    return CreateDirectoryW(rawPath(path).c_str(), nullptr);
}

[[nodiscard]] inline bool makeRawFile(const QString &path)
{
    const HANDLE h = CreateFileW(rawPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
}

// The folder and all it holds; QDir cannot name what is made here.
inline bool removeRawTree(const QString &path)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((rawPath(path) + L"\\*").c_str(), &entry);
    bool removed = true;
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const QString name = QString::fromWCharArray(entry.cFileName);
            if (name == QLatin1String(".") || name == QLatin1String(".."))
                continue;
            const QString inner = path + u'/' + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removed = removeRawTree(inner) && removed;
            else
                removed = DeleteFileW(rawPath(inner).c_str()) && removed;
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    return RemoveDirectoryW(rawPath(path).c_str()) && removed;
}

} // namespace fabro::test
