#pragma once

#include "files/drives.h"

#include <QComboBox>

#include <memory>

namespace fabro {

class FileSystem;
struct DriveProbe;

// The drive list: starts on the drive that holds the current folder. Change
// comes when the player chooses another drive than the one shown, and when
// setDrive moves it to another; choosing the drive shown again raises
// nothing, and tells the player when its medium was taken out meanwhile. The
// drives are read again each time the list is opened, so that the list
// agrees with the system: a medium put in shows up, one taken out goes (the
// one shown stays until another is chosen, since the folder list still shows
// it).
//
// The drives come from the mount table alone, which is in memory, so that
// the list shows every drive at once; what only a drive's disk can tell (its
// name, whether it is a folder at all) is asked on a worker and comes in
// when the disk answers, never while the window waits.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);
    ~DriveList() override;

    QString drive() const;
    void setDrive(const QString &root);
    // Goes back to the drive that holds path without raising Change: for when
    // the chosen drive could not be read and the folder list stayed where it
    // was.
    void showDriveOf(const QString &path);
    // Takes the drives from source from now on; the list keeps its drive.
    void setSource(DriveSource source);
    const DriveSource &source() const { return m_source; }
    QList<Drive> drives() const;
    void showPopup() override;

signals:
    void Change();
    // A message for the player, in Polish, and the details: paths in full.
    void problem(const QString &message, const QString &details);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refill(const QString &current);
    void chosen(int index);
    // What the disks have told of the drives so far, put into drives.
    void applyKnown(QList<Drive> &drives, const QString &current) const;
    void ask(const QList<Drive> &drives);
    void answered(const QString &root);

    std::shared_ptr<FileSystem> m_fs;
    DriveSource m_source;
    // The drive the lists are on; the combo box already shows the player's
    // choice when it arrives.
    QString m_shown;
};

} // namespace fabro
