#pragma once

#include "form.h"

namespace fabro {

// The order window for one product line, reached from the main window's
// orders list. It copies the main window's warehouse list when it is loaded.
class frmzamowienie : public Form {
    Q_OBJECT
public:
    explicit frmzamowienie(Program &program, FormSpec declaration = frmzamowienie::declaration());
    static FormSpec declaration();

    void listwmagazynie_Click();
    void CMDWROC_Click();

protected:
    void Form_Load() override;
    void bindHandlers() override;
    // Copies the main window's warehouse list, entry by entry.
    void copyWarehouseList();
};

} // namespace fabro
