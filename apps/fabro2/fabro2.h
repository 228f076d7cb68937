#pragma once

namespace fabro {
class Program;

// The main window of PROJECTFABRO2 on its own.
void buildfabro2(Program &program);
} // namespace fabro
