#include "dirlistreader.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QLabel>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace fabro {

namespace {

// What the window's thread reads before it hands the folder to a worker,
// and how many names the list takes in one turn of the event loop: each well
// inside the 100 ms a window may take to answer.
constexpr int QuickEntries = 2000;
constexpr qint64 QuickMs = 15;
constexpr int PartSize = 2000;
// How long a read goes on before the list says it is reading.
constexpr int MomentMs = 250;

} // namespace

// A read handed to a worker thread. The worker answers only while the
// reader still wants the answer; the lock keeps the reader from going away
// while the answer is posted to it.
struct FolderReader::Job {
    std::atomic<bool> dropped{false};
    std::mutex lock;
    FolderReader *reader = nullptr;
};

FolderReader::FolderReader(FolderScan::Keep keep, QAbstractScrollArea *list)
    : QObject(list)
    , m_keep(keep)
    , m_list(list)
{
    m_parts.setInterval(0);
    connect(&m_parts, &QTimer::timeout, this, &FolderReader::sendPart);
    m_slow.setSingleShot(true);
    m_slow.setInterval(MomentMs);
    connect(&m_slow, &QTimer::timeout, this, [this] { setBusy(true); });
}

// The list is being taken down around the reader: only the worker is told.
FolderReader::~FolderReader()
{
    dropJob();
}

void FolderReader::dropJob()
{
    if (!m_job)
        return;
    std::lock_guard<std::mutex> hold(m_job->lock);
    m_job->dropped = true;
    m_job->reader = nullptr;
}

void FolderReader::cancel()
{
    dropJob();
    m_job.reset();
    m_scan.reset();
    stop();
}

void FolderReader::stop()
{
    m_parts.stop();
    m_pending.clear();
    m_sent = 0;
    m_reading = false;
    m_slow.stop();
    setBusy(false);
}

bool FolderReader::open(const QString &path)
{
    cancel();
    auto scan = std::make_unique<FolderScan>(path, m_keep);
    if (!scan->ok()) {
        m_problem = scan->problem();
        return false;
    }
    m_problem.clear();
    m_scan = std::move(scan);
    return true;
}

void FolderReader::read()
{
    if (!m_scan)
        return;
    m_reading = true;
    QElapsedTimer t;
    t.start();
    bool done = false;
    while (!done && m_scan->size() < QuickEntries && t.elapsed() < QuickMs)
        done = m_scan->readSome(64);
    if (!done) {
        m_slow.start();
        finishOnWorker(std::move(m_scan));
        return;
    }
    std::unique_ptr<FolderScan> scan = std::move(m_scan);
    if (!scan->ok()) {
        m_reading = false;
        emit failed(scan->problem());
        return;
    }
    deliver(m_keep == FolderScan::Keep::Files ? scan->takeFiles() : scan->takeFolders());
}

void FolderReader::finishOnWorker(std::unique_ptr<FolderScan> scan)
{
    auto job = std::make_shared<Job>();
    job->reader = this;
    m_job = job;
    const FolderScan::Keep keep = m_keep;
    QThreadPool::globalInstance()->start([job, keep, scan = std::shared_ptr<FolderScan>(std::move(scan))] {
        while (!job->dropped && !scan->readSome(1024)) {
        }
        if (job->dropped)
            return;
        // Sorted here, away from the window's thread.
        const bool ok = scan->ok();
        const QString problem = scan->problem();
        QStringList names = !ok ? QStringList() : keep == FolderScan::Keep::Files ? scan->takeFiles() : scan->takeFolders();
        std::lock_guard<std::mutex> hold(job->lock);
        if (!job->reader)
            return;
        FolderReader *reader = job->reader;
        QMetaObject::invokeMethod(
            reader,
            [reader, job, ok, problem, names = std::move(names)]() mutable {
                if (reader->m_job != job)
                    return;
                reader->m_job.reset();
                if (!ok) {
                    reader->cancel();
                    emit reader->failed(problem);
                    return;
                }
                reader->deliver(std::move(names));
            },
            Qt::QueuedConnection);
    });
}

void FolderReader::deliver(QStringList names)
{
    m_pending = std::move(names);
    m_sent = 0;
    sendPart();
}

void FolderReader::sendPart()
{
    const qsizetype n = std::min<qsizetype>(PartSize, m_pending.size() - m_sent);
    const bool done = m_sent + n >= m_pending.size();
    const QStringList part = m_sent == 0 && done ? m_pending : m_pending.mid(m_sent, n);
    m_sent += n;
    if (done)
        stop();
    else if (!m_parts.isActive()) {
        m_parts.start();
    }
    emit arrived(part, done);
}

void FolderReader::setBusy(bool busy)
{
    QWidget *view = m_list->viewport();
    if (!busy) {
        if (m_note)
            m_note->hide();
        view->unsetCursor();
        return;
    }
    if (!m_note) {
        m_note = new QLabel(QStringLiteral("Wczytywanie folderu…"), view);
        m_note->setObjectName(QStringLiteral("reading"));
        m_note->setAutoFillBackground(true);
        m_note->setMargin(2);
    }
    m_note->adjustSize();
    m_note->move(0, view->height() - m_note->height());
    m_note->show();
    view->setCursor(Qt::BusyCursor);
}

} // namespace fabro
