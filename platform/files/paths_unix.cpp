/*
 * Asks the system about folders, passing names as their raw bytes so that one that is not UTF-8 is
 * still found.
 */
#include "files/paths.h"

#include "files/names.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace fabro {

QString currentFolder()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    // ERANGE means the buffer was too small: 4096 bytes, then 8192, and so on.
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

} // namespace fabro
