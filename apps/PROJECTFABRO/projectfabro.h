#pragma once

namespace fabro {
class Program;

// The earlier three-window build, without the orders list.
void buildPROJECTFABRO(Program &program);
} // namespace fabro
