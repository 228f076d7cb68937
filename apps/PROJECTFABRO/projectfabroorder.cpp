#include "projectfabroorder.h"

namespace fabro {

ProjectfabroOrder::ProjectfabroOrder(Program &program)
    : frmzamowienie(program, declaration())
{
}

FormSpec ProjectfabroOrder::declaration()
{
    FormSpec f = frmzamowienie::declaration().without({"CMDWROC", "CMDDODAJDOLISTY", "Command1", "txtzapotrz",
                                                        "TXTJEANSWMAG", "TXTJEANSZAMOWIC", "Label1", "Label2", "Label3",
                                                        "Label4", "Label5", "LBLZAMJEANSKOLOR", "LBLTYPDODATKI"});
    f.control("listwmagazynie").place = {360, 1320, 9255, 1560};
    f.control("txttowzam").place = {360, 3600, 5295, 495};
    f.control("txtilejest").place = {3720, 3120, 1935, 285};
    f.control("txtzamowic").place = {8160, 3840, 1455, 285};
    // Without "WRÓĆ", Escape leaves the way the close box does.
    f.escapeButton.clear();
    f.escapeCloses = true;
    return f;
}

void ProjectfabroOrder::Form_Load()
{
    copyWarehouseList();
}

} // namespace fabro
