#pragma once

#include "files/filesystem.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace fabro {

class FileSystem;

// One folder opened and read through the disk gatherer, its subfolders and
// its files together, for whoever holds it: the folder list and the file
// list set to the folder it has just opened share one read. Everything is
// asked on the gatherer's threads; what the disk answers is kept here under
// a lock, and each holder is told, on its own thread, while it is there.
class FolderRead {
public:
    // What came of opening the folder.
    struct Opening {
        bool answered = false;
        bool opened = false;
        // The disk was not asked: its drive does not answer, or the system
        // gave no thread to ask it on. problem says which.
        bool unasked = false;
        QString openedPath; // climbed to, when asked with climb
        QString problem;    // why it was refused, in Polish
        PathKind kind;      // what is at the path refused
    };
    // What came of reading it to its end.
    struct Names {
        bool finished = false;
        bool ok = true;
        QString problem;
        QStringList folders;
        QStringList files;
    };

    // A read of path, shared with any holder that has one in hand or has
    // just finished one (for the same climb); else a new one, asked of the
    // disk, in place of what asker asked of the same drive before that no
    // thread has taken up yet. notThis is never shared (the read that a
    // holder has and wants done again). With climb, a folder that cannot be
    // opened gives way to the nearest one above that can.
    static std::shared_ptr<FolderRead> of(const std::shared_ptr<FileSystem> &fs, const QString &path, bool climb,
                                          const void *asker, const std::shared_ptr<FolderRead> &notThis = {});
    ~FolderRead();

    QString path() const;
    // Told on the holder's thread whenever the opening or the names come, as
    // long as holder is there.
    void tell(QObject *holder, std::function<void()> told);
    // Waits at most wait for the opening; then, if it opened, at most
    // namesWait for the names. Gives how long it waited.
    std::chrono::steady_clock::duration waitFor(std::chrono::steady_clock::duration wait,
                                                std::chrono::steady_clock::duration namesWait);
    Opening opening() const;
    Names names() const;

    FolderRead(const FolderRead &) = delete;
    FolderRead &operator=(const FolderRead &) = delete;

private:
    struct Data;
    explicit FolderRead(std::shared_ptr<Data> data);
    const std::shared_ptr<Data> d;
};

} // namespace fabro
