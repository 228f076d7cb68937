#pragma once

#include "drives.h"

#include <QComboBox>

namespace fabro {

// The drive list: starts on the drive of the current folder. Change comes
// when the player chooses a drive, even the one shown, and when setDrive
// moves it to another. The drives are
// read again each time the list is opened, so that a medium put in meanwhile
// shows up.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString drive() const;
    void setDrive(const QString &root);
    // Goes back to the drive that holds path without raising Change: for when
    // the chosen drive could not be read and the folder list stayed where it
    // was.
    void showDriveOf(const QString &path);
    // Takes the drives from source from now on; the list keeps its drive.
    void setSource(DriveSource source);
    QList<Drive> drives() const;
    void showPopup() override;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refill(const QString &current);

    DriveSource m_source;
};

} // namespace fabro
