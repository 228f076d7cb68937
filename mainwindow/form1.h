#pragma once

#include "game.h"
#include "kernel/form.h"

#include <utility>
#include <vector>

namespace fabro {

// The names of the main window's controls and menu entries, for the code that
// looks them up, so that a misspelt name fails to compile. They are the
// game's own names, kept as they are.
namespace Form1Names {
inline constexpr char LBLNAZWAFIRMY[] = "LBLNAZWAFIRMY";
inline constexpr char LBLDATA[] = "LBLDATA";
inline constexpr char Label1[] = "Label1";
inline constexpr char LBLKASA2[] = "LBLKASA2";
inline constexpr char cmdsklep[] = "cmdsklep";
inline constexpr char CMDSZKOLA[] = "CMDSZKOLA";
inline constexpr char CMDREKLAMA[] = "CMDREKLAMA";
inline constexpr char CMDBANK[] = "CMDBANK";
inline constexpr char CMDFIRMA[] = "CMDFIRMA";
inline constexpr char TXTNAZWAFIRMY[] = "TXTNAZWAFIRMY";
inline constexpr char LISTMENUSKLEP[] = "LISTMENUSKLEP";
inline constexpr char LIMENUSZKOŁA[] = "LIMENUSZKOŁA";
inline constexpr char LISTMENUREKLAMA[] = "LISTMENUREKLAMA";
inline constexpr char LISTMENUBANK[] = "LISTMENUBANK";
inline constexpr char LISTMENUFIRMA[] = "LISTMENUFIRMA";
inline constexpr const auto &LISTMAGAZYN1 = game::WarehouseList;
inline constexpr char LISTMENUZAM[] = "LISTMENUZAM";
inline constexpr char LBLPROC[] = "LBLPROC";
inline constexpr char LBLKOLORC[] = "LBLKOLORC";
inline constexpr char LBLSTYLC[] = "LBLSTYLC";
inline constexpr char COMPRODUKT[] = "COMPRODUKT";
inline constexpr char COMKOLOR[] = "COMKOLOR";
inline constexpr char COMSTYL[] = "COMSTYL";
inline constexpr char LBLKOSZTS[] = "LBLKOSZTS";
inline constexpr char LBLDODATKIC[] = "LBLDODATKIC";
inline constexpr char LBLJEANSC[] = "LBLJEANSC";
inline constexpr char COMDODATKI[] = "COMDODATKI";
inline constexpr char COMJEANS[] = "COMJEANS";
inline constexpr char LBLNAZWAC[] = "LBLNAZWAC";
inline constexpr char LBLNAZWA[] = "LBLNAZWA";
inline constexpr char CMDDODAJ[] = "CMDDODAJ";
inline constexpr char mnmenu[] = "mnmenu";
inline constexpr char mnnowa[] = "mnnowa";
inline constexpr char mnladuj[] = "mnladuj";
inline constexpr char mnzapisz[] = "mnzapisz";
} // namespace Form1Names

// The game's main window: the firm's name, the date, the cash, the five
// category buttons and, in the working area between them, one group at a
// time: a sub-menu list, the warehouse list, the orders list or the product
// editor. Every state of the game lives in its controls.
class Form1 : public Form {
    Q_OBJECT
public:
    explicit Form1(Program &program, FormSpec declaration = Form1::declaration());
    static FormSpec declaration();

    // Procedures
    void ukryjwszystko();
    void edytorproduktow();
    QString budujnazwe();
    void magazyn();
    virtual void zamowienia();
    void zatrudnienie();
    void bilans();
    void kalkulator();
    void statystyka();
    void srodkitrwale();
    void koniecdnia();
    virtual void zamowspodnie();
    virtual void zamowkoszule();

    // Handlers
    void cmdsklep_Click(int Index);
    void CMDSZKOLA_Click(int Index);
    void CMDREKLAMA_Click(int Index);
    void CMDBANK_Click(int Index);
    void CMDFIRMA_Click(int Index);
    void LISTMENUFIRMA_Click();
    void LISTMENUZAM_Click();
    void COMPRODUKT_Click();
    void COMKOLOR_Click();
    void COMSTYL_Click();
    void COMDODATKI_Click();
    void COMJEANS_Click();
    void mnnowa_Click();
    virtual void mnladuj_Click();
    virtual void mnzapisz_Click();
    void LBLNAZWAFIRMY_Click();
    void TXTNAZWAFIRMY_DblClick();

    using Procedure = void (Form1::*)();
    // What each item of the company menu runs, in the order of comparison.
    virtual std::vector<std::pair<QString, Procedure>> companyMenu() const;

protected:
    void Form_Load() override;
    void bindHandlers() override;

    // Shows the order window with its product line, then hides this window.
    void openOrderWindow(const QString &productLine);
    // Hides this window, then shows the file window set up for one operation.
    void openFileWindow(const QString &title, const QString &operation);

private:
    void showEditorName();
};

} // namespace fabro
