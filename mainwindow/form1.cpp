/*
 * Turns the player's clicks into changes of what the main window shows. A handler for a category
 * or menu choice first clears the working area and then shows one group of controls, so groups do
 * not overlap. The two lists that lead further compare their text with fixed entries and call the
 * matching procedure. The order and file windows are looked up by name in the program, filled in
 * through their labels and shown in place of this one. Controls that some builds lack are tested
 * with has() or bound only if declared.
 */
#include "form1.h"

#include "game.h"
#include "kernel/program.h"
#include "productname.h"

namespace fabro {

using namespace Form1Names;

namespace {

// The controls of the working area, in the order they are cleared.
const QStringList WorkingArea = {
    LISTMENUSKLEP, LISTMENUBANK, LISTMENUFIRMA, LISTMENUREKLAMA, LIMENUSZKOŁA, game::WarehouseList, COMPRODUKT,
    COMKOLOR,      COMSTYL,      CMDDODAJ,      COMJEANS,        COMDODATKI,   LBLKOSZTS,           LBLDODATKIC,
    LBLJEANSC,     LBLPROC,      LBLKOLORC,     LBLSTYLC,        LBLNAZWA,     LBLNAZWAC,           LISTMENUZAM,
};

// The product editor's controls, in the order they are shown.
const QStringList ProductEditor = {
    COMPRODUKT,  COMKOLOR,  COMSTYL, CMDDODAJ,  COMJEANS, COMDODATKI, LBLKOSZTS,
    LBLDODATKIC, LBLJEANSC, LBLPROC, LBLKOLORC, LBLSTYLC, LBLNAZWA,   LBLNAZWAC,
};

} // namespace

Form1::Form1(Program &program, FormSpec declaration)
    : Form(program, std::move(declaration))
{
}

// Sets the same starting values as a new game does. The cash label is used without a test, so each
// build must declare it; the name label may be absent.
void Form1::Form_Load()
{
    label(LBLKASA2).setCaption("0");
    if (has(LBLNAZWAFIRMY))
        label(LBLNAZWAFIRMY).setCaption("DODIV IVOV");
}

void Form1::bindHandlers()
{
    // These six are bound without a condition, unlike the table below, so they belong to the set a
    // declaration has to provide.
    onClick(cmdsklep, &Form1::cmdsklep_Click);
    onClick(CMDSZKOLA, &Form1::CMDSZKOLA_Click);
    onClick(CMDREKLAMA, &Form1::CMDREKLAMA_Click);
    onClick(CMDBANK, &Form1::CMDBANK_Click);
    onClick(CMDFIRMA, &Form1::CMDFIRMA_Click);
    onClick(LISTMENUFIRMA, &Form1::LISTMENUFIRMA_Click);
    // What the earlier builds leave out has no handler there. The editor's
    // choices recompose the name: a build without the name label has no
    // handler on them.
    bindIfDeclared<Form1>({
        {LISTMENUZAM, Event::Click, &Form1::LISTMENUZAM_Click},
        {COMPRODUKT, Event::Click, &Form1::COMPRODUKT_Click, LBLNAZWA},
        {COMKOLOR, Event::Click, &Form1::COMKOLOR_Click, LBLNAZWA},
        {COMSTYL, Event::Click, &Form1::COMSTYL_Click, LBLNAZWA},
        {COMDODATKI, Event::Click, &Form1::COMDODATKI_Click, LBLNAZWA},
        {COMJEANS, Event::Click, &Form1::COMJEANS_Click, LBLNAZWA},
        {mnnowa, Event::Click, &Form1::mnnowa_Click},
        {mnladuj, Event::Click, &Form1::mnladuj_Click},
        {mnzapisz, Event::Click, &Form1::mnzapisz_Click},
        {LBLNAZWAFIRMY, Event::Click, &Form1::LBLNAZWAFIRMY_Click},
        {TXTNAZWAFIRMY, Event::DblClick, &Form1::TXTNAZWAFIRMY_DblClick},
    });
}

// The company and orders lists are cleared too, so picking an entry takes away the list it was
// picked from. The firm's name, its edit box, the cash and the category buttons are not in the set
// and stay as they are. A new control for the working area must be added to the set, or it will
// remain over the next group.
void Form1::ukryjwszystko()
{
    for (const QString &name : WorkingArea) {
        if (has(name))
            setControlVisible(name, false);
    }
}

// Only visibility changes here, so earlier choices in the combos are not reset by reopening the
// editor.
void Form1::edytorproduktow()
{
    ukryjwszystko();
    for (const QString &name : ProductEditor) {
        if (has(name))
            setControlVisible(name, true);
    }
    // Composes the name from what the combos hold now, so the label is right before the first
    // choice is made.
    showEditorName();
}

// All five values are texts, so the compiler would not notice two of them swapped: product,
// colour, style, extras, jeans. The combos are read without a test; a direct caller needs a build
// that declares them.
QString Form1::budujnazwe()
{
    return composeProductName({comboBox(COMPRODUKT).text(), comboBox(COMKOLOR).text(), comboBox(COMSTYL).text(),
                               comboBox(COMDODATKI).text(), comboBox(COMJEANS).text()});
}

void Form1::showEditorName()
{
    // The test comes before the name is composed, so a build without the label does not reach the
    // combo lookups either.
    if (has(LBLNAZWA))
        label(LBLNAZWA).setCaption(budujnazwe());
}

// Shows the list that the order window copies from, under the name both windows share.
void Form1::magazyn()
{
    ukryjwszystko();
    setControlVisible(game::WarehouseList, true);
}

void Form1::zamowienia()
{
    ukryjwszystko();
    setControlVisible(LISTMENUZAM, true);
}

void Form1::zatrudnienie()
{
    ukryjwszystko();
}
void Form1::bilans()
{
    ukryjwszystko();
}
void Form1::kalkulator()
{
    ukryjwszystko();
}
void Form1::statystyka()
{
    ukryjwszystko();
}
void Form1::srodkitrwale()
{
    ukryjwszystko();
}
void Form1::koniecdnia()
{
    ukryjwszystko();
}

void Form1::zamowspodnie()
{
    openOrderWindow("SPODNIE");
}
void Form1::zamowkoszule()
{
    openOrderWindow("KOSZULE");
}

void Form1::openOrderWindow(const QString &productLine)
{
    Form *order = program().form(game::OrderWindow);
    // Tested before anything changes: if the program has no such window, the main window stays
    // visible and the click has no effect.
    if (!order)
        return;
    // Set while the order window is not yet shown by this call, so it opens with the right product
    // line.
    order->label(game::OrderProductLine).setCaption(productLine);
    order->setVisible(true);
    setVisible(false);
}

void Form1::openFileWindow(const QString &title, const QString &operation)
{
    Form *files = program().form(game::FileWindow);
    // Must come before this window is hidden, or a missing file window would leave the player with
    // neither.
    if (!files)
        return;
    setVisible(false);
    files->setCaption(title);
    // The label is both the name of the operation and the control that performs it: clicking it
    // hides the file window and shows the main window again.
    files->label(game::FileOperation).setCaption(operation);
    files->setVisible(true);
}

void Form1::cmdsklep_Click(int)
{
    // Clearing has to come first. The list shown next is itself in the cleared set, so the reverse
    // order would hide it at once. The other category handlers keep the same order.
    ukryjwszystko();
    setControlVisible(LISTMENUSKLEP, true);
}

void Form1::CMDSZKOLA_Click(int)
{
    ukryjwszystko();
    setControlVisible(LIMENUSZKOŁA, true);
}

void Form1::CMDREKLAMA_Click(int)
{
    ukryjwszystko();
    setControlVisible(LISTMENUREKLAMA, true);
}

void Form1::CMDBANK_Click(int)
{
    ukryjwszystko();
    setControlVisible(LISTMENUBANK, true);
}

void Form1::CMDFIRMA_Click(int)
{
    ukryjwszystko();
    setControlVisible(LISTMENUFIRMA, true);
}

// The texts must equal the list's items exactly, number and Polish letters included, since the
// choice is matched by text and not by position. A derived window may return another table, and a
// virtual procedure such as zamowienia still runs its override when called through these pointers.
std::vector<std::pair<QString, Form1::Procedure>> Form1::companyMenu() const
{
    return {
        {"1. EDYTOR PRODUKTÓW", &Form1::edytorproduktow},
        {"2. MAGAZYN", &Form1::magazyn},
        {"3. ZATRUDNIENIE", &Form1::zatrudnienie},
        {"4. BILANS", &Form1::bilans},
        {"5. KALKULATOR", &Form1::kalkulator},
        {"6. ZAMÓWIENIA", &Form1::zamowienia},
        {"7. STATYSTYKA", &Form1::statystyka},
        {"8. ŚRODKI TRWAŁE", &Form1::srodkitrwale},
        {"9. KONIEC DNIA", &Form1::koniecdnia},
    };
}

void Form1::LISTMENUFIRMA_Click()
{
    // Every comparison runs, each on the list's text as it stands then.
    for (const auto &[text, procedure] : companyMenu()) {
        // The loop goes on after a match. For "6. ZAMÓWIENIA" five comparisons fail, zamowienia
        // runs, and three more follow; a procedure that changed the list's text to a later entry
        // would set that one off too.
        if (listBox(LISTMENUFIRMA).text() == text)
            (this->*procedure)();
    }
}

void Form1::LISTMENUZAM_Click()
{
    // Two separate tests, not a choice of one: the second reads the list again even after the
    // first has opened the order window. Any other text does nothing.
    if (listBox(LISTMENUZAM).text() == "1. SPODNIE")
        zamowspodnie();
    if (listBox(LISTMENUZAM).text() == "2. KOSZULE")
        zamowkoszule();
}

// This and the four handlers after it rebuild the whole name instead of replacing one part, so the
// order in which the player chooses does not matter.
void Form1::COMPRODUKT_Click()
{
    showEditorName();
}
void Form1::COMKOLOR_Click()
{
    showEditorName();
}
void Form1::COMSTYL_Click()
{
    showEditorName();
}
void Form1::COMDODATKI_Click()
{
    showEditorName();
}
void Form1::COMJEANS_Click()
{
    showEditorName();
}

// Resets the cash and the firm's name only; the working area and the editor's choices are left as
// they are.
void Form1::mnnowa_Click()
{
    label(LBLKASA2).setCaption("0");
    label(LBLNAZWAFIRMY).setCaption("DODIV IVOV");
}

void Form1::mnladuj_Click()
{
    openFileWindow("FABRO ŁADOWANIE NAGRANEJ", "ŁADUJ");
}

void Form1::mnzapisz_Click()
{
    openFileWindow("FABRO ZAPIS GRY", "ZAPISZ");
}

// A click swaps the label for the edit box in the same spot, and the box's double click below
// swaps them back.
void Form1::LBLNAZWAFIRMY_Click()
{
    setControlVisible(TXTNAZWAFIRMY, true);
    setControlVisible(LBLNAZWAFIRMY, false);
}

void Form1::TXTNAZWAFIRMY_DblClick()
{
    // Copied before the swap, so the label reappears with the new name. The text is taken
    // unchecked: an empty box gives an empty name.
    label(LBLNAZWAFIRMY).setCaption(textBox(TXTNAZWAFIRMY).text());
    setControlVisible(TXTNAZWAFIRMY, false);
    setControlVisible(LBLNAZWAFIRMY, true);
}

} // namespace fabro
