#include "folderscan.h"

#include "names.h"
#include "runtimetexts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <windows.h>

namespace fabro {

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
        m_handle.reset(
            new Handle{QDirIterator(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)});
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

} // namespace fabro
