/*
 * Cuts frmzamowienie down to a smaller order window. The declaration is copied from the base,
 * stripped, rearranged and given a new Escape rule before the constructor passes it on; loading
 * then only copies the warehouse list.
 */
#include "projectfabroorder.h"
#include "frmzamowienie.h"

namespace fabro {

ProjectfabroOrder::ProjectfabroOrder(Program &program)
    : frmzamowienie(program, declaration())
{
}

FormSpec ProjectfabroOrder::declaration()
{
    FormSpec f = frmzamowienie::declaration().without(
        {frmzamowienieNames::CMDWROC, frmzamowienieNames::CMDDODAJDOLISTY, frmzamowienieNames::Command1,
         frmzamowienieNames::txtzapotrz, frmzamowienieNames::TXTJEANSWMAG, frmzamowienieNames::TXTJEANSZAMOWIC,
         frmzamowienieNames::Label1, frmzamowienieNames::Label2, frmzamowienieNames::Label3, frmzamowienieNames::Label4,
         frmzamowienieNames::Label5, frmzamowienieNames::LBLZAMJEANSKOLOR, frmzamowienieNames::LBLTYPDODATKI});
    // The four controls moved here must be absent from the removal list above, since each is
    // looked up by name in the stripped spec.
    f.control(frmzamowienieNames::listwmagazynie).place = {360, 1320, 9255, 1560};
    f.control(frmzamowienieNames::txttowzam).place = {360, 3600, 5295, 495};
    f.control(frmzamowienieNames::txtilejest).place = {3720, 3120, 1935, 285};
    f.control(frmzamowienieNames::txtzamowic).place = {8160, 3840, 1455, 285};
    // Without "WRÓĆ", Escape leaves the way the close box does.
    f.escapeButton.clear();
    f.escapeCloses = true;
    return f;
}

void ProjectfabroOrder::Form_Load()
{
    // The base Form_Load is not called, so nothing it would set up happens here.
    copyWarehouseList();
}

} // namespace fabro
