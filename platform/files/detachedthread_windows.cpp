#include "files/detachedthread.h"

#include <memory>

#include <process.h>
#include <windows.h>

namespace fabro {

// The system's own thread, its handle closed at once, rather than a
// detached std::thread: under the compiler's POSIX thread layer, detaching
// threads that end at once, as a worker for a drive that answers does,
// corrupts the heap or hangs the program within a few thousand threads.
bool startDetachedThread(std::function<void()> work)
{
    auto task = std::make_unique<std::function<void()>>(std::move(work));
    const auto run = [](void *arg) -> unsigned {
        const std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()> *>(arg));
        (*task)();
        return 0;
    };
    const uintptr_t thread = _beginthreadex(nullptr, 0, run, task.get(), 0, nullptr);
    if (!thread)
        return false;
    task.release();
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

} // namespace fabro
