#pragma once

#include "form.h"

namespace fabro {

// The load and save window: drive, folder and file lists and a name box under
// a label that names the operation and performs it when clicked. Nothing is
// read or written.
class Form2 : public Form {
    Q_OBJECT
public:
    explicit Form2(Program &program, FormSpec declaration = Form2::declaration());
    static FormSpec declaration();

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    virtual void Lblplikoperacja_Click();

protected:
    void Form_Load() override;
    void bindHandlers() override;
};

} // namespace fabro
