/*
 * Adds Form1, Form2 and frmzamowienie themselves, with no derived variants in their place.
 */
#include "projectfabro2.h"

#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "kernel/program.h"

namespace fabro {

void buildPROJECTFABRO2(Program &program)
{
    program.add<Form1>();
    program.add<Form2>();
    program.add<frmzamowienie>();
}

} // namespace fabro
