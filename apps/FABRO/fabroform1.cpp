/*
 * Derives a reduced main window from Form1. The constructor hands Form1 a trimmed copy of Form1's
 * own declaration, and companyMenu shortens the inherited list.
 */
#include "fabroform1.h"
#include "form1.h"

namespace fabro {

// declaration() is static, so it can run before the Form1 base exists.
FabroForm1::FabroForm1(Program &program)
    : Form1(program, declaration())
{
}

FormSpec FabroForm1::declaration()
{
    FormSpec f = Form1::declaration()
                     .without({Form1Names::LBLNAZWAFIRMY, Form1Names::TXTNAZWAFIRMY, Form1Names::LBLDATA,
                               Form1Names::LISTMENUZAM, Form1Names::LBLNAZWAC, Form1Names::LBLNAZWA})
                     .withoutMenus();
    f.picture.clear();
    f.placement = Placement::Desktop;
    ControlSpec &add = f.control(Form1Names::CMDDODAJ);
    add.text = "DODAJ DO OFERTTY";
    add.font = {};
    f.control(Form1Names::LBLKASA2).background = {};
    return f;
}

std::vector<std::pair<QString, Form1::Procedure>> FabroForm1::companyMenu() const
{
    auto items = Form1::companyMenu();
    // Keeps the first two entries in inherited order; a shorter list would be padded with empty
    // ones.
    items.resize(2);
    return items;
}

} // namespace fabro
