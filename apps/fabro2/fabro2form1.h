#pragma once

#include "form1.h"

namespace fabro {

// The main window built alone: the choices that lead to the order window or
// the file window keep it on screen and say that this build has no such
// window yet.
class Fabro2Form1 : public Form1 {
    Q_OBJECT
public:
    explicit Fabro2Form1(Program &program);

    void zamowspodnie() override;
    void zamowkoszule() override;
    void mnladuj_Click() override;
    void mnzapisz_Click() override;
};

} // namespace fabro
