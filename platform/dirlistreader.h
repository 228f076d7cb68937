#pragma once

#include "drives.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QAbstractScrollArea;
class QLabel;

namespace fabro {

// Reads folders for the folder or the file list without holding up the
// window: a folder is opened at once (so that one that cannot be opened is
// known before the list moves), as much of it is read as a moment allows,
// and a folder that takes longer is read to its end on a worker thread.
// The names then come to the list in parts, one part per turn of the event
// loop, so that the window answers the player meanwhile. While a read takes
// longer than a moment, the list says so. Starting another read drops the
// one under way.
class FolderReader : public QObject {
    Q_OBJECT
public:
    FolderReader(FolderScan::Keep keep, QAbstractScrollArea *list);
    ~FolderReader() override;

    // Opens the folder; false, with problem() saying why, when it cannot be.
    // The read under way, if any, is dropped either way.
    bool open(const QString &path);
    // Reads the folder opened: what is ready comes through arrived before
    // this returns, the rest later.
    void read();
    void cancel();
    bool isReading() const { return m_reading; }
    QString problem() const { return m_problem; }

signals:
    // The next names of the folder, in order; done with the last part.
    void arrived(const QStringList &names, bool done);
    // Reading the folder failed part way.
    void failed(const QString &problem);

private:
    struct Job;
    void dropJob();
    // Nothing more to send, the list no longer reading.
    void stop();
    void finishOnWorker(std::unique_ptr<FolderScan> scan);
    void deliver(QStringList names);
    void sendPart();
    void setBusy(bool busy);

    const FolderScan::Keep m_keep;
    QAbstractScrollArea *const m_list;
    std::unique_ptr<FolderScan> m_scan;
    std::shared_ptr<Job> m_job;
    QString m_problem;
    QStringList m_pending;
    qsizetype m_sent = 0;
    bool m_reading = false;
    QTimer m_parts;
    QTimer m_slow;
    QPointer<QLabel> m_note;
};

} // namespace fabro
