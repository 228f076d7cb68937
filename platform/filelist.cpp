/*
 * Shows one folder's files as rows, added batch by batch as the reader delivers them, with the
 * names as on disk kept in a parallel list: row i and name i belong together. A file name is first
 * resolved to a path; a folder moves the list, a file is selected at once or when the batch
 * holding it arrives. A move opens the new folder before it clears anything.
 */
#include "filelist.h"

#include "dirlistreader.h"
#include "drives.h"

#include <QDir>

namespace fabro {

FileList::FileList(QWidget *parent)
    : ListBox(parent)
    , m_reader(new FolderReader(FolderScan::Keep::Files, this))
{
    // Every row is one line of the same font: the view need not measure
    // each of a large folder's files.
    setUniformItemSizes(true);
    connect(m_reader, &FolderReader::arrived, this, &FileList::addFiles);
    connect(m_reader, &FolderReader::failed, this, [this](const QString &why) {
        emit problem(why, QStringLiteral("Folder: %1").arg(shownPath(m_path)));
    });
    const QString start = nearestReadableFolder(currentFolder());
    m_path = start;
    if (m_reader->open(start))
        m_reader->read();
}

bool FileList::isReading() const
{
    return m_reader->isReading();
}

QString FileList::fileName() const
{
    const int i = listIndex();
    return i < 0 || i >= m_names.size() ? QString() : m_names[i];
}

bool FileList::setPath(const QString &path)
{
    const QString clean = absoluteFolder(path);
    if (!m_reader->open(clean)) {
        report(m_reader->problem(), clean);
        return false;
    }
    m_path = clean;
    // A file wanted in the folder just left must not be picked from this one; setFileName sets its
    // wish only after the move.
    m_wanted.clear();
    setUpdatesEnabled(false);
    clear();
    m_names.clear();
    setUpdatesEnabled(true);
    m_reader->read();
    return true;
}

void FileList::addFiles(const QStringList &names, bool done)
{
    // Names and rows both go in before select, which finds the index in the names and applies it
    // to the rows.
    m_names.append(names);
    addItems(shownNames(names));
    if (!m_wanted.isEmpty())
        select(m_wanted);
    if (done) {
        m_wanted.clear();
        emit listed();
    }
}

void FileList::select(const QString &name)
{
    // A name not found yet stays wanted, so the next batch tries it again.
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
    // With the list at "/gry", "../muzyka/a.mid" becomes "/muzyka/a.mid".
    const QString target = QDir::isAbsolutePath(name) ? QDir::cleanPath(name) : QDir::cleanPath(m_path + '/' + name);
    if (isFolderPath(target)) {
        setPath(target);
        return;
    }
    // A bare name is only looked for among the names listed; one that is not there selects nothing
    // and raises no message.
    if (!bare) {
        if (!existsPath(target)) {
            report(QStringLiteral("„%1” nie istnieje. Mógł zostać usunięty albo nośnik wyjęty.").arg(shortPath(target)),
                   target);
            return;
        }
        const QString folder = folderAbove(target);
        if (folder != m_path && !setPath(folder))
            return;
    }
    const QString bareName = target.mid(target.lastIndexOf('/') + 1);
    m_wanted = bareName;
    select(bareName);
    // Once reading is over no batch will bring the name, so the wish is dropped.
    if (!isReading())
        m_wanted.clear();
}

void FileList::report(const QString &what, const QString &target)
{
    emit problem(what + QStringLiteral("\nLista plików pokazuje nadal folder „%1”.").arg(shortPath(m_path)),
                 QStringLiteral("Ścieżka: %1\nLista plików pokazuje: %2").arg(shownPath(target), shownPath(m_path)));
}

} // namespace fabro
