/*
 * Declares the order window and gives it its behaviour. On loading, it copies the rows of the main
 * window's warehouse list into its own list and puts the first one in the text box for the ordered
 * goods; a click on another row replaces that text. The way back hides this window and shows the
 * startup form again. The main window's list is the source of the rows, so it must be filled
 * before this window loads.
 */
#include "frmzamowienie.h"

#include "game.h"
#include "kernel/program.h"

namespace fabro {

using namespace frmzamowienieNames;

// The declaration is taken by value and moved on to Form, so another window can reuse this
// behaviour with a layout of its own. Its default is computed before the object exists, which is
// why declaration() has to be static.
frmzamowienie::frmzamowienie(Program &program, FormSpec declaration)
    : Form(program, std::move(declaration))
{
}

// Here the labels take part in the tab numbering too: the indexes run from 0 to 17 in the order of
// the entries, so a control put in between means renumbering those after it.
FormSpec frmzamowienie::declaration()
{
    using K = ControlKind;
    using A = Align;
    const Colour lightBlue = Colour::of(192, 192, 255);
    // A system colour, so the labels that use it follow the desktop's colours, while lightBlue
    // stays fixed.
    const Colour face = Colour::system(Colour::Kind::ButtonFace);
    FormSpec f;
    f.name = game::OrderWindow;
    f.caption = QStringLiteral("Zamówienie");
    f.clientWidth = 9930;
    f.clientHeight = 7545;
    f.placement = Placement::Desktop;
    // Refers to a control by name, so the list below must contain CMDWROC. A declaration without
    // that button should leave this field unset.
    f.escapeButton = QString(CMDWROC);
    // clang-format off
    f.controls = {
        {.name = game::OrderProductLine, .kind = K::Label, .text = "co zamawiam", .place = {480, 120, 4215, 615},
         .font = {24, true}, .background = face, .align = A::Centre, .tabIndex = 0},
        {.name = listwmagazynie, .kind = K::ListBox, .accessibleName = "Towary w magazynie", .place = {360, 1320, 5295, 2460}, .font = {12},
         .background = lightBlue, .tabIndex = 1},
        {.name = txttowzam, .kind = K::TextBox, .text = "towar", .accessibleName = "Zamawiany towar", .place = {5760, 1320, 4095, 495},
         .font = {13.5, true}, .background = lightBlue, .tabIndex = 2},
        {.name = txtilejest, .kind = K::TextBox, .text = "jest", .accessibleName = "Ile jest w magazynie", .place = {7920, 1920, 1935, 285},
         .background = lightBlue, .tabIndex = 3},
        {.name = txtzamowic, .kind = K::TextBox, .text = "ilezamowic", .accessibleName = "Ile zamówić", .place = {7920, 2880, 1935, 285},
         .font = {8.25, true}, .background = lightBlue, .tabIndex = 4},
        {.name = txtzapotrz, .kind = K::TextBox, .text = "Text1", .accessibleName = "Obliczone zapotrzebowanie", .place = {5760, 2880, 2055, 285},
         .background = lightBlue, .tabIndex = 5},
        {.name = Label1, .kind = K::Label, .text = "W MAGAZYNIE: ", .place = {5760, 1920, 2055, 255},
         .font = {9.75, true}, .background = face, .align = A::Right, .tabIndex = 6},
        {.name = Label2, .kind = K::Label, .text = "OBLICZONE ZAPOTRZEBOWANIE", .place = {5760, 2280, 2055, 495},
         .font = {8.25, true}, .background = face, .align = A::Centre, .tabIndex = 7},
        {.name = Label3, .kind = K::Label, .text = "TYLE ZAMÓWIĆ  ", .place = {8160, 2280, 1335, 495},
         .font = {9.75, true}, .background = face, .align = A::Centre, .tabIndex = 8},
        {.name = CMDDODAJDOLISTY, .kind = K::CommandButton, .text = "DODAJ DO LISTY",
         .place = {5760, 3240, 4095, 495}, .font = {12, true}, .tabIndex = 9},
        {.name = CMDWROC, .kind = K::CommandButton, .text = "WRÓĆ", .place = {6120, 120, 3495, 1095},
         .font = {24, true}, .tabIndex = 10},
        {.name = Label4, .kind = K::Label, .text = "JEANS", .place = {120, 4080, 1215, 255}, .font = {12},
         .background = lightBlue, .align = A::Right, .tabIndex = 11},
        {.name = LBLZAMJEANSKOLOR, .kind = K::Label, .text = "JEANSKOLOR", .place = {1560, 4080, 2775, 255},
         .font = {12}, .background = lightBlue, .align = A::Centre, .tabIndex = 12},
        {.name = TXTJEANSWMAG, .kind = K::TextBox, .text = "TXTWMAGJEANS", .accessibleName = "Jeansu w magazynie", .place = {4560, 4080, 2055, 285},
         .background = lightBlue, .tabIndex = 13},
        {.name = TXTJEANSZAMOWIC, .kind = K::TextBox, .text = "TXTILEZAM", .accessibleName = "Ile jeansu zamówić", .place = {6720, 4080, 1935, 285},
         .background = lightBlue, .tabIndex = 14},
        {.name = Command1, .kind = K::CommandButton, .text = "DO LISTY", .place = {8760, 3960, 1095, 375},
         .tabIndex = 15},
        {.name = Label5, .kind = K::Label, .text = "DODATKI", .place = {120, 4560, 1215, 255}, .font = {12},
         .background = lightBlue, .align = A::Right, .tabIndex = 16},
        {.name = LBLTYPDODATKI, .kind = K::Label, .text = "LBLTYPDODATKI", .place = {1560, 4560, 2775, 255},
         .font = {12}, .background = lightBlue, .align = A::Centre, .tabIndex = 17},
    };
    // clang-format on
    return f;
}

// The list is bound without a check, and Form_Load looks it up as well, so a declaration given to
// this class must contain listwmagazynie. CMDWROC may be left out.
void frmzamowienie::bindHandlers()
{
    onClick(listwmagazynie, &frmzamowienie::listwmagazynie_Click);
    // The first order window has no way back.
    bindIfDeclared<frmzamowienie>({{CMDWROC, Event::Click, &frmzamowienie::CMDWROC_Click}});
}

void frmzamowienie::copyWarehouseList()
{
    // Taken by reference from the startup form: the rows are read from the live control, as they
    // are at this moment, and not from its declaration.
    ListBox &warehouse = program().startupForm().listBox(game::WarehouseList);
    ListBox &list = listBox(listwmagazynie);
    const int n = warehouse.listCount();
    // Rows are written upwards from 0, so a write is at most one past the rows already there. The
    // list is declared without items and is not cleared here.
    for (int i = 0; i < n; ++i)
        list.setList(i, warehouse.list(i));
}

void frmzamowienie::Form_Load()
{
    copyWarehouseList();
    // Relies on the copy just made: before it, the list has no row 0 to read. With the rows as
    // declared, the box shows "1. SPODNIE", number included.
    textBox(txttowzam).setText(listBox(listwmagazynie).list(0));
}

void frmzamowienie::listwmagazynie_Click()
{
    textBox(txttowzam).setText(listBox(listwmagazynie).text());
}

void frmzamowienie::CMDWROC_Click()
{
    // Hidden, not closed, so the copied rows stay as they were; nothing on this path copies them
    // again.
    setVisible(false);
    program().startupForm().setVisible(true);
}

} // namespace fabro
