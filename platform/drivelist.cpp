#include "drivelist.h"

#include <QDir>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace fabro {

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
    , m_source(&availableDrives)
{
    refill(driveOf(nearestReadableFolder(currentFolder()), m_source()));
    connect(this, &QComboBox::activated, this, &DriveList::chosen);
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
        emit problem(mediumGoneText(root), QStringLiteral("Napęd: %1").arg(shownPath(root)));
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
}

void DriveList::showPopup()
{
    refill(drive());
    QComboBox::showPopup();
}

void DriveList::refill(const QString &current)
{
    QList<Drive> drives = m_source();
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
