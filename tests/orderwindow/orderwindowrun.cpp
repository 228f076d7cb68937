/*
 * The returned builder captures the watch by reference and adds Form1, Form2 and the watched order
 * window in turn.
 */
#include "orderwindowrun.h"

#include "form1.h"
#include "form2.h"
#include "watchedorderwindow.h"

namespace fabro::test {

ProgramBuilder watchedProgram(LoadWatch &watch)
{
    return [&watch](Program &program) {
        program.add<Form1>();
        program.add<Form2>();
        program.add<WatchedOrderWindow>(watch);
    };
}

} // namespace fabro::test
