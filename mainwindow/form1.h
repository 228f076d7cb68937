#pragma once

#include "form.h"

#include <utility>
#include <vector>

namespace fabro {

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
