#pragma once

#include <QtGlobal>

namespace fabro::test {

// Drops the offscreen platform's notes that it cannot raise a window or grab
// the keyboard: thousands of them would drown what matters. Everything else
// goes on to the test framework.
void quietPlatform();

} // namespace fabro::test
