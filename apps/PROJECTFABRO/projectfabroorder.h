#pragma once

#include "frmzamowienie.h"

namespace fabro {

// The first order window: five controls, no way back, and the product field
// left at its stored text when the window loads.
class ProjectfabroOrder : public frmzamowienie {
    Q_OBJECT
public:
    explicit ProjectfabroOrder(Program &program);
    static FormSpec declaration();

protected:
    void Form_Load() override;
};

} // namespace fabro
