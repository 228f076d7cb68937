#pragma once

#include "form2.h"

namespace fabro {

// The first file window: no progress bar and no timer; the operation only
// hides it and brings the main window back.
class ProjectfabroFiles : public Form2 {
    Q_OBJECT
public:
    explicit ProjectfabroFiles(Program &program);

    void Lblplikoperacja_Click() override;
};

} // namespace fabro
