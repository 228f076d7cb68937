/*
 * Registers Fabro2Form1 as the only form of the program.
 */
#include "fabro2.h"

#include "fabro2form1.h"
#include "kernel/program.h"

namespace fabro {

void buildfabro2(Program &program)
{
    program.add<Fabro2Form1>();
}

} // namespace fabro
