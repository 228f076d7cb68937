#include "projectfabrofiles.h"

#include "program.h"

namespace fabro {

ProjectfabroFiles::ProjectfabroFiles(Program &program)
    : Form2(program, Form2::declaration().without({"ProgressBar1", "Timer1"}))
{
}

void ProjectfabroFiles::Lblplikoperacja_Click()
{
    setVisible(false);
    program().startupForm().setVisible(true);
}

} // namespace fabro
