/*
 * Runs the work on a detached standard thread; the exception thrown when none starts becomes
 * false.
 */
#include "files/detachedthread.h"

#include <system_error>
#include <thread>

namespace fabro {

bool startDetachedThread(std::function<void()> work)
{
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

} // namespace fabro
