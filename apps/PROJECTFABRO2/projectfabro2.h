#pragma once

namespace fabro {
class Program;

// The fullest build: the main window, the order window and the file window.
void buildPROJECTFABRO2(Program &program);
} // namespace fabro
