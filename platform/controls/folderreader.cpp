/*
 * Brings one folder's names to its owner without blocking for long, keeping two reads apart:
 * m_next, asked for but not yet taken up, and m_shown, the one delivered. open waits briefly for
 * an answer; takeOpening turns m_next into m_shown if the folder opened, either within open or
 * later from answer, which then emits opened or refused. Once it is open, the owner calls read,
 * which lets the names out in parts through arrived.
 */
#include "controls/folderreader.h"

#include "controls/listpacing.h"
#include "files/filesystem.h"
#include "files/folderread.h"

#include <algorithm>

namespace fabro {

FolderReader::FolderReader(FolderScan::Keep keep, QObject *parent)
    : QObject(parent)
    , m_keep(keep)
    , m_fs(currentFileSystem())
{
    // A zero interval fires once the event loop has handled its waiting events, so the window
    // keeps responding between parts.
    m_parts.setInterval(0);
    connect(&m_parts, &QTimer::timeout, this, &FolderReader::sendPart);
    m_slow.setSingleShot(true);
    m_slow.setInterval(ListPacing::MomentMs);
    connect(&m_slow, &QTimer::timeout, this, [this] {
        m_slowPassed = true;
        updateBusy();
    });
    m_silent.setSingleShot(true);
    m_silent.setInterval(ListPacing::silentMs());
    connect(&m_silent, &QTimer::timeout, this, [this] {
        m_silentNow = true;
        updateBusy();
    });
}

// Dropping a read tells its thread to stop once no other list holds it.
FolderReader::~FolderReader() = default;

FolderReader::Opening FolderReader::open(const QString &path, bool climb)
{
    dropWaiting();
    // Asked again, the folder shown is read afresh, not shared with itself.
    std::shared_ptr<FolderRead> read = FolderRead::of(m_fs, path, climb, this, m_shown);
    m_next = read;
    // The read is held weakly, so that its own callback does not keep it alive after it is
    // dropped.
    read->tell(this, [this, weak = std::weak_ptr<FolderRead>(read)] {
        if (const std::shared_ptr<FolderRead> told = weak.lock())
            answer(told);
    });
    ListPacing::waited(
        read->waitFor(ListPacing::waitLeft(ListPacing::AnswerWait), ListPacing::waitLeft(ListPacing::NamesWait)));
    if (!read->opening().answered) {
        m_silentNow = false;
        m_silent.start();
        updateBusy();
        return Opening::Waiting;
    }
    return takeOpening() ? Opening::Opened : Opening::Refused;
}

bool FolderReader::takeOpening()
{
    const FolderRead::Opening opening = m_next->opening();
    m_openedPath = opening.openedPath;
    m_problem = opening.problem;
    m_refusedExists = opening.kind.exists;
    m_refusedFolder = opening.kind.folder;
    m_refusedUnasked = opening.unasked;
    std::shared_ptr<FolderRead> read = std::exchange(m_next, nullptr);
    m_silent.stop();
    m_silentNow = false;
    if (opening.opened) {
        // Only now is the folder shown given up.
        stopSending();
        m_shown = std::move(read);
        m_namesTaken = false;
        // Set before read is called, so isReading holds from the opening on; m_readAsked keeps the
        // names back until the owner has emptied its list.
        m_reading = true;
        m_readAsked = false;
        m_problem.clear();
    }
    updateBusy();
    return opening.opened;
}

void FolderReader::read()
{
    if (!m_shown || m_readAsked)
        return;
    m_readAsked = true;
    m_slowPassed = false;
    m_slow.start();
    takeNames();
}

void FolderReader::takeNames()
{
    // Reached from read and from answer, whichever finds the names finished; m_namesTaken stops a
    // second delivery.
    const FolderRead::Names names = m_shown->names();
    if (!names.finished || m_namesTaken)
        return;
    m_namesTaken = true;
    if (!names.ok) {
        stopSending();
        emit failed(names.problem);
        return;
    }
    deliver(m_keep == FolderScan::Keep::Files ? names.files : names.folders);
}

void FolderReader::answer(const std::shared_ptr<FolderRead> &read)
{
    if (read == m_next) {
        if (!read->opening().answered)
            return;
        if (takeOpening())
            emit opened();
        else
            emit refused();
        return;
    }
    if (read == m_shown && m_readAsked)
        takeNames();
}

void FolderReader::dropWaiting()
{
    if (!m_next)
        return;
    m_next.reset();
    m_silent.stop();
    m_silentNow = false;
    updateBusy();
}

bool FolderReader::isReading() const
{
    return m_reading;
}

void FolderReader::stopSending()
{
    m_parts.stop();
    m_pending.clear();
    m_sent = 0;
    m_reading = false;
    m_slow.stop();
    m_slowPassed = false;
    updateBusy();
}

void FolderReader::deliver(QStringList names)
{
    m_pending = std::move(names);
    m_sent = 0;
    sendPart();
}

void FolderReader::sendPart()
{
    // If PartSize were 100, 250 names would go as 100, 100 and 50, done with the third. An empty
    // folder still sends one empty part with done set, so the owner learns of the end.
    const qsizetype n = std::min<qsizetype>(ListPacing::PartSize, m_pending.size() - m_sent);
    const bool done = m_sent + n >= m_pending.size();
    const QStringList part = m_sent == 0 && done ? m_pending : m_pending.mid(m_sent, n);
    m_sent += n;
    if (done)
        stopSending();
    else if (!m_parts.isActive())
        m_parts.start();
    // Emitted last, with the state settled, since a receiver may open another folder from here.
    // part keeps its names though stopSending empties m_pending.
    emit arrived(part, done);
}

QString FolderReader::waitedPath() const
{
    return m_next ? m_next->path() : QString();
}

void FolderReader::updateBusy()
{
    // A wait for an opening counts as Reading until m_silent runs out, then as NotAnswering;
    // reading names counts only once m_slow has run out, so a quick folder never turns busy.
    Busy busy = Busy::Idle;
    if (m_next && m_silentNow)
        busy = Busy::NotAnswering;
    else if (m_next || (m_reading && m_slowPassed))
        busy = Busy::Reading;
    const QString path = waitedPath();
    if (busy == m_busy && path == m_busyPath)
        return;
    m_busy = busy;
    m_busyPath = path;
    emit busyChanged();
}

} // namespace fabro
