/*
 * Registers three derived forms with the program, in this order: main window, file window, order
 * window.
 */
#include "projectfabro.h"

#include "kernel/program.h"
#include "projectfabrofiles.h"
#include "projectfabroform1.h"
#include "projectfabroorder.h"

namespace fabro {

void buildPROJECTFABRO(Program &program)
{
    program.add<ProjectfabroForm1>();
    program.add<ProjectfabroFiles>();
    program.add<ProjectfabroOrder>();
}

} // namespace fabro
