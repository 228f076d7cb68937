/*
 * Narrows Form2 by dropping two controls from its declaration, and answers the operation's click
 * by swapping this window for the startup form.
 */
#include "projectfabrofiles.h"

#include "form2.h"
#include "kernel/program.h"

namespace fabro {

ProjectfabroFiles::ProjectfabroFiles(Program &program)
    : Form2(program, Form2::declaration().without({Form2Names::ProgressBar1, Form2Names::Timer1}))
{
}

void ProjectfabroFiles::Lblplikoperacja_Click()
{
    setVisible(false);
    program().startupForm().setVisible(true);
}

} // namespace fabro
