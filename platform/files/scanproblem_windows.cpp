#include "files/scanproblem_windows.h"

#include "files/names.h"
#include "files/paths.h"
#include "texts/runtimetexts.h"

#include <windows.h>

namespace fabro {

namespace {

// The drive that holds path as a message names it ("e:", or the share
// "\\server\share"), and whether path is that drive's root.
QString driveOf(const QString &path, bool &isRoot)
{
    const QString p = QString(path).replace(u'\\', u'/');
    const QString root = rootOf(p);
    isRoot = !root.isEmpty() && folderAbove(p) == p;
    if (root.startsWith(u"//"))
        return shownPath(root);
    if (root.endsWith(u":/"))
        return root.left(2).toLower();
    isRoot = false;
    return shownPath(p);
}

} // namespace

QString scanProblem(unsigned long error, const QString &path)
{
    const QString p = shortPath(path);
    bool isRoot = false;
    const QString drive = driveOf(path, isRoot);
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        // A letter that leads nowhere is a drive without its medium to the
        // player, as one whose reader says so; a share that is not there is
        // one its server no longer gives.
        if (isRoot && drive.startsWith(u'\\'))
            return runtimetexts::networkFolderGone(p);
        return isRoot ? runtimetexts::driveNotReady(drive) : runtimetexts::folderMissing(p);
    case ERROR_INVALID_DRIVE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_MEDIA_CHANGED:
        if (isRoot && drive.startsWith(u'\\'))
            return runtimetexts::networkFolderGone(p);
        return isRoot ? runtimetexts::driveNotReady(drive) : runtimetexts::folderMediumGone(p);
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
        return runtimetexts::driveNotReady(drive);
    case ERROR_DIRECTORY:
        return runtimetexts::notAFolder(p);
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_LOGON_FAILURE:
        return runtimetexts::noAccess(p);
    case ERROR_NETNAME_DELETED:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_REM_NOT_LIST:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_CONNECTION_ABORTED:
    case ERROR_SEM_TIMEOUT:
        return runtimetexts::networkFolderGone(p);
    case ERROR_OPERATION_ABORTED:
    case ERROR_FILE_INVALID:
        return runtimetexts::readCutShort(p);
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return runtimetexts::pathTooLong(p);
    case ERROR_CRC:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_FILE_CORRUPT:
    case ERROR_DISK_CORRUPT:
        return runtimetexts::deviceError(p);
    default:
        return runtimetexts::systemError(p, int(error));
    }
}

} // namespace fabro
