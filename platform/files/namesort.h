#pragma once

#include <QStringList>

namespace fabro {

// Sorts names as the lists show them: case-insensitive, each kept byte
// (names.h) where the player sees U+FFFD, ties in code point order.
void sortNames(QStringList &names);

} // namespace fabro
