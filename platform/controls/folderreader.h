#pragma once

#include "files/folderscan.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace fabro {

class FileSystem;
class FolderRead;

// Reads folders for the folder or the file list without holding up the
// window. Everything that asks a disk goes through the disk gatherer (see
// FolderRead): the window's thread waits a moment for the answer (see
// ListPacing), so that a folder on a disk that answers is there before open
// returns, as the lists' change events need; a folder that takes longer
// follows later, and one whose disk does not answer at all leaves the window
// answering the player meanwhile. The file list set to the folder that the
// folder list has just opened takes its files from the same read.
//
// Two folders at most are in hand: the one the list shows, which goes on
// being read, and the one asked for next. The folder shown is dropped only
// when the next one has opened; one that cannot be opened leaves the folder
// shown, and its reading, as they were. Asking for another folder drops the
// one asked for before, and an answer that comes after it was dropped is
// thrown away.
//
// It shows nothing itself: busy() and busyChanged tell the list when to
// say that it is reading or waiting (see ReadingNote).
class FolderReader : public QObject {
    Q_OBJECT
public:
    enum class Opening {
        Opened,  // the folder shown now: names come through arrived
        Refused, // it cannot be opened: problem() and kind say why
        Waiting  // no answer yet: opened or refused come when it answers
    };

    // What the list is to tell the player while it waits on the reader.
    enum class Busy {
        Idle,        // nothing to tell
        Reading,     // a folder is being opened, or read for longer than a moment
        NotAnswering // the folder asked for has had no answer from its disk for a while
    };

    FolderReader(FolderScan::Keep keep, QObject *parent);
    ~FolderReader() override;

    // Asks for the folder. With climb, a folder that cannot be opened gives
    // way to the nearest one above it that can (for where a list starts).
    Opening open(const QString &path, bool climb = false);
    // Sends the names of the folder that has just opened: what is there
    // already before this returns, the rest later.
    void read();
    // The folder that opened, climbed to or not.
    QString openedPath() const { return m_openedPath; }
    // Why the folder asked for last was refused, in Polish; and what is at
    // its path.
    QString problem() const { return m_problem; }
    bool refusedExists() const { return m_refusedExists; }
    bool refusedFolder() const { return m_refusedFolder; }
    // True when the disk was not even asked: its drive does not answer, or
    // the system had no thread for the question.
    bool refusedUnasked() const { return m_refusedUnasked; }
    // Drops the folder asked for and not yet open; the folder shown stays.
    void dropWaiting();
    // True until every name of the folder shown has come.
    bool isReading() const;
    // True while a folder asked for has not answered.
    bool isWaiting() const { return bool(m_next); }
    Busy busy() const { return m_busy; }
    // The folder asked for and not answered yet; empty when none is.
    QString waitedPath() const;

signals:
    // The folder asked for, which kept the list waiting, has opened: the
    // list is to move to openedPath(). Its names follow through arrived.
    void opened();
    // The folder asked for, which kept the list waiting, cannot be opened.
    void refused();
    // The next names of the folder shown, in order; done with the last part.
    void arrived(const QStringList &names, bool done);
    // Reading the folder shown failed part way.
    void failed(const QString &problem);
    // busy() or waitedPath() changed.
    void busyChanged();

private:
    void answer(const std::shared_ptr<FolderRead> &read);
    bool takeOpening();
    void takeNames();
    void deliver(QStringList names);
    void sendPart();
    void stopSending();
    void updateBusy();

    const FolderScan::Keep m_keep;
    std::shared_ptr<FileSystem> m_fs;
    // The folder shown (kept for the file list to share, and to be read
    // afresh when asked again), and the one asked for next.
    std::shared_ptr<FolderRead> m_shown;
    std::shared_ptr<FolderRead> m_next;
    bool m_namesTaken = false;
    QString m_openedPath;
    QString m_problem;
    bool m_refusedExists = false;
    bool m_refusedFolder = false;
    bool m_refusedUnasked = false;
    QStringList m_pending;
    qsizetype m_sent = 0;
    QTimer m_parts;
    QTimer m_slow;
    QTimer m_silent;
    bool m_silentNow = false;
    bool m_reading = false;
    bool m_slowPassed = false;
    bool m_readAsked = false;
    Busy m_busy = Busy::Idle;
    QString m_busyPath;
};

} // namespace fabro
