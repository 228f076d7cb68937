/*
 * Adapts Form1 by editing its declaration before construction, and overrides zamowienia so that it
 * goes straight to openOrderWindow with "spodnie", with no choice in between.
 */
#include "projectfabroform1.h"

#include "form1.h"
#include "kernel/program.h"

namespace fabro {

ProjectfabroForm1::ProjectfabroForm1(Program &program)
    : Form1(program, declaration())
{
}

FormSpec ProjectfabroForm1::declaration()
{
    FormSpec f = Form1::declaration().without({Form1Names::LISTMENUZAM});
    f.picture.clear();
    f.placement = Placement::Desktop;
    return f;
}

void ProjectfabroForm1::zamowienia()
{
    ukryjwszystko();
    openOrderWindow("spodnie");
}

} // namespace fabro
