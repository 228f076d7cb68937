/*
 * Sorts a scan's names only when they are taken, and runs a whole scan to its end in one blocking
 * call.
 */
#include "files/folderscan.h"

#include "files/namesort.h"
#include "files/paths.h"

#include <QDir>

#include <utility>

namespace fabro {

QStringList FolderScan::takeFolders()
{
    sortNames(m_folders);
    // The member is left empty, so a second call gives an empty list.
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
    while (!scan.readSome(4096)) { }
    FolderListing listing;
    listing.readable = scan.ok();
    listing.problem = scan.problem();
    if (listing.readable) {
        listing.folders = scan.takeFolders();
        listing.files = scan.takeFiles();
    }
    return listing;
}

} // namespace fabro
