#pragma once

#include "game.h"
#include "kernel/form.h"

namespace fabro {

// The names of the order window's controls, for the code that
// looks them up, so that a misspelt name fails to compile. They are the
// game's own names, kept as they are.
namespace frmzamowienieNames {
inline constexpr const auto &lblnazwzam = game::OrderProductLine;
inline constexpr char listwmagazynie[] = "listwmagazynie";
inline constexpr char txttowzam[] = "txttowzam";
inline constexpr char txtilejest[] = "txtilejest";
inline constexpr char txtzamowic[] = "txtzamowic";
inline constexpr char txtzapotrz[] = "txtzapotrz";
inline constexpr char Label1[] = "Label1";
inline constexpr char Label2[] = "Label2";
inline constexpr char Label3[] = "Label3";
inline constexpr char CMDDODAJDOLISTY[] = "CMDDODAJDOLISTY";
inline constexpr char CMDWROC[] = "CMDWROC";
inline constexpr char Label4[] = "Label4";
inline constexpr char LBLZAMJEANSKOLOR[] = "LBLZAMJEANSKOLOR";
inline constexpr char TXTJEANSWMAG[] = "TXTJEANSWMAG";
inline constexpr char TXTJEANSZAMOWIC[] = "TXTJEANSZAMOWIC";
inline constexpr char Command1[] = "Command1";
inline constexpr char Label5[] = "Label5";
inline constexpr char LBLTYPDODATKI[] = "LBLTYPDODATKI";
} // namespace frmzamowienieNames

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
