#include "drivelist.h"

#include <QDir>

namespace fabro {

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent)
{
    const QList<Drive> drives = availableDrives();
    setDrives(drives, driveOf(QDir::currentPath(), drives));
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i != m_shown) {
            m_shown = i;
            emit Change();
        }
    });
}

void DriveList::setDrives(const QList<Drive> &drives, const QString &current)
{
    QSignalBlocker block(this);
    clear();
    for (const Drive &d : drives)
        addItem(d.label, d.root);
    m_shown = findData(current);
    setCurrentIndex(m_shown);
}

QString DriveList::drive() const
{
    return currentData().toString();
}

void DriveList::setDrive(const QString &root)
{
    const int i = findData(root);
    if (i < 0 || i == m_shown)
        return;
    setCurrentIndex(i);
    m_shown = i;
    emit Change();
}

} // namespace fabro
