#pragma once

#include "form1.h"

namespace fabro {

// The main window of the earlier three-window build: no photograph, placed by
// the desktop, no orders list; "6. ZAMÓWIENIA" opens the order window at once.
class ProjectfabroForm1 : public Form1 {
    Q_OBJECT
public:
    explicit ProjectfabroForm1(Program &program);
    static FormSpec declaration();

    void zamowienia() override;
};

} // namespace fabro
