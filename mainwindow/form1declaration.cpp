/*
 * Builds the description of the main window as plain data: size, picture, menu and controls, with
 * no handlers and no game logic. One function fills a FormSpec from top to bottom and returns it
 * by value, and the constants above it hold the colours and the font that several entries share.
 * The controls fall into two groups, those seen at start and those declared with visible = false,
 * which wait at their final places until other code shows them.
 */
#include "form1.h"

#include "game.h"

namespace fabro {

using namespace Form1Names;

namespace {
// LightBlue backs the lists, the combo boxes and the headings of the product editor, while the
// other two colours serve one label each: LightPink the date, LightCyan the cash amount. The order
// window declares a light blue of its own with the same numbers, 192, 192, 255, so a new shade has
// to be set in both places.
const Colour LightBlue = Colour::of(192, 192, 255);
const Colour LightPink = Colour::of(255, 192, 255);
const Colour LightCyan = Colour::of(192, 255, 255);
// Shared by LBLNAZWAFIRMY and Label1. LBLKASA2 has the same size, 17.25, but sets just the first
// of the two flags, so it spells out its own font instead of using this one.
const FontSpec Title{17.25, true, true};
} // namespace

// The seven hidden lists overlap: the area from 2280 to 5535 across and 2760 to 3060 down belongs
// to all of them, so code that shows one must hide the one before it. TXTNAZWAFIRMY likewise lies
// inside LBLNAZWAFIRMY, whose F2 key names it as keyFocus. Tab indexes run from 0 to 18 without a
// gap or a repeat, and the labels have none. The button index is no unique key: cmdsklep and
// CMDREKLAMA both carry 0, so a handler needs to know which control it serves.
FormSpec Form1::declaration()
{
    using K = ControlKind;
    using A = Align;
    // Fields not set below keep the defaults of FormSpec. The same goes for the control entries:
    // designated initialisers must follow the order in which the members are declared, so a new
    // field has to be put in its proper place, for instance items before place and index after
    // tabIndex.
    FormSpec f;
    // This name and that of the warehouse list come from game.h because other windows use them
    // too: the order window looks the list up by game::WarehouseList and copies its rows, so
    // rewording or reordering those four entries changes that window as well.
    f.name = game::MainWindow;
    f.caption = QStringLiteral("FABRO");
    // Same units as the places of the controls, which read left, top, width, height. CMDFIRMA ends
    // at 6000 + 1575 = 7575 and the bottom labels at 5760 + 375 = 6135, which leaves 105 free at
    // the right and at the bottom. A smaller client area would cut into them.
    f.clientWidth = 7680;
    f.clientHeight = 6240;
    f.placement = Placement::CentreScreen;
    // The :/ prefix means a Qt resource built into the program, so no file is looked for on disk.
    f.picture = QStringLiteral(":/fabro/photograph.pixels");
    // One top-level menu with three entries under it; the nested braces give name, caption and
    // children. The Polish letters here and in the control texts stand directly in the source, and
    // LIMENUSZKOŁA has one even in its identifier, so the file must keep its encoding when it is
    // saved.
    f.menus = {{mnmenu, "menu", {{mnnowa, "nowa gra"}, {mnladuj, "ładuj"}, {mnzapisz, "zapisz jako"}}}};
    // clang-format off
    f.controls = {
        // Shown at start
        {.name = LBLNAZWAFIRMY, .kind = K::Label, .place = {120, 0, 3615, 675}, .font = Title, .align = A::Centre,
         .key = Qt::Key_F2, .keyFocus = TXTNAZWAFIRMY},
        {.name = LBLDATA, .kind = K::Label, .text = "1-02-2006", .place = {4560, 120, 2535, 375},
         .font = {13.5, true}, .background = LightPink, .align = A::Centre},
        {.name = Label1, .kind = K::Label, .text = "KASA:", .place = {120, 5760, 2295, 375}, .font = Title,
         .align = A::Right},
        {.name = LBLKASA2, .kind = K::Label, .text = "Label2", .place = {2640, 5760, 4935, 375},
         .font = {17.25, true}, .background = LightCyan, .align = A::Centre},
        {.name = cmdsklep, .kind = K::CommandButton, .text = "SKLEP", .place = {120, 5040, 1335, 615},
         .tabIndex = 0, .index = 0},
        {.name = CMDSZKOLA, .kind = K::CommandButton, .text = "SZKOŁA", .place = {1560, 5040, 1455, 615},
         .tabIndex = 1, .index = 1},
        {.name = CMDREKLAMA, .kind = K::CommandButton, .text = "REKLAMA", .place = {3120, 5040, 1335, 615},
         .tabIndex = 7, .index = 0},
        {.name = CMDBANK, .kind = K::CommandButton, .text = "BANK", .place = {4560, 5040, 1335, 615},
         .tabIndex = 2, .index = 2},
        {.name = CMDFIRMA, .kind = K::CommandButton, .text = "FIRMA", .place = {6000, 5040, 1575, 615},
         .tabIndex = 3, .index = 3},

        // Hidden at start
        {.name = TXTNAZWAFIRMY, .kind = K::TextBox, .accessibleName = "Nazwa firmy", .place = {240, 0, 3375, 615}, .font = {17.25},
         .background = Colour::system(Colour::Kind::Menu), .align = A::Centre, .tabIndex = 17, .visible = false},
        {.name = LISTMENUSKLEP, .kind = K::ListBox, .accessibleName = "Menu sklepu",
         .items = {"1. ZAKUP MATERIAŁÓW", "2. ZAKUP USŁUG", "3. SPRZEDAŻ MATERIAŁÓW"},
         .place = {1920, 2760, 3975, 1140}, .font = {13.5}, .background = LightBlue, .tabIndex = 4, .visible = false},
        {.name = LIMENUSZKOŁA, .kind = K::ListBox, .accessibleName = "Menu szkoły", .items = {"1. SZKOLENIE PRACOWNIKÓW"},
         .place = {1800, 2760, 4335, 420}, .font = {13.5}, .background = LightBlue, .tabIndex = 5, .visible = false},
        {.name = LISTMENUREKLAMA, .kind = K::ListBox, .accessibleName = "Menu reklamy",
         .items = {"1. ZAKUP REKLAMY", "2. ZAKUP EMISJII OGŁOSZEŃ", "3. BADANIE RYNKU"},
         .place = {1920, 2760, 3975, 1140}, .font = {13.5}, .background = LightBlue, .tabIndex = 8, .visible = false},
        {.name = LISTMENUBANK, .kind = K::ListBox, .accessibleName = "Menu banku", .items = {"1. LOKATY", "2. KREDYTY"},
         .place = {2280, 2760, 3255, 780}, .font = {13.5}, .background = LightBlue, .tabIndex = 6, .visible = false},
        {.name = LISTMENUFIRMA, .kind = K::ListBox, .accessibleName = "Menu firmy",
         .items = {"1. EDYTOR PRODUKTÓW", "2. MAGAZYN", "3. ZATRUDNIENIE", "4. BILANS", "5. KALKULATOR",
                   "6. ZAMÓWIENIA", "7. STATYSTYKA", "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"},
         .place = {1680, 1560, 4335, 3300}, .font = {13.5}, .background = LightBlue, .tabIndex = 9, .visible = false},
        {.name = game::WarehouseList, .kind = K::ListBox, .accessibleName = "Magazyn", .items = {"1. SPODNIE", "2. KOSZULE", "3. JEANS", "4. DODATKI"},
         .place = {1560, 2280, 4335, 1500}, .font = {13.5}, .background = LightBlue, .tabIndex = 10, .visible = false},
        {.name = LISTMENUZAM, .kind = K::ListBox, .accessibleName = "Zamówienia", .items = {"1. SPODNIE", "2. KOSZULE"},
         .place = {1680, 2280, 4335, 780}, .font = {13.5}, .background = LightBlue, .tabIndex = 18, .visible = false},
        {.name = LBLPROC, .kind = K::Label, .text = "PRODUKT", .place = {480, 720, 1695, 255}, .font = {9.75, true},
         .background = LightBlue, .align = A::Centre, .visible = false},
        {.name = LBLKOLORC, .kind = K::Label, .text = "KOLOR", .place = {2880, 720, 1815, 255}, .font = {9.75, true},
         .background = LightBlue, .align = A::Centre, .visible = false},
        {.name = LBLSTYLC, .kind = K::Label, .text = "STYL", .place = {5400, 720, 1695, 255}, .font = {9.75, true},
         .background = LightBlue, .align = A::Centre, .visible = false},
        {.name = COMPRODUKT, .kind = K::ComboBox, .text = "PRODUKT", .accessibleName = "Produkt", .items = {"SPODNIE", "KOSZULE"},
         .place = {480, 1080, 1695, 315}, .background = LightBlue, .tabIndex = 11, .visible = false},
        {.name = COMKOLOR, .kind = K::ComboBox, .text = "KOLOR", .accessibleName = "Kolor",
         .items = {"NIEBIESKI", "CZARNY", "ZIELONY", "CZERWONY", "BIAŁY", "RÓŻOWY", "ŻÓŁTY", "BRĄZOWY"},
         .place = {2880, 1080, 1815, 315}, .background = LightBlue, .tabIndex = 12, .visible = false},
        {.name = COMSTYL, .kind = K::ComboBox, .text = "STYL", .accessibleName = "Styl",
         .items = {"KLASYCZNY", "NOWOCZESNY", "PROSTY", "LUKSUSOWY"}, .place = {5400, 1080, 1695, 315},
         .background = LightBlue, .tabIndex = 13, .visible = false},
        {.name = LBLKOSZTS, .kind = K::Label, .text = "KOSZT SUROWCÓW", .place = {2880, 1560, 1815, 735},
         .font = {12, true}, .align = A::Centre, .visible = false},
        {.name = LBLDODATKIC, .kind = K::Label, .text = "DODATKI", .place = {480, 2040, 1695, 255},
         .font = {9.75, true}, .background = LightBlue, .align = A::Centre, .visible = false},
        {.name = LBLJEANSC, .kind = K::Label, .text = "JEANS", .place = {5400, 2040, 1695, 255},
         .font = {9.75, true}, .background = LightBlue, .align = A::Centre, .visible = false},
        {.name = COMDODATKI, .kind = K::ComboBox, .text = "DODATKI", .accessibleName = "Dodatki",
         .items = {"TANIE", "DOBRE", "STANDARTOWE", "LUKSUSOWE"}, .place = {480, 2400, 1695, 315},
         .background = LightBlue, .tabIndex = 15, .visible = false},
        {.name = COMJEANS, .kind = K::ComboBox, .text = "JEANS", .accessibleName = "Jeans", .items = {"TANI", "DOBRY", "STANDART", "PRESTIŻ"},
         .place = {5400, 2400, 1695, 315}, .background = LightBlue, .tabIndex = 16, .visible = false},
        {.name = LBLNAZWAC, .kind = K::Label, .text = "NAZWA", .place = {480, 3600, 2415, 495}, .font = {12},
         .align = A::Right, .visible = false},
        {.name = LBLNAZWA, .kind = K::Label, .accessibleName = "Nazwa produktu", .place = {3240, 3600, 3855, 375}, .font = {12, true},
         .background = LightBlue, .align = A::Right, .visible = false},
        {.name = CMDDODAJ, .kind = K::CommandButton, .text = "DODAJ DO OFERTY", .place = {2160, 4080, 3255, 855},
         .font = {13.5}, .tabIndex = 14, .visible = false},
    };
    // clang-format on
    return f;
}

} // namespace fabro
