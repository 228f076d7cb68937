#include "controls/drivelist.h"

#include "files/filesystem.h"
#include "files/names.h"
#include "files/paths.h"
#include "texts/runtimetexts.h"

#include <QDir>
#include <QHash>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <mutex>

namespace fabro {

namespace {

// What each drive's disk answered last, for every list.
std::mutex knownLock;
QHash<QString, DriveProbe> &known()
{
    static QHash<QString, DriveProbe> k;
    return k;
}

} // namespace

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
    , m_fs(currentFileSystem())
    , m_source([fs = m_fs] { return fs->mountedDrives(); })
{
    const QList<Drive> drives = m_source();
    refill(driveOf(absoluteFolder(m_fs->startFolder()), drives));
    ask(drives);
    connect(this, &QComboBox::activated, this, &DriveList::chosen);
}

DriveList::~DriveList() = default;

void DriveList::applyKnown(QList<Drive> &drives, const QString &current) const
{
    std::lock_guard<std::mutex> hold(knownLock);
    // A single file bound into place (containers do this) is no volume; the
    // drive shown stays, since the folder list shows it.
    drives.removeIf([&](const Drive &d) {
        const auto k = known().constFind(d.root);
        return k != known().cend() && k->exists && !k->folder && d.root != current;
    });
    for (Drive &d : drives) {
        const auto k = known().constFind(d.root);
        if (k != known().cend())
            d.label = driveLabel(d, k->name);
    }
}

void DriveList::ask(const QList<Drive> &drives)
{
    const QPointer<QObject> list(this);
    for (const Drive &d : drives) {
        // A later question for the drive replaces one still waiting behind
        // the question its disk is answering.
        askDisk(*m_fs, d.root, &known(), [root = d.root, fs = m_fs, list](DiskGatherer::Turn turn) {
            if (turn != DiskGatherer::Turn::Run)
                return; // nothing learnt: the drive stays as the mount table has it
            const DriveProbe probe = fs->probeDrive(root);
            {
                std::lock_guard<std::mutex> hold(knownLock);
                known().insert(root, probe);
            }
            tellLater(list, [list, root] { static_cast<DriveList *>(list.data())->answered(root); });
        });
    }
}

void DriveList::answered(const QString &root)
{
    const int i = findData(root);
    if (i < 0)
        return;
    QList<Drive> one;
    for (const Drive &d : m_source()) {
        if (d.root == root)
            one.append(d);
    }
    if (one.isEmpty())
        return; // gone from the mount table: stays as shown until refilled
    applyKnown(one, drive());
    QSignalBlocker block(this);
    if (one.isEmpty())
        removeItem(i);
    else if (one.first().label != itemText(i))
        setItemText(i, one.first().label);
}

void DriveList::chosen(int index)
{
    // By the time the player's choice arrives, the combo box shows it: the
    // drive shown before is the folder list's.
    const QString root = itemData(index).toString();
    if (root != m_shown) {
        m_shown = root;
        emit Change();
        return;
    }
    const QList<Drive> now = m_source();
    if (std::none_of(now.cbegin(), now.cend(), [&](const Drive &d) { return d.root == root; }))
        emit problem(mediumGoneText(root), runtimetexts::driveDetails(shownPath(root)));
}

// Drawn as a field in the list's own background colour, like the folder and
// file lists beside it, rather than as a raised button.
void DriveList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.editable = false;
    option.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::Text));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void DriveList::setSource(DriveSource source)
{
    m_source = std::move(source);
    refill(drive());
    ask(m_source());
}

void DriveList::showPopup()
{
    // Each drive's disk is asked again: a medium may have been changed.
    ask(m_source());
    refill(drive());
    QComboBox::showPopup();
}

void DriveList::refill(const QString &current)
{
    QList<Drive> drives = m_source();
    applyKnown(drives, current);
    // A drive that went away while shown stays until another is chosen: the
    // folder list still shows it.
    if (!current.isEmpty()
        && std::none_of(drives.cbegin(), drives.cend(), [&](const Drive &d) { return d.root == current; })) {
        const int i = findData(current);
        drives.append({current, i >= 0 ? itemText(i) : current});
    }
    if (drives == this->drives() && findData(current) == currentIndex())
        return;
    QSignalBlocker block(this);
    clear();
    for (const Drive &d : drives)
        addItem(d.label, d.root);
    setCurrentIndex(findData(current));
    m_shown = drive();
}

QList<Drive> DriveList::drives() const
{
    QList<Drive> all;
    for (int i = 0; i < count(); ++i)
        all.append({itemData(i).toString(), itemText(i)});
    return all;
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString &root)
{
    if (findData(root) < 0)
        refill(drive());
    const int i = findData(root);
    if (i < 0 || i == currentIndex())
        return;
    setCurrentIndex(i);
    m_shown = drive();
    emit Change();
}

void DriveList::showDriveOf(const QString &path)
{
    // Read afresh: the folder may be on a volume mounted since the list was
    // last opened.
    refill(drive());
    const int i = findData(driveOf(path, drives()));
    if (i < 0)
        return;
    QSignalBlocker block(this);
    setCurrentIndex(i);
    m_shown = drive();
}

} // namespace fabro
