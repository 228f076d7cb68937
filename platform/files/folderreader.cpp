#include "folderreader.h"

#include "filesystem.h"
#include "paths.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace fabro {

namespace {

// How long the window's thread waits for a disk: a folder on a disk that
// answers is usually read whole by then.
constexpr auto AnswerWait = std::chrono::milliseconds(40);
// How long it waits in one turn of its event loop, all lists together (the
// folder list and, inside its Change, the file list): inside the 100 ms a
// window may take to answer.
constexpr auto TurnWait = std::chrono::milliseconds(60);
// How many names the list takes in one turn of the event loop.
constexpr int PartSize = 2000;
// How long a read goes on before the list says it is reading.
constexpr int MomentMs = 250;
// How long a disk may keep silent before the list says it does not answer.
constexpr int SilentMs = 1500;

// How long it waits for the rest of a folder that has opened: the names
// then come later, as for any large folder.
constexpr auto NamesWait = std::chrono::milliseconds(15);

std::chrono::steady_clock::duration waitedThisTurn{};
bool turnEndAsked = false;

// Each press of a key or a button starts the player's next action afresh.
class ActionStart : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            waitedThisTurn = {};
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// What is left of this turn's waiting, at most most.
std::chrono::steady_clock::duration waitLeft(std::chrono::steady_clock::duration most)
{
    static const bool watching = [] {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(new ActionStart(app));
        return true;
    }();
    Q_UNUSED(watching);
    if (!turnEndAsked) {
        turnEndAsked = true;
        // Runs once the event loop turns again, after the player's event.
        QTimer::singleShot(0, [] {
            waitedThisTurn = {};
            turnEndAsked = false;
        });
    }
    const auto left = TurnWait - waitedThisTurn;
    return std::clamp<std::chrono::steady_clock::duration>(left, {}, most);
}

} // namespace

// One folder asked of a worker. The worker writes its answers under the
// lock and posts them to the reader while the reader still wants them; the
// reader may also wait a moment for them on the lock.
struct FolderReader::Job {
    QString path;
    bool climb = false;
    std::atomic<bool> dropped{false};
    std::mutex lock;
    std::condition_variable changed;
    FolderReader *reader = nullptr;

    // Written by the worker.
    bool answeredOpen = false;
    bool opened = false;
    QString openedPath;
    QString problem;
    PathKind kind;
    bool finished = false;
    bool readOk = true;
    QString readProblem;
    QStringList names;

    // The window's thread only.
    bool openTaken = false;
    bool namesTaken = false;

    // Under the lock: writes the answer, wakes a waiting reader, and posts
    // it to the reader.
    template <class F> void post(const std::shared_ptr<Job> &self, F fill)
    {
        std::lock_guard<std::mutex> hold(lock);
        fill();
        changed.notify_all();
        if (!reader)
            return;
        FolderReader *r = reader;
        QMetaObject::invokeMethod(
            r, [r, self] { r->answer(self); }, Qt::QueuedConnection);
    }
};

FolderReader::FolderReader(FolderScan::Keep keep, QObject *parent)
    : QObject(parent)
    , m_keep(keep)
    , m_fs(currentFileSystem())
{
    m_parts.setInterval(0);
    connect(&m_parts, &QTimer::timeout, this, &FolderReader::sendPart);
    m_slow.setSingleShot(true);
    m_slow.setInterval(MomentMs);
    connect(&m_slow, &QTimer::timeout, this, [this] {
        m_slowPassed = true;
        updateBusy();
    });
    m_silent.setSingleShot(true);
    m_silent.setInterval(SilentMs);
    connect(&m_silent, &QTimer::timeout, this, [this] {
        m_silentNow = true;
        updateBusy();
    });
}

// The list is being taken down around the reader: only the workers are told.
FolderReader::~FolderReader()
{
    drop(m_shown);
    drop(m_next);
}

void FolderReader::drop(const std::shared_ptr<Job> &job)
{
    if (!job)
        return;
    std::lock_guard<std::mutex> hold(job->lock);
    job->dropped = true;
    job->reader = nullptr;
}

std::shared_ptr<FolderReader::Job> FolderReader::start(const QString &path, bool climb)
{
    auto job = std::make_shared<Job>();
    job->path = path;
    job->climb = climb;
    job->reader = this;
    const FolderScan::Keep keep = m_keep;
    startDiskWorker([job, keep, fs = m_fs] {
        QString at = job->path;
        std::unique_ptr<FolderScan> scan = fs->openFolder(at, keep);
        const QString problem = scan->problem();
        PathKind kind;
        if (!scan->ok())
            kind = fs->look(at);
        while (!scan->ok() && job->climb && !job->dropped) {
            const QString above = folderAbove(at);
            if (above == at)
                break;
            at = above;
            scan = fs->openFolder(at, keep);
        }
        const bool opened = scan->ok();
        job->post(job, [&] {
            job->answeredOpen = true;
            job->opened = opened;
            job->openedPath = at;
            job->problem = problem;
            job->kind = kind;
        });
        if (!opened)
            return;
        while (!job->dropped && !scan->readSome(1024)) { }
        if (job->dropped)
            return;
        // Sorted here, away from the window's thread.
        const bool ok = scan->ok();
        const QString readProblem = scan->problem();
        QStringList names = !ok               ? QStringList()
            : keep == FolderScan::Keep::Files ? scan->takeFiles()
                                              : scan->takeFolders();
        job->post(job, [&] {
            job->finished = true;
            job->readOk = ok;
            job->readProblem = readProblem;
            job->names = std::move(names);
        });
    });
    return job;
}

FolderReader::Opening FolderReader::open(const QString &path, bool climb)
{
    dropWaiting();
    std::shared_ptr<Job> job = start(path, climb);
    m_next = job;
    {
        std::unique_lock<std::mutex> hold(job->lock);
        auto began = std::chrono::steady_clock::now();
        job->changed.wait_for(hold, waitLeft(AnswerWait), [&] { return job->answeredOpen; });
        waitedThisTurn += std::chrono::steady_clock::now() - began;
        if (job->answeredOpen && job->opened) {
            began = std::chrono::steady_clock::now();
            job->changed.wait_for(hold, waitLeft(NamesWait), [&] { return job->finished; });
            waitedThisTurn += std::chrono::steady_clock::now() - began;
        }
        if (!job->answeredOpen) {
            hold.unlock();
            m_silentNow = false;
            m_silent.start();
            updateBusy();
            return Opening::Waiting;
        }
    }
    return takeOpening(job) ? Opening::Opened : Opening::Refused;
}

bool FolderReader::takeOpening(const std::shared_ptr<Job> &job)
{
    bool opened;
    {
        std::lock_guard<std::mutex> hold(job->lock);
        opened = job->opened;
        m_openedPath = job->openedPath;
        m_problem = job->problem;
        m_refusedExists = job->kind.exists;
        m_refusedFolder = job->kind.folder;
    }
    job->openTaken = true;
    m_next.reset();
    m_silent.stop();
    m_silentNow = false;
    if (opened) {
        // Only now is the folder shown given up.
        drop(m_shown);
        stopSending();
        m_shown = job;
        m_reading = true;
        m_readAsked = false;
        m_problem.clear();
    }
    updateBusy();
    return opened;
}

void FolderReader::read()
{
    if (!m_shown || m_readAsked)
        return;
    m_readAsked = true;
    m_slowPassed = false;
    m_slow.start();
    takeNames(m_shown);
}

void FolderReader::takeNames(const std::shared_ptr<Job> &job)
{
    bool ok;
    QString problem;
    QStringList names;
    {
        std::lock_guard<std::mutex> hold(job->lock);
        if (!job->finished || job->namesTaken)
            return;
        job->namesTaken = true;
        ok = job->readOk;
        problem = job->readProblem;
        names = std::move(job->names);
    }
    m_shown.reset();
    if (!ok) {
        stopSending();
        emit failed(problem);
        return;
    }
    deliver(std::move(names));
}

void FolderReader::answer(const std::shared_ptr<Job> &job)
{
    if (job == m_next && !job->openTaken) {
        bool answered;
        {
            std::lock_guard<std::mutex> hold(job->lock);
            answered = job->answeredOpen;
        }
        if (!answered)
            return;
        if (takeOpening(job))
            emit opened();
        else
            emit refused();
        return;
    }
    if (job == m_shown && m_readAsked)
        takeNames(job);
}

void FolderReader::dropWaiting()
{
    if (!m_next)
        return;
    drop(m_next);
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
    const qsizetype n = std::min<qsizetype>(PartSize, m_pending.size() - m_sent);
    const bool done = m_sent + n >= m_pending.size();
    const QStringList part = m_sent == 0 && done ? m_pending : m_pending.mid(m_sent, n);
    m_sent += n;
    if (done)
        stopSending();
    else if (!m_parts.isActive())
        m_parts.start();
    emit arrived(part, done);
}

QString FolderReader::waitedPath() const
{
    return m_next ? m_next->path : QString();
}

void FolderReader::updateBusy()
{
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
