/*
 * Registers a single form, FabroForm1, with the program it is given.
 */
#include "fabro.h"

#include "fabroform1.h"
#include "kernel/program.h"

namespace fabro {

void buildFABRO(Program &program)
{
    program.add<FabroForm1>();
}

} // namespace fabro
