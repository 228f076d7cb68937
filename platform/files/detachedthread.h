#pragma once

#include <functional>

namespace fabro {

// Starts work on a thread of its own that nobody joins: it ends when the
// work does, or with the process. False, and the work dropped, when the
// system gives no thread.
bool startDetachedThread(std::function<void()> work);

} // namespace fabro
