#pragma once

#include <QString>

#include <memory>

// A network share whose server went away: a FUSE file system, mounted where
// asked, whose every answer waits until wake (then each one is an error).
// It poses as an sshfs share, so that the drive list takes it for a network
// drive. Mounting needs /dev/fuse and root; mounted() says whether it
// worked, why() why not.
class DeadShare {
public:
    explicit DeadShare(const QString &mountPoint);
    // Wakes what waits and unmounts.
    ~DeadShare();
    DeadShare(const DeadShare &) = delete;
    DeadShare &operator=(const DeadShare &) = delete;

    bool mounted() const;
    QString why() const;
    QString mountPoint() const;
    // From now on every question is answered, with an error.
    void wake();
    // How many questions have come and not been answered.
    int waiting() const;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};
