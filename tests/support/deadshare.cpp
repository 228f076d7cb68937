/*
 * Mounts a FUSE file system whose handlers sleep on a condition variable until wake sets a flag,
 * then answer with an error. The constructor checks what mounting needs, mounts and starts a
 * thread on libfuse's loop; where a step fails it leaves a reason in why and no mount. Server is
 * shared between that thread and the test's, its lock guarding awake.
 */
#include "deadshare.h"

#include <QFile>

#ifdef FABRO_HAVE_FUSE
#define FUSE_USE_VERSION 31
#include <fuse.h>
#endif

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

struct DeadShare::Server {
    QString mountPoint;
    QString why;
    bool mounted = false;
    std::mutex lock;
    std::condition_variable woken;
    bool awake = false;
    std::atomic<int> waiting{0};
#ifdef FABRO_HAVE_FUSE
    fuse *fs = nullptr;
    std::thread loop;

    // Every question waits here until the share wakes.
    static int silence()
    {
        // No init handler is set, so private_data stays the Server that was given to fuse_new.
        auto *self = static_cast<Server *>(fuse_get_context()->private_data);
        ++self->waiting;
        std::unique_lock<std::mutex> l(self->lock);
        // The flag is tested before sleeping, so a question that comes after wake is answered at
        // once, and a spurious wake-up goes back to sleep.
        self->woken.wait(l, [self] { return self->awake; });
        --self->waiting;
        return -EIO;
    }
#endif
};

DeadShare::DeadShare(const QString &mountPoint)
    : m_server(std::make_unique<Server>())
{
    m_server->mountPoint = mountPoint;
#ifndef FABRO_HAVE_FUSE
    m_server->why = QStringLiteral("built without libfuse3");
#else
    if (::geteuid() != 0) {
        m_server->why = QStringLiteral("mounting needs root");
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_server->why = QStringLiteral("no /dev/fuse");
        return;
    }
    static fuse_operations ops = [] {
        fuse_operations o{};
        o.getattr = [](const char *, struct stat *, fuse_file_info *) { return Server::silence(); };
        o.opendir = [](const char *, fuse_file_info *) { return Server::silence(); };
        o.readdir = [](const char *, void *, fuse_fill_dir_t, off_t, fuse_file_info *, fuse_readdir_flags) {
            return Server::silence();
        };
        o.statfs = [](const char *, struct statvfs *) { return Server::silence(); };
        o.access = [](const char *, int) { return Server::silence(); };
        return o;
    }();
    char name[] = "fabro-serwer";
    char o[] = "-o";
    // The mount table shows the subtype after "fuse.", here as fuse.sshfs.
    char subtype[] = "subtype=sshfs,fsname=serwer:/dom";
    char *argv[] = {name, o, subtype, nullptr};
    fuse_args args = FUSE_ARGS_INIT(3, argv);
    m_server->fs = fuse_new(&args, &ops, sizeof ops, m_server.get());
    // fuse_new copies what it keeps; the copies libfuse made of the
    // arguments while parsing them are ours to free.
    fuse_opt_free_args(&args);
    if (!m_server->fs) {
        m_server->why = QStringLiteral("fuse_new failed");
        return;
    }
    if (fuse_mount(m_server->fs, QFile::encodeName(mountPoint).constData()) != 0) {
        m_server->why = QStringLiteral("fuse_mount failed");
        fuse_destroy(m_server->fs);
        // With fs null again the destructor returns early and does not join a thread that was
        // never started.
        m_server->fs = nullptr;
        return;
    }
    m_server->mounted = true;
    // fuse_loop takes one request at a time: while a handler waits, later ones stay queued in the
    // kernel.
    m_server->loop = std::thread([fs = m_server->fs] { fuse_loop(fs); });
#endif
}

DeadShare::~DeadShare()
{
#ifdef FABRO_HAVE_FUSE
    if (!m_server->fs)
        return;
    // Must come before the join: a handler still asleep would keep the loop from returning.
    wake();
    fuse_exit(m_server->fs);
    // Detached, then the kernel ends the connection once the last question
    // has its answer, and the loop's read returns.
    ::umount2(QFile::encodeName(m_server->mountPoint).constData(), MNT_DETACH);
    m_server->loop.join();
    fuse_unmount(m_server->fs);
    fuse_destroy(m_server->fs);
#endif
}

bool DeadShare::mounted() const
{
    return m_server->mounted;
}

QString DeadShare::why() const
{
    return m_server->why;
}

QString DeadShare::mountPoint() const
{
    return m_server->mountPoint;
}

void DeadShare::wake()
{
    // Set under the lock, or a handler between its test of awake and its sleep could miss the
    // notice.
    std::lock_guard<std::mutex> l(m_server->lock);
    m_server->awake = true;
    m_server->woken.notify_all();
}

int DeadShare::waiting() const
{
    return m_server->waiting;
}
