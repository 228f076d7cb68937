#pragma once

namespace fabro {
class Program;

// The first build: the main window with its category buttons, company menu,
// warehouse list and product choices.
void buildFABRO(Program &program);
} // namespace fabro
