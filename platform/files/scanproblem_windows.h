#pragma once

#include <QString>

namespace fabro {

// Why a folder cannot be read, in Polish, from the error Windows gave
// (GetLastError()) on opening or reading the folder at path: the texts the
// Linux build gives for the same causes. The error is taken as a number, so
// this header needs no <windows.h>.
QString scanProblem(unsigned long error, const QString &path);

} // namespace fabro
