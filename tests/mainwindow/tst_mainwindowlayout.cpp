// The main window as it opens: every control where the game puts it, with
// its font, colours, texts and focus order, and the photograph behind them.
#include "firstsight.h"
#include "form1.h"
#include "gamerun.h"
#include "kernel/form.h"
#include "kernel/formwindow.h"
#include "layoutcheck.h"
#include "look/rawpicture.h"
#include "player.h"
#include "playerinput.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace fabro;
using namespace fabro::test;

namespace {

// The background column of the table holds either one of these fixed colours or a text such as
// "face" or "menu"; control() gets the colour to compare from backgroundColour() in both cases.
const QColor LightBlue(192, 192, 255);
const QColor LightPink(255, 192, 255);
const QColor LightCyan(192, 255, 255);

// Short names for the alignment column. None is the empty flag set and fills the rows that are not
// labels, since control() passes the alignment on for labels alone.
const Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight, None = {};

// Where the game puts each control, in twips, and how it looks at start.
const QList<ExpectedControl> &controls()
{
    // Built at the first call and shared from then on, so the row number given to control()
    // indexes this same list. The four numbers are left, top, width and height; the last value
    // tells whether the control is visible at start. At 15 twips to a pixel (96 dots per inch)
    // LBLKASA2 ends at (2640 + 4935) / 15 = 505 and (5760 + 375) / 15 = 409, inside the 512 × 416
    // client area. Hidden controls may overlap: LISTMENUSKLEP and LISTMENUREKLAMA have the same
    // place.
    static const QList<ExpectedControl> all = {
        {Form1Names::LBLNAZWAFIRMY, "label", "DODIV IVOV", {}, 120, 0, 3615, 675, 17.25, true, true, "face", C, true},
        {Form1Names::LBLDATA, "label", "1-02-2006", {}, 4560, 120, 2535, 375, 13.5, true, false, LightPink, C, true},
        {Form1Names::Label1, "label", "KASA:", {}, 120, 5760, 2295, 375, 17.25, true, true, "face", R, true},
        {Form1Names::LBLKASA2, "label", "0", {}, 2640, 5760, 4935, 375, 17.25, true, false, LightCyan, C, true},
        {Form1Names::cmdsklep, "button", "SKLEP", {}, 120, 5040, 1335, 615, 8.25, false, false, "", None, true},
        {Form1Names::CMDSZKOLA, "button", "SZKOŁA", {}, 1560, 5040, 1455, 615, 8.25, false, false, "", None, true},
        {Form1Names::CMDREKLAMA, "button", "REKLAMA", {}, 3120, 5040, 1335, 615, 8.25, false, false, "", None, true},
        {Form1Names::CMDBANK, "button", "BANK", {}, 4560, 5040, 1335, 615, 8.25, false, false, "", None, true},
        {Form1Names::CMDFIRMA, "button", "FIRMA", {}, 6000, 5040, 1575, 615, 8.25, false, false, "", None, true},
        {Form1Names::TXTNAZWAFIRMY, "text", "", {}, 240, 0, 3375, 615, 17.25, false, false, "menu", None, false},
        {Form1Names::LISTMENUSKLEP, "list", "", {"1. ZAKUP MATERIAŁÓW", "2. ZAKUP USŁUG", "3. SPRZEDAŻ MATERIAŁÓW"},
         1920, 2760, 3975, 1140, 13.5, false, false, LightBlue, None, false},
        {Form1Names::LIMENUSZKOŁA, "list", "", {"1. SZKOLENIE PRACOWNIKÓW"}, 1800, 2760, 4335, 420, 13.5, false, false,
         LightBlue, None, false},
        {Form1Names::LISTMENUREKLAMA, "list", "", {"1. ZAKUP REKLAMY", "2. ZAKUP EMISJII OGŁOSZEŃ", "3. BADANIE RYNKU"},
         1920, 2760, 3975, 1140, 13.5, false, false, LightBlue, None, false},
        {Form1Names::LISTMENUBANK, "list", "", {"1. LOKATY", "2. KREDYTY"}, 2280, 2760, 3255, 780, 13.5, false, false,
         LightBlue, None, false},
        {Form1Names::LISTMENUFIRMA, "list", "",
         {"1. EDYTOR PRODUKTÓW", "2. MAGAZYN", "3. ZATRUDNIENIE", "4. BILANS", "5. KALKULATOR", "6. ZAMÓWIENIA",
          "7. STATYSTYKA", "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"},
         1680, 1560, 4335, 3300, 13.5, false, false, LightBlue, None, false},
        {Form1Names::LISTMAGAZYN1, "list", "", {"1. SPODNIE", "2. KOSZULE", "3. JEANS", "4. DODATKI"}, 1560, 2280, 4335,
         1500, 13.5, false, false, LightBlue, None, false},
        {Form1Names::LISTMENUZAM, "list", "", {"1. SPODNIE", "2. KOSZULE"}, 1680, 2280, 4335, 780, 13.5, false, false,
         LightBlue, None, false},
        {Form1Names::LBLPROC, "label", "PRODUKT", {}, 480, 720, 1695, 255, 9.75, true, false, LightBlue, C, false},
        {Form1Names::LBLKOLORC, "label", "KOLOR", {}, 2880, 720, 1815, 255, 9.75, true, false, LightBlue, C, false},
        {Form1Names::LBLSTYLC, "label", "STYL", {}, 5400, 720, 1695, 255, 9.75, true, false, LightBlue, C, false},
        {Form1Names::COMPRODUKT, "combo", "PRODUKT", {"SPODNIE", "KOSZULE"}, 480, 1080, 1695, 315, 8.25, false, false,
         LightBlue, None, false},
        {Form1Names::COMKOLOR, "combo", "KOLOR",
         {"NIEBIESKI", "CZARNY", "ZIELONY", "CZERWONY", "BIAŁY", "RÓŻOWY", "ŻÓŁTY", "BRĄZOWY"}, 2880, 1080, 1815,
         315, 8.25, false, false, LightBlue, None, false},
        {Form1Names::COMSTYL, "combo", "STYL", {"KLASYCZNY", "NOWOCZESNY", "PROSTY", "LUKSUSOWY"}, 5400, 1080, 1695, 315,
         8.25, false, false, LightBlue, None, false},
        {Form1Names::LBLKOSZTS, "label", "KOSZT SUROWCÓW", {}, 2880, 1560, 1815, 735, 12, true, false, "face", C, false},
        {Form1Names::LBLDODATKIC, "label", "DODATKI", {}, 480, 2040, 1695, 255, 9.75, true, false, LightBlue, C, false},
        {Form1Names::LBLJEANSC, "label", "JEANS", {}, 5400, 2040, 1695, 255, 9.75, true, false, LightBlue, C, false},
        {Form1Names::COMDODATKI, "combo", "DODATKI", {"TANIE", "DOBRE", "STANDARTOWE", "LUKSUSOWE"}, 480, 2400, 1695, 315,
         8.25, false, false, LightBlue, None, false},
        {Form1Names::COMJEANS, "combo", "JEANS", {"TANI", "DOBRY", "STANDART", "PRESTIŻ"}, 5400, 2400, 1695, 315, 8.25,
         false, false, LightBlue, None, false},
        {Form1Names::LBLNAZWAC, "label", "NAZWA", {}, 480, 3600, 2415, 495, 12, false, false, "face", R, false},
        {Form1Names::LBLNAZWA, "label", "", {}, 3240, 3600, 3855, 375, 12, true, false, LightBlue, R, false},
        {Form1Names::CMDDODAJ, "button", "DODAJ DO OFERTY", {}, 2160, 4080, 3255, 855, 13.5, false, false, "", None, false},
    };
    return all;
}

} // namespace

// Compares the opened window with the table in controls(), then goes beyond the table to the first
// paint, the Tab order and a larger window. Qt Test runs init() and cleanup() around each test
// function, and around each data row where there are rows, so no test sees what another did to the
// game. The *_data() slots run before init() and must not use game.
class tst_MainWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<GameRun>(); }
    // Runs after a failed check too. The pointer may already be empty here, as firstFrame() drops
    // the game itself; reset() then does nothing.
    void cleanup() { game.reset(); }

    void window();
    void everyControlDeclared();
    void control_data();
    void control();
    void firstFrame();
    void focusOrder_data();
    void focusOrder();
    void enlarging();

private:
    // Owns the running game from init() to cleanup(), and is null outside that span.
    std::unique_ptr<GameRun> game;
};

void tst_MainWindowLayout::window()
{
    // The cast gives null for any other window class. QVERIFY leaves the test function when it
    // fails, so the lines below can rely on w.
    auto *w = qobject_cast<FormWindow *>(game->main().window());
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), "FABRO");
    QVERIFY(w->isVisible());
    // In pixels and without the menu bar; at 15 twips to a pixel this is 7680 × 6240 twips.
    QCOMPARE(w->clientArea()->size(), QSize(512, 416));
    // The client area begins right under the menu bar.
    QMenuBar *bar = w->menuBar();
    // Checked before the height is used: the next comparison means something only for a bar that
    // is really shown.
    QVERIFY(bar->isVisible());
    QCOMPARE(w->clientArea()->mapTo(w, QPoint(0, 0)), QPoint(0, bar->height()));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Opened in the middle of the screen.
    const QPoint centre = w->screen()->availableGeometry().center();
    // The distance is the horizontal and the vertical offset added up. QRect::center() rounds to
    // whole pixels, so one pixel across and one down, 2 in all, still counts as centred.
    // geometry() leaves out the window frame.
    QVERIFY2((w->geometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QString("window at %1,%2").arg(w->geometry().x()).arg(w->geometry().y())));

    // One menu, "menu", with the three entries of the game menu in order.
    const QList<QAction *> menus = bar->actions();
    // The count comes first because first() needs a list that is not empty.
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.first()->text(), "menu");
    // Name and text are joined into one string per entry, so a single comparison covers both of
    // them and the order.
    QStringList entries;
    for (QAction *a : menus.first()->menu()->actions())
        entries << a->objectName() + "=" + a->text();
    QCOMPARE(entries, (QStringList{"mnnowa=nowa gra", "mnladuj=ładuj", "mnzapisz=zapisz jako"}));
}

void tst_MainWindowLayout::everyControlDeclared()
{
    // control() starts from the table and would notice a control missing from the window, but not
    // an extra one. This comparison fails for both.
    QCOMPARE(clientControls(game->main().window()), namesOf(controls()));
}

void tst_MainWindowLayout::control_data()
{
    // One data row per control, so a wrong control is reported by itself and the others are still
    // checked.
    addRowColumn(controls());
}

void tst_MainWindowLayout::control()
{
    QFETCH(int, row);
    const ExpectedControl &e = controls()[row];
    // Looks the control up by object name at any depth below the window; null means there is none
    // of that name.
    QWidget *w = game->main().window()->findChild<QWidget *>(e.name);
    QVERIFY(w);
    // The helper returns a description of what differs, and an empty string when nothing does.
    // Comparing with QString() puts that description into the failure message.
    QCOMPARE(placeAndFontMismatch(w, e), QString());
    // isHidden() speaks of the control's own state, whereas isVisible() would also depend on its
    // parents being shown.
    QCOMPARE(!w->isHidden(), e.visible);

    const QString kind = e.kind;
    const QColor colour = e.backgroundColour();
    if (kind == "label") {
        // Opaque, so it covers the photograph.
        QCOMPARE(labelMismatch(w, e.text, e.align, colour), QString());
    } else if (kind == "button") {
        auto *b = qobject_cast<QPushButton *>(w);
        QVERIFY(b);
        QCOMPARE(b->text(), e.text);
        // Button rows have an empty background in the table; what is expected of them is the
        // application's own button colour, not the colour fetched above.
        QCOMPARE(b->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    } else if (kind == "list") {
        auto *l = qobject_cast<QListWidget *>(w);
        QVERIFY(l);
        QStringList items;
        for (int i = 0; i < l->count(); ++i)
            items << l->item(i)->text();
        QCOMPARE(items, e.items);
        QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
        // No entry may be selected before the player has picked one.
        QVERIFY(l->selectedItems().isEmpty());
        // With sorting on, Qt could reorder the entries; they have to stay in the order in which
        // they were added.
        QVERIFY(!l->isSortingEnabled());
        // Base is the palette role for the background behind items and editable text, so lists,
        // combo boxes and text boxes are compared by it.
        QCOMPARE(l->palette().color(QPalette::Base), colour);
    } else if (kind == "combo") {
        auto *c = qobject_cast<QComboBox *>(w);
        QVERIFY(c);
        QVERIFY(c->isEditable());
        QCOMPARE(c->currentText(), e.text);
        // The box shows a heading that is not one of its entries: COMPRODUKT reads PRODUKT but
        // offers SPODNIE and KOSZULE. So there is text, but no current entry.
        QCOMPARE(c->currentIndex(), -1);
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        QCOMPARE(items, e.items);
        // In an editable combo box the text field is a line edit of its own, and its palette gives
        // the colour behind the text.
        QCOMPARE(c->lineEdit()->palette().color(QPalette::Base), colour);
    } else if (kind == "text") {
        auto *t = qobject_cast<QLineEdit *>(w);
        QVERIFY(t);
        QCOMPARE(t->text(), e.text);
        QCOMPARE(t->palette().color(QPalette::Base), colour);
    } else {
        // Without this branch a mistyped kind in the table would skip the checks by kind and still
        // pass.
        QFAIL("unknown kind");
    }
}

void tst_MainWindowLayout::firstFrame()
{
    // The game made by init() has already been painted. It is dropped, and a new one is started
    // below under observation.
    game.reset();
    // Declared before the program so that it exists when the first window opens. Locals are
    // destroyed in reverse order, so it also outlives the program.
    FirstSight seen;
    Program program;
    buildPROJECTFABRO2(program);
    program.start();
    QWidget *w = program.form("Form1")->window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // repaint() paints at once, where update() would only queue the painting, so the values can be
    // read right after it.
    w->repaint();

    QCOMPARE(seen.titles.value("Form1"), "FABRO");
    QCOMPARE(seen.painted.value(Form1Names::LBLNAZWAFIRMY), "DODIV IVOV");
    QCOMPARE(seen.painted.value(Form1Names::LBLKASA2), "0");
    QCOMPARE(seen.painted.value(Form1Names::LBLDATA), "1-02-2006");
    QCOMPARE(seen.painted.value(Form1Names::Label1), "KASA:");
    // Nothing else of the window is on screen: the five buttons and the four
    // labels.
    QStringList shown;
    // Direct children only: lists and combo boxes have inner widgets, such as viewports and line
    // edits, which would otherwise be listed as well.
    for (QWidget *c : static_cast<FormWindow *>(w)->clientArea()->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isVisible())
            shown << c->objectName();
    }
    // findChildren() does not return the names in alphabetical order. The sort goes by character
    // code, capitals before small letters, so Label1 follows the LBL names and cmdsklep comes
    // last.
    shown.sort();
    QCOMPARE(shown, (QStringList{Form1Names::CMDBANK, Form1Names::CMDFIRMA, Form1Names::CMDREKLAMA, Form1Names::CMDSZKOLA, Form1Names::LBLDATA, Form1Names::LBLKASA2,
                                 Form1Names::LBLNAZWAFIRMY, Form1Names::Label1, Form1Names::cmdsklep}));
    // A control holds the keyboard focus only while its window is active, so the focus is read
    // after this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(test::focusedControl(w), Form1Names::cmdsklep);
}

void tst_MainWindowLayout::focusOrder_data()
{
    // button is the control to click first and companyItem the entry to open in the company menu;
    // both empty leaves the window as it starts. order lists the controls from cmdsklep on,
    // without the return to it.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("companyItem");
    QTest::addColumn<QStringList>("order");
    // These four buttons begin each order. CMDREKLAMA is not among them because the shop, school
    // and bank lists come between CMDFIRMA and it, while the other controls follow it.
    const QStringList first = {Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDBANK, Form1Names::CMDFIRMA};
    QTest::newRow("at start") << "" << "" << first + QStringList{Form1Names::CMDREKLAMA};
    QTest::newRow("shop list") << Form1Names::cmdsklep << "" << first + QStringList{Form1Names::LISTMENUSKLEP, Form1Names::CMDREKLAMA};
    QTest::newRow("school list") << Form1Names::CMDSZKOLA << "" << first + QStringList{Form1Names::LIMENUSZKOŁA, Form1Names::CMDREKLAMA};
    QTest::newRow("bank list") << Form1Names::CMDBANK << "" << first + QStringList{Form1Names::LISTMENUBANK, Form1Names::CMDREKLAMA};
    QTest::newRow("advertising list") << Form1Names::CMDREKLAMA << "" << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::LISTMENUREKLAMA};
    QTest::newRow("company menu") << Form1Names::CMDFIRMA << "" << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::LISTMENUFIRMA};
    QTest::newRow("warehouse") << Form1Names::CMDFIRMA << "2. MAGAZYN" << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::LISTMAGAZYN1};
    // The order is not that of the places on screen: CMDDODAJ, at the bottom, comes before
    // COMDODATKI and COMJEANS.
    QTest::newRow("editor") << Form1Names::CMDFIRMA << "1. EDYTOR PRODUKTÓW"
                            << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::COMPRODUKT, Form1Names::COMKOLOR, Form1Names::COMSTYL, Form1Names::CMDDODAJ,
                                                   Form1Names::COMDODATKI, Form1Names::COMJEANS};
    QTest::newRow("orders list") << Form1Names::CMDFIRMA << "6. ZAMÓWIENIA" << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::LISTMENUZAM};
    // The control clicked here is a label; the click brings up the text box for the firm's name.
    QTest::newRow("firm name box") << Form1Names::LBLNAZWAFIRMY << "" << first + QStringList{Form1Names::CMDREKLAMA, Form1Names::TXTNAZWAFIRMY};
}

void tst_MainWindowLayout::focusOrder()
{
    QFETCH(QString, button);
    QFETCH(QString, companyItem);
    QFETCH(QStringList, order);
    MainWindowView &m = game->main();
    // The company item goes first: when it is given, openCompanyItem() does the whole opening and
    // the button column is not read.
    if (!companyItem.isEmpty())
        QVERIFY(game->openCompanyItem(companyItem));
    else if (!button.isEmpty())
        QVERIFY(test::click(m.window()->findChild<QWidget *>(button)));
    // Opening a list can leave the focus elsewhere, so each walk first goes back to the same
    // starting button.
    QVERIFY(test::tabTo(m.button(Form1Names::cmdsklep)));

    // The walk gives the starting control and then one more per key press. At start there are five
    // controls, so five presses give six names, with cmdsklep first and last. This proves the
    // circle closes with no other control in it.
    QCOMPARE(test::walk(m.window(), Qt::Key_Tab, order.size()), order + QStringList{Form1Names::cmdsklep});

    // Shift+Tab walks the same way back.
    QVERIFY(test::tabTo(m.button(Form1Names::cmdsklep)));
    // Backwards from cmdsklep at start come CMDREKLAMA, CMDFIRMA, CMDBANK, CMDSZKOLA and cmdsklep
    // again. Reversed, that is the forward list, so the same expected value serves for both
    // directions.
    QStringList back = test::walk(m.window(), Qt::Key_Backtab, order.size());
    std::reverse(back.begin(), back.end());
    QCOMPARE(back, order + QStringList{Form1Names::cmdsklep});
}

void tst_MainWindowLayout::enlarging()
{
    auto *w = qobject_cast<FormWindow *>(game->main().window());
    // The photograph as stored, decoded here; the window draws it from the
    // raw pixels made of it at build time, which must be the same. Qt for
    // Windows reads no JPEG: there the reference is those raw pixels, decoded
    // on the build machine, and what follows checks the window draws them.
#ifdef Q_OS_WIN
    const QImage photo = readPicture(":/fabro/photograph.pixels");
#else
    const QImage photo(":/stored/photograph.jpg");
#endif
    // An image that failed to load is null and has size 0 × 0, so it is caught here and not in the
    // pixel comparison.
    QCOMPARE(photo.size(), QSize(790, 547));
    // Images of different formats compare as unequal even when they look the same, so the window's
    // picture is first brought to the format of the reference.
    QVERIFY(w->clientArea()->picture().convertToFormat(photo.format()) == photo);
    // Taken before the resize, to show afterwards that no control moved or stretched with the
    // window.
    const QHash<QString, QRect> places = clientPlaces(w);

    const int menuHeight = w->menuBar()->height();
    // The menu bar takes its height from the window, so it is added to get a client area exactly
    // 700 high.
    w->resize(900, 700 + menuHeight);
    // The new size can reach the client area through later events, so the comparison is repeated
    // until it holds or times out.
    QTRY_COMPARE(w->clientArea()->size(), QSize(900, 700));
    QCOMPARE(clientPlaces(w), places);

    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The shot includes the menu bar. Adding its height turns a client position into a position in
    // the shot.
    auto client = [&](int x, int y) { return QColor(shot.pixel(x, y + menuHeight)); };
    // Allows a difference of up to 2 in each of red, green and blue: 200 against 202 passes, 200
    // against 203 does not.
    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
    };
    const QColor window = w->palette().color(QPalette::Window);
    // photo tells whether the point lies within the 790 × 547 photograph, which is drawn unscaled
    // from the top left corner. So 780,500 is inside, 850,100 is to the right of it and 100,600
    // below it. None of the points used lies on a control that is visible at start.
    struct Point {
        int x, y;
        bool photo;
    };
    // Inside the photograph, also beyond the first 512 × 416 pixels; beyond
    // it, the window's own colour.
    for (const Point p : {Point{300, 200, true}, Point{600, 100, true}, Point{780, 500, true},
                          Point{500, 540, true}, Point{850, 100, false}, Point{100, 600, false},
                          Point{895, 695, false}}) {
        // The photograph is read only at points inside it, as pixel() has no valid result outside
        // the image.
        const QColor expected = p.photo ? QColor(photo.pixel(p.x, p.y)) : window;
        QVERIFY2(near(client(p.x, p.y), expected),
                 qPrintable(QString("at %1,%2: %3, expected %4")
                                .arg(p.x)
                                .arg(p.y)
                                .arg(client(p.x, p.y).name(), expected.name())));
    }
}

// The class is defined in this source file, so the moc output for it has to be included below for
// its slots to be known.
QTEST_MAIN(tst_MainWindowLayout)
#include "tst_mainwindowlayout.moc"
