/*
 * Fills a list with the file names of one folder as a FolderReader delivers them. setPath and
 * setFileName note what was asked and open it; when the folder opens, at once or later through the
 * opened signal, moveTo empties the list and starts the read, and addFiles takes the names part by
 * part. Row i stands for m_names[i], the name on disk, so the two must change together. A target
 * refused after setFileName may be a file, which is then selected instead.
 */
#include "controls/filelist.h"

#include "controls/folderreader.h"
#include "controls/readingnote.h"
#include "files/filesystem.h"
#include "files/folderscan.h"
#include "files/names.h"
#include "files/paths.h"
#include "texts/runtimetexts.h"

#include <QDir>

namespace fabro {

FileList::FileList(QWidget *parent)
    : ListBox(parent)
    , m_fs(currentFileSystem())
    , m_reader(new FolderReader(FolderScan::Keep::Files, this))
{
    // Every row is one line of the same font: the view need not measure
    // each of a large folder's files.
    setUniformItemSizes(true);
    new ReadingNote(this, m_reader);
    connect(m_reader, &FolderReader::arrived, this, &FileList::addFiles);
    connect(m_reader, &FolderReader::failed, this,
            [this](const QString &why) { emit problem(why, runtimetexts::folderDetails(shownPath(m_path))); });
    connect(m_reader, &FolderReader::opened, this, [this] { moveTo(m_reader->openedPath()); });
    // A late refusal is handled as setPath or setFileName would have handled it at once; an empty
    // m_askedName tells that setPath asked.
    connect(m_reader, &FolderReader::refused, this, [this] {
        if (m_askedName.isEmpty() || m_reader->refusedUnasked())
            report(m_reader->problem(), m_asked);
        else
            notAFolder(m_asked, !m_askedName.contains('/') && !m_askedName.contains(QDir::separator()));
    });
    const QString start = absoluteFolder(m_fs->startFolder());
    m_path = start;
    if (m_reader->open(start, true) == FolderReader::Opening::Opened)
        moveTo(m_reader->openedPath());
}

bool FileList::isReading() const
{
    return m_reader->isReading() || m_reader->isWaiting();
}

bool FileList::isWaiting() const
{
    return m_reader->isWaiting();
}

QString FileList::fileName() const
{
    const int i = listIndex();
    return i < 0 || i >= m_names.size() ? QString() : m_names[i];
}

bool FileList::setPath(const QString &path)
{
    const QString clean = absoluteFolder(path);
    m_asked = clean;
    m_askedName.clear();
    m_wanted.clear();
    switch (m_reader->open(clean)) {
    case FolderReader::Opening::Opened:
        moveTo(clean);
        return true;
    case FolderReader::Opening::Refused:
        report(m_reader->problem(), clean);
        return false;
    case FolderReader::Opening::Waiting:
        break;
    }
    return true;
}

void FileList::moveTo(const QString &path)
{
    m_path = path;
    setUpdatesEnabled(false);
    clear();
    m_names.clear();
    setUpdatesEnabled(true);
    // Must come last: names already read arrive within this call, and clearing after it would lose
    // them.
    m_reader->read();
}

void FileList::addFiles(const QStringList &names, bool done)
{
    m_names.append(names);
    addItems(shownNames(names));
    // The wanted file may come in a later part, so each part is tried until select finds it and
    // clears m_wanted.
    if (!m_wanted.isEmpty())
        select(m_wanted);
    if (done) {
        m_wanted.clear();
        emit listed();
    }
}

void FileList::select(const QString &name)
{
    const qsizetype i = m_names.indexOf(name);
    if (i < 0)
        return;
    m_wanted.clear();
    setCurrentRow(int(i));
}

void FileList::setFileName(const QString &name)
{
    if (name.isEmpty())
        return;
    const bool bare = !name.contains('/') && !name.contains(QDir::separator());
    // With /a/b shown, ../c.txt gives /a/c.txt, and a bare c.txt gives /a/b/c.txt.
    const QString target = QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : QDir::cleanPath(m_path + '/' + name);
    // Whether it is a folder is the disk's to say: it is opened as one.
    m_asked = target;
    m_askedName = name;
    m_wanted.clear();
    switch (m_reader->open(target)) {
    case FolderReader::Opening::Opened:
        moveTo(target);
        return;
    case FolderReader::Opening::Refused:
        if (m_reader->refusedUnasked())
            report(m_reader->problem(), target);
        else
            notAFolder(target, bare);
        return;
    case FolderReader::Opening::Waiting:
        return;
    }
}

void FileList::notAFolder(const QString &target, bool bare)
{
    // A folder that is there but cannot be opened.
    if (m_reader->refusedFolder()) {
        report(m_reader->problem(), target);
        return;
    }
    if (!bare) {
        if (!m_reader->refusedExists()) {
            report(runtimetexts::nothingThere(shortPath(target)), target);
            return;
        }
        // For /a/c.txt the list must first show /a. If setPath fails, it has already reported why.
        const QString folder = folderAbove(target);
        if (folder != m_path && !setPath(folder))
            return;
    }
    const QString bareName = target.mid(target.lastIndexOf('/') + 1);
    // Set only now, since setPath clears it. While the folder is still read or waited for,
    // addFiles makes the selection later.
    m_wanted = bareName;
    select(bareName);
    // No part is left to come, so a name not found is forgotten.
    if (!isReading() && !isWaiting())
        m_wanted.clear();
}

void FileList::report(const QString &what, const QString &target)
{
    emit problem(what + runtimetexts::fileListStillShows(shortPath(m_path)),
                 runtimetexts::pathAndFileListDetails(shownPath(target), shownPath(m_path)));
}

} // namespace fabro
