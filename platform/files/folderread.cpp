/*
 * Reads a folder's names on a disk gatherer's thread and lets several holders share one read. The
 * thread publishes two answers under the read's lock, first how the opening went and then the
 * names; each wakes waitFor and queues the holders' callbacks. The question put to the disk owns
 * only the Data, not the FolderRead, so when the last holder lets go the destructor runs and tells
 * the thread to stop.
 */
#include "files/folderread.h"

#include "files/diskgatherer.h"
#include "files/names.h"
#include "files/paths.h"
#include "texts/runtimetexts.h"

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace fabro {

namespace {

using Clock = std::chrono::steady_clock;

// How long a finished read is still shared: the file list set to the folder
// that the folder list has just opened, inside its Change, takes its names.
constexpr auto SharedFor = std::chrono::seconds(1);

} // namespace

// Owned by the FolderRead and by the question in hand, whichever lasts longer, so the thread can
// finish writing after the holders have gone.
struct FolderRead::Data : std::enable_shared_from_this<FolderRead::Data> {
    QString path;
    bool climb = false;
    // No holder is left: the thread stops reading.
    std::atomic<bool> dropped{false};

    mutable std::mutex lock;
    std::condition_variable changed;
    Opening opening;
    Names names;
    Clock::time_point finishedAt;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> holders;

    // Under the lock: writes an answer, wakes whoever waits for it and tells
    // every holder on its thread.
    template <class F> void answer(F fill)
    {
        std::lock_guard<std::mutex> hold(lock);
        fill();
        changed.notify_all();
        // The callbacks are queued, not called here, so they can take this lock through opening or
        // names. A folder that opens and is read to its end tells each holder registered by then
        // twice.
        for (const auto &[holder, told] : holders)
            tellLater(holder, told);
    }

    void ask(const std::shared_ptr<FileSystem> &fs, const void *asker);
    void run(FileSystem &fs);
    void refuse(const QString &problem);
};

namespace {

// The reads in hand, by folder and climb, for sharing.
std::mutex readsLock;
// Weak pointers: the table must not keep a read alive, or its destructor would not run and the
// thread would not stop.
QHash<QString, std::weak_ptr<FolderRead>> &reads()
{
    static QHash<QString, std::weak_ptr<FolderRead>> r;
    return r;
}

QString keyOf(const QString &path, bool climb)
{
    // A path cannot contain a null character, so a climbing read of "/gry" never shares a key with
    // a plain one.
    return climb ? path + QChar(0) : path;
}

} // namespace

FolderRead::FolderRead(std::shared_ptr<Data> data)
    : d(std::move(data))
{
}

FolderRead::~FolderRead()
{
    d->dropped = true;
    std::lock_guard<std::mutex> hold(readsLock);
    const auto it = reads().constFind(keyOf(d->path, d->climb));
    // A newer read may have taken this key meanwhile; its entry has not expired and stays.
    if (it != reads().cend() && it->expired())
        reads().erase(it);
}

std::shared_ptr<FolderRead> FolderRead::of(const std::shared_ptr<FileSystem> &fs, const QString &path, bool climb,
                                           const void *asker, const std::shared_ptr<FolderRead> &notThis)
{
    const QString key = keyOf(path, climb);
    {
        std::lock_guard<std::mutex> hold(readsLock);
        // A caller that wants the folder read again passes its present read as notThis and is not
        // given it back.
        if (std::shared_ptr<FolderRead> read = reads().value(key).lock(); read && read != notThis) {
            std::lock_guard<std::mutex> holdRead(read->d->lock);
            // A read finished 0.4 s ago is shared, one finished 1.2 s ago is not. A failed opening
            // leaves the names unfinished and so counts as fresh here, which is why it is ruled
            // out separately below.
            const bool fresh = !read->d->names.finished || Clock::now() - read->d->finishedAt < SharedFor;
            // A read that failed is not shared: asking again may go better.
            if (fresh && !(read->d->opening.answered && !read->d->opening.opened) && read->d->names.ok)
                return read;
        }
    }
    auto data = std::make_shared<Data>();
    data->path = path;
    data->climb = climb;
    std::shared_ptr<FolderRead> read(new FolderRead(data));
    {
        std::lock_guard<std::mutex> hold(readsLock);
        reads().insert(key, read);
    }
    // Asked with readsLock released, because a file system that answers at once does the whole
    // read inside this call.
    data->ask(fs, asker);
    return read;
}

void FolderRead::Data::ask(const std::shared_ptr<FileSystem> &fs, const void *asker)
{
    askDisk(*fs, path, asker, [self = shared_from_this(), fs](DiskGatherer::Turn turn) {
        switch (turn) {
        case DiskGatherer::Turn::Run:
            self->run(*fs);
            break;
        case DiskGatherer::Turn::NotAnswering:
            self->refuse(runtimetexts::driveNotAnswering(shortPath(self->path, 40)));
            break;
        case DiskGatherer::Turn::NoThread:
            self->refuse(runtimetexts::noReaderThread(shortPath(self->path)));
            break;
        }
    });
}

void FolderRead::Data::refuse(const QString &problem)
{
    answer([&] { opening = {.answered = true, .unasked = true, .openedPath = path, .problem = problem}; });
}

void FolderRead::Data::run(FileSystem &fs)
{
    // The question may have waited behind others for the drive; if the holders left meanwhile, the
    // disk is not touched.
    if (dropped)
        return;
    QString at = path;
    std::unique_ptr<FolderScan> scan = fs.openFolder(at, FolderScan::Keep::Both);
    // Taken before the climb, so the problem and the kind describe the folder asked for. If
    // "/a/b/c" and "/a/b" cannot be opened, openedPath becomes "/a" while problem still tells of
    // "/a/b/c".
    const QString problem = scan->problem();
    PathKind kind;
    if (!scan->ok())
        kind = fs.look(at);
    while (!scan->ok() && climb && !dropped) {
        const QString above = folderAbove(at);
        if (above == at)
            break;
        at = above;
        scan = fs.openFolder(at, FolderScan::Keep::Both);
    }
    const bool opened = scan->ok();
    // Published before the names are read, so holders learn where the read landed without waiting
    // for a large folder.
    answer([&] { opening = {.answered = true, .opened = opened, .openedPath = at, .problem = problem, .kind = kind}; });
    if (!opened)
        return;
    // Read in portions so that dropped is looked at between them.
    while (!dropped && !scan->readSome(1024)) { }
    if (dropped)
        return;
    // Sorted here, away from the window's thread.
    const bool ok = scan->ok();
    const QString readProblem = scan->problem();
    // A read that broke off gives no names at all rather than part of them.
    QStringList folders = ok ? scan->takeFolders() : QStringList();
    QStringList files = ok ? scan->takeFiles() : QStringList();
    answer([&] {
        names.finished = true;
        names.ok = ok;
        names.problem = readProblem;
        names.folders = std::move(folders);
        names.files = std::move(files);
        finishedAt = Clock::now();
    });
}

QString FolderRead::path() const
{
    return d->path;
}

void FolderRead::tell(QObject *holder, std::function<void()> told)
{
    // Answers given before this call are not told again; a holder joining a shared read finds them
    // through opening and names.
    std::lock_guard<std::mutex> hold(d->lock);
    d->holders.emplace_back(QPointer<QObject>(holder), std::move(told));
}

Clock::duration FolderRead::waitFor(Clock::duration wait, Clock::duration namesWait)
{
    const auto began = Clock::now();
    std::unique_lock<std::mutex> hold(d->lock);
    // The two waits add up: 100 ms and 50 ms hold the caller for about 150 ms at most. The second
    // is skipped when the opening failed, was refused or has not come in time.
    d->changed.wait_for(hold, wait, [&] { return d->opening.answered; });
    if (d->opening.opened)
        d->changed.wait_for(hold, namesWait, [&] { return d->names.finished; });
    return Clock::now() - began;
}

FolderRead::Opening FolderRead::opening() const
{
    std::lock_guard<std::mutex> hold(d->lock);
    return d->opening;
}

FolderRead::Names FolderRead::names() const
{
    std::lock_guard<std::mutex> hold(d->lock);
    return d->names;
}

} // namespace fabro
