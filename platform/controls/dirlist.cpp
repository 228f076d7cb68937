#include "controls/dirlist.h"

#include "controls/dirlistdelegate.h"
#include "controls/folderreader.h"
#include "controls/readingnote.h"
#include "files/filesystem.h"
#include "files/names.h"
#include "texts/runtimetexts.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace fabro {

namespace {

// The root of the drive that holds path; the path's own root (a drive's, a
// share's) for a path on no drive the list knows.
QString rootFor(const QString &path, const QList<Drive> &drives)
{
    QString root = driveOf(path, drives);
    if (root.isEmpty())
        root = rootOf(path);
    return root.isEmpty() ? QDir::rootPath() : QDir::cleanPath(root);
}

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent)
    , m_fs(currentFileSystem())
    , m_source([fs = m_fs] { return fs->mountedDrives(); })
    , m_reader(new FolderReader(FolderScan::Keep::Folders, this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideRight);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(size, size));
    setItemDelegate(new DirListDelegate(this));
    new ReadingNote(this, m_reader);
    connect(m_reader, &FolderReader::arrived, this, &DirList::addSubfolders);
    connect(m_reader, &FolderReader::failed, this,
            [this](const QString &why) { emit problem(why, runtimetexts::folderDetails(shownPath(m_path))); });
    connect(m_reader, &FolderReader::opened, this, [this] {
        moveTo(m_reader->openedPath());
        if (!std::exchange(m_starting, false))
            emit Change();
    });
    connect(m_reader, &FolderReader::refused, this, [this] {
        m_starting = false;
        report(m_reader->problem(), m_asked);
        emit stayed();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, &DirList::openItem);
    // No Change for the start: the list simply is at the current folder, or
    // the nearest one above it that can be read. Until its disk answers, the
    // list shows the way down to it.
    const QString start = absoluteFolder(m_fs->startFolder());
    m_asked = start;
    m_starting = true;
    if (m_reader->open(start, true) == FolderReader::Opening::Opened) {
        m_starting = false;
        moveTo(m_reader->openedPath());
    } else {
        showChain(rootFor(start, m_source()), start);
    }
}

DirList::~DirList() = default;

void DirList::setDriveSource(DriveSource source)
{
    m_source = std::move(source);
}

bool DirList::isReading() const
{
    return m_reader->isReading() || m_reader->isWaiting();
}

bool DirList::isWaiting() const
{
    return m_reader->isWaiting();
}

bool DirList::setPath(const QString &path)
{
    const QString clean = absoluteFolder(path);
    const QList<Drive> drives = m_source();
    const QString root = rootFor(clean, drives);
    // The drive shown went away while the list showed it: its folder may
    // still be there, empty, but it is no longer that drive.
    const bool gone = root != m_root && isAtOrUnder(clean, m_root)
        && std::none_of(drives.cbegin(), drives.cend(),
                        [this](const Drive &d) { return QDir::cleanPath(d.root) == m_root; });
    if (gone) {
        m_reader->dropWaiting();
        report(mediumGoneText(m_root), clean);
        return false;
    }
    m_asked = clean;
    m_starting = false;
    switch (m_reader->open(clean)) {
    case FolderReader::Opening::Opened:
        moveTo(clean);
        emit Change();
        return true;
    case FolderReader::Opening::Refused:
        report(m_reader->problem(), clean);
        return false;
    case FolderReader::Opening::Waiting:
        break;
    }
    // Back on the folder shown while the one asked for is waited for.
    setCurrentRow(currentFolderRow());
    return true;
}

void DirList::moveTo(const QString &path)
{
    showChain(rootFor(path, m_source()), path);
    m_reader->read();
}

void DirList::hideEvent(QHideEvent *event)
{
    // The player left the window: a folder picked and waited for no longer
    // counts. Minimised, the player has not left (the system hides it), and
    // the folder the list starts on is read to its end whatever happens, so
    // that coming back shows it whole.
    if (m_reader->isWaiting() && !event->spontaneous() && !m_starting) {
        m_reader->dropWaiting();
        m_starting = false;
        emit stayed();
    }
    QListWidget::hideEvent(event);
}

QString DirList::itemPath(int row) const
{
    if (row < 0 || row >= count())
        return {};
    if (row >= m_chainRows)
        return (m_path.endsWith('/') ? m_path : m_path + '/') + m_subfolders[row - m_chainRows];
    QString p = m_root;
    for (int level = 0; level < row; ++level)
        p += (p.endsWith('/') ? QString() : QStringLiteral("/")) + m_chain[level];
    return p;
}

void DirList::showChain(const QString &root, const QString &path)
{
    m_root = root;
    m_path = path;
    const QString below = path.mid(m_root.size());
    m_chain = below.split('/', Qt::SkipEmptyParts);
    m_subfolders.clear();
    m_chainRows = int(m_chain.size()) + 1;
    const QStringList shown = QStringList{shownPath(m_root)} + shownNames(m_chain);
    setUpdatesEnabled(false);
    clear();
    addItems(shown);
    for (int r = 0; r < m_chainRows; ++r) {
        item(r)->setData(FolderLevelRole, r);
        item(r)->setData(FolderOpenRole, true);
    }
    setCurrentRow(m_chainRows - 1);
    setUpdatesEnabled(true);
    scrollToItem(currentItem());
}

void DirList::addSubfolders(const QStringList &names, bool done)
{
    const int first = count();
    m_subfolders.append(names);
    addItems(shownNames(names));
    for (int r = first; r < count(); ++r)
        item(r)->setData(FolderLevelRole, m_chainRows);
    if (done)
        emit listed();
}

void DirList::openItem(QListWidgetItem *item)
{
    if (item)
        setPath(itemPath(row(item)));
}

void DirList::report(const QString &what, const QString &target)
{
    // Back on the folder shown, so that the list says where the player is.
    setCurrentRow(currentFolderRow());
    emit problem(what + runtimetexts::listsStillShow(shortPath(m_path)),
                 runtimetexts::folderAndListsDetails(shownPath(target), shownPath(m_path)));
}

void DirList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace fabro
