#include "fabroform1.h"

namespace fabro {

FabroForm1::FabroForm1(Program &program)
    : Form1(program, declaration())
{
}

FormSpec FabroForm1::declaration()
{
    FormSpec f = Form1::declaration()
                     .without({"LBLNAZWAFIRMY", "TXTNAZWAFIRMY", "LBLDATA", "LISTMENUZAM", "LBLNAZWAC", "LBLNAZWA"})
                     .withoutMenus();
    f.picture.clear();
    f.placement = Placement::Desktop;
    ControlSpec &add = f.control("CMDDODAJ");
    add.text = "DODAJ DO OFERTTY";
    add.font = {};
    f.control("LBLKASA2").background = {};
    return f;
}

std::vector<std::pair<QString, Form1::Procedure>> FabroForm1::companyMenu() const
{
    auto items = Form1::companyMenu();
    items.resize(2);
    return items;
}

} // namespace fabro
