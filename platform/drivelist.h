#pragma once

#include "drives.h"

#include <QComboBox>

namespace fabro {

// The drive list: starts on the drive of the current folder. Change comes
// when another drive is chosen.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString drive() const;
    void setDrive(const QString &root);
    void setDrives(const QList<Drive> &drives, const QString &current);

signals:
    void Change();

private:
    int m_shown = -1;
};

} // namespace fabro
