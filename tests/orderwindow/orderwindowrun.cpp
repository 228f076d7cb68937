#include "orderwindowrun.h"

#include "form1.h"
#include "form2.h"
#include "watchedorderwindow.h"

namespace fabro::test {

LoadWatch &loadWatch()
{
    static LoadWatch watch;
    return watch;
}

void buildWatchedProgram(Program &program)
{
    loadWatch() = LoadWatch();
    program.add<Form1>();
    program.add<Form2>();
    program.add<WatchedOrderWindow>();
}

} // namespace fabro::test
