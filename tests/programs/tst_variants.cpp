// How fabro2, PROJECTFABRO and FABRO differ from PROJECTFABRO2.
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "programs.h"

#include "gamerun.h"
#include "layoutcheck.h"
#include "player.h"
#include "playerinput.h"

#include <QMessageBox>
#include <QSignalSpy>

using namespace fabro;
using namespace fabro::test;

namespace {

// The field colour that projectfabroOrderWindowLayout expects of the list and text boxes of the
// order window; the label there has the palette's button colour instead.
const QColor LightBlue(192, 192, 255);

// The editor's five boxes, each with the label over it, the heading word
// that both show at first, and an entry of its list.
struct EditorBox {
    const char *box, *heading, *word, *entry;
};
// Two tests run over this table: one gathers the five boxes in one pass, the other makes a data
// row of each. Words and entries are compared letter for letter, capitals and Polish letters
// included.
const EditorBox EditorBoxes[] = {
    {Form1Names::COMPRODUKT, Form1Names::LBLPROC, "PRODUKT", "KOSZULE"},  {Form1Names::COMKOLOR, Form1Names::LBLKOLORC, "KOLOR", "ŻÓŁTY"},
    {Form1Names::COMSTYL, Form1Names::LBLSTYLC, "STYL", "PROSTY"},        {Form1Names::COMDODATKI, Form1Names::LBLDODATKIC, "DODATKI", "LUKSUSOWE"},
    {Form1Names::COMJEANS, Form1Names::LBLJEANSC, "JEANS", "PRESTIŻ"},
};

} // namespace

// Each test starts one program by name and drives it as a player would, with clicks, menu choices
// and typed text, then reads the widgets to see what came of it. The tests share nothing but game,
// which is emptied after each of them, so their order doesn't matter.
class tst_Variants : public QObject {
    Q_OBJECT

private:
    // Puts a new run of the named program into game and returns its first window. The form belongs
    // to that run, so it and the widgets found through it last only until the run is destroyed.
    // The name must be one that findProgram() knows, as the result is dereferenced at once.
    Form &start(const QString &name)
    {
        // The new run is built before the assignment would free an old one. The two don't overlap
        // here, since cleanup() empties game after each test and no test starts twice.
        game = std::make_unique<GameRun>(findProgram(name)->build);
        return game->program().startupForm();
    }

    // Lists the program's windows whether they are shown or not, in the order of forms(), so a
    // comparison with the result checks that order too.
    QStringList windowNames() const
    {
        QStringList names;
        for (Form *f : game->program().forms())
            names.append(f->name());
        return names;
    }

    // Null when the form's window has no such box among its children, so the result is checked
    // before it is used.
    QMessageBox *message(Form &form) { return form.window()->findChild<QMessageBox *>("message"); }

    // The firm renamed as a player does it: a click on the name, the new
    // name typed into the box that takes its place, a double click on the box.
    void renameFirm(Form &main, const QString &name)
    {
        // A check that fails in this helper returns from the helper alone: the test is marked as
        // failed, but the caller goes on with its next line.
        QVERIFY(click(widget(main, Form1Names::LBLNAZWAFIRMY)));
        typeOver(widget(main, Form1Names::TXTNAZWAFIRMY), name);
        QVERIFY(doubleClick(widget(main, Form1Names::TXTNAZWAFIRMY)));
        // The double click has to bring the label back in place of the box, and the label's text
        // shows that the typed name was taken over.
        QVERIFY(widget(main, Form1Names::LBLNAZWAFIRMY)->isVisible());
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAFIRMY)->text(), name);
    }

private slots:
    // Qt Test calls this slot after each test function and after each data row, so the program is
    // taken down even when a failed check has left the test early.
    void cleanup() { game.reset(); }

    // fabro2

    void fabro2IsTheMainWindowAlone()
    {
        Form &main = start("fabro2");
        // One window in all: the order lines and the file entries of the menu have no other window
        // to lead to, which is why they end in a message in the tests below.
        QCOMPARE(windowNames(), QStringList{"Form1"});
        QVERIFY(!main.window()->clientArea()->picture().isNull());
        QCOMPARE(main.window()->clientArea()->picture().size(), QSize(790, 547));
        QCOMPARE(main.window()->findChild<QMenu *>(Form1Names::mnmenu)->title(), QString("menu"));
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAFIRMY)->text(), QString("DODIV IVOV"));
        QCOMPARE(widget<Label>(main, Form1Names::LBLDATA)->text(), QString("1-02-2006"));
        QCOMPARE(widget<Label>(main, Form1Names::LBLKASA2)->text(), QString("0"));
    }

    void fabro2OrdersListShowsBothLines()
    {
        Form &main = start("fabro2");
        // In this build the item opens a list inside the main window; in PROJECTFABRO the same
        // item leads to a window of its own.
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        auto *orders = widget<ListBox>(main, Form1Names::LISTMENUZAM);
        QVERIFY(orders->isVisible());
        QCOMPARE(orders->listCount(), 2);
        QCOMPARE(orders->list(0), QString("1. SPODNIE"));
        QCOMPARE(orders->list(1), QString("2. KOSZULE"));
    }

    void fabro2MissingScreensKeepTheMainWindow_data()
    {
        // A row fills either orderLine or menuEntry and leaves the other empty; the test takes the
        // order list or the menu according to which one has a text.
        QTest::addColumn<QString>("orderLine");
        QTest::addColumn<QString>("menuEntry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1. SPODNIE") << "1. SPODNIE" << "" << "Ta wersja gry nie ma jeszcze okna zamówień.";
        QTest::newRow("2. KOSZULE") << "2. KOSZULE" << "" << "Ta wersja gry nie ma jeszcze okna zamówień.";
        QTest::newRow("ładuj") << "" << Form1Names::mnladuj << "Ta wersja gry nie ma jeszcze okna ładowania i zapisu gry.";
        QTest::newRow("zapisz jako") << "" << Form1Names::mnzapisz << "Ta wersja gry nie ma jeszcze okna ładowania i zapisu gry.";
    }
    void fabro2MissingScreensKeepTheMainWindow()
    {
        QFETCH(QString, orderLine);
        QFETCH(QString, menuEntry);
        QFETCH(QString, expected);
        Form &main = start("fabro2");
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        // Taken after the company item has opened the orders list, so the comparison further down
        // also fails if the message closes that list.
        const QStringList before = shownControls(main);
        if (!orderLine.isEmpty())
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUZAM), orderLine));
        else
            QVERIFY(chooseMenu(main, menuEntry));
        QVERIFY(main.isShown());
        QCOMPARE(shownControls(main), before);
        QCOMPARE(widget<Label>(main, Form1Names::LBLKASA2)->text(), QString("0"));
        // The message must still be open at this point, so the pick or menu choice has to return
        // while it shows instead of waiting for the answer.
        QMessageBox *box = message(main);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), expected);
        // Return answers the box from the keyboard; the main window has to stay on screen after
        // that as well.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(main.isShown());
    }

    void fabro2NewGameResetsCashAndName()
    {
        Form &main = start("fabro2");
        // Gives the new game something to undo. Without the renaming the label would read DODIV
        // IVOV whatever the menu entry did.
        renameFirm(main, "Nowa");
        QVERIFY(chooseMenu(main, Form1Names::mnnowa));
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAFIRMY)->text(), QString("DODIV IVOV"));
        QCOMPARE(widget<Label>(main, Form1Names::LBLKASA2)->text(), QString("0"));
    }

    // PROJECTFABRO

    void projectfabroMainWindowHasNoPhotographAndNoOrdersList()
    {
        Form &main = start("PROJECTFABRO");
        // The parentheses keep the commas inside the braces from being taken as separators between
        // the macro's arguments. All three windows are listed from the start, though only the
        // first is on screen.
        QCOMPARE(windowNames(), (QStringList{"Form1", "Form2", "frmzamowienie"}));
        QVERIFY(main.window()->clientArea()->picture().isNull());
        // has() asks the form and findChild() the widget tree, so the list may neither be known to
        // the form nor stand in the window unannounced.
        QVERIFY(!main.has(Form1Names::LISTMENUZAM));
        QVERIFY(!main.window()->findChild<QWidget *>(Form1Names::LISTMENUZAM));
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAFIRMY)->text(), QString("DODIV IVOV"));
    }

    void projectfabroOrdersOpenTheSmallOrderWindow()
    {
        Form &main = start("PROJECTFABRO");
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        Form &order = *game->program().form("frmzamowienie");
        // The order window takes the place of the main window; it doesn't open beside it.
        QCOMPARE(shownWindows(game->program()), QStringList{"frmzamowienie"});
        QCOMPARE(order.window()->windowTitle(), QString("Zamówienie"));
        QCOMPARE(shownControls(order),
                 (QStringList{frmzamowienieNames::lblnazwzam, frmzamowienieNames::listwmagazynie, frmzamowienieNames::txttowzam, frmzamowienieNames::txtilejest, frmzamowienieNames::txtzamowic}));
        QCOMPARE(widget<Label>(order, frmzamowienieNames::lblnazwzam)->text(), QString("spodnie"));
        auto *list = widget<ListBox>(order, frmzamowienieNames::listwmagazynie);
        QCOMPARE(list->listCount(), 4);
        QCOMPARE(list->list(0), QString("1. SPODNIE"));
        QCOMPARE(list->list(3), QString("4. DODATKI"));
        // No line is chosen when the window opens, which is why the text box still holds its first
        // word. The pick at the end of the test replaces that word.
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(widget<TextBox>(order, frmzamowienieNames::txttowzam)->text(), QString("towar"));
        // Pixels, at 15 twips each: the layout rows below give this list as 360, 1320, 9255, 1560
        // twips, and divided by 15 that makes 24, 88, 617, 104.
        QCOMPARE(widget(order, frmzamowienieNames::listwmagazynie)->geometry(), QRect(24, 88, 617, 104));
        QCOMPARE(widget(order, frmzamowienieNames::txttowzam)->geometry(), QRect(24, 240, 353, 33));
        QCOMPARE(widget(order, frmzamowienieNames::txtilejest)->geometry(), QRect(248, 208, 129, 19));
        QCOMPARE(widget(order, frmzamowienieNames::txtzamowic)->geometry(), QRect(544, 256, 97, 19));
        // The hidden main window shows nothing in its working area.
        QCOMPARE(shownControls(main),
                 (QStringList{Form1Names::LBLNAZWAFIRMY, Form1Names::LBLDATA, Form1Names::Label1, Form1Names::LBLKASA2, Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDREKLAMA,
                              Form1Names::CMDBANK, Form1Names::CMDFIRMA}));

        // The picked line goes into the text box whole, with its number.
        QVERIFY(pick(list, "3. JEANS"));
        QCOMPARE(widget<TextBox>(order, frmzamowienieNames::txttowzam)->text(), QString("3. JEANS"));
    }

    // The five controls of the small order window stand in their own places
    // and keep the fonts, colours and alignment of the full one.
    void projectfabroOrderWindowLayout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("background");
        // Read from the palette when the test runs, since the button colour depends on the
        // platform and its style and can't be a constant like LightBlue.
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        // The control's name also serves as the row's name, so a failure tells which control is
        // out of place.
        QTest::newRow(frmzamowienieNames::lblnazwzam) << frmzamowienieNames::lblnazwzam << QRect(480, 120, 4215, 615) << 24.0 << true << face;
        QTest::newRow(frmzamowienieNames::listwmagazynie) << frmzamowienieNames::listwmagazynie << QRect(360, 1320, 9255, 1560) << 12.0 << false
                                        << LightBlue;
        QTest::newRow(frmzamowienieNames::txttowzam) << frmzamowienieNames::txttowzam << QRect(360, 3600, 5295, 495) << 13.5 << true << LightBlue;
        QTest::newRow(frmzamowienieNames::txtilejest) << frmzamowienieNames::txtilejest << QRect(3720, 3120, 1935, 285) << 8.25 << false << LightBlue;
        QTest::newRow(frmzamowienieNames::txtzamowic) << frmzamowienieNames::txtzamowic << QRect(8160, 3840, 1455, 285) << 8.25 << true << LightBlue;
    }
    void projectfabroOrderWindowLayout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QColor, background);
        start("PROJECTFABRO");
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        QWidget *w = widget(*game->program().form("frmzamowienie"), control);
        QVERIFY(w->isVisible());
        // The result is a description of what differs and is empty when place and font agree.
        // Comparing it with an empty string makes a failure print the difference itself.
        QCOMPARE(placeAndFontMismatch(w, twips, points, bold), QString());
        // The label is the only control here whose words and alignment are checked too. List and
        // text boxes paint their field in the palette's Base colour, so for them that role is read
        // directly.
        if (qobject_cast<QLabel *>(w))
            QCOMPARE(labelMismatch(w, "spodnie", Qt::AlignHCenter, background), QString());
        else
            QCOMPARE(w->palette().color(QPalette::Base), background);
    }

    void projectfabroOrderWindowCloseBoxBringsTheMainWindowBack()
    {
        Form &main = start("PROJECTFABRO");
        // Opens the edit box for the firm's name and leaves it open, so that the test can see
        // whether the main window comes back in the state it was left in.
        QVERIFY(click(widget(main, Form1Names::LBLNAZWAFIRMY)));
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        Form &order = *game->program().form("frmzamowienie");
        // A text that the window doesn't open with. If closing merely hid the window, 12 would
        // still be there at the second opening.
        widget<TextBox>(order, frmzamowienieNames::txtilejest)->setText("12");
        QVERIFY(order.window()->close());
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QVERIFY(widget(main, Form1Names::TXTNAZWAFIRMY)->isVisible());
        // Closing unloads the window, but the Form object stays, so the same reference serves for
        // the second opening. The widgets are looked up afresh there, as the old ones can't be
        // relied on.
        QVERIFY(!order.isLoaded());
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        QCOMPARE(widget<TextBox>(order, frmzamowienieNames::txtilejest)->text(), QString("jest"));
        // Four lines again and not eight: the second load must start from an empty list and not
        // add to the first one.
        QCOMPARE(widget<ListBox>(order, frmzamowienieNames::listwmagazynie)->listCount(), 4);
    }

    void projectfabroFileWindowHasNoProgressBar()
    {
        Form &main = start("PROJECTFABRO");
        // The new name and the open bank list are marks on the main window, which the loop looks
        // for after each visit to the file window.
        renameFirm(main, "Szwalnia Żółć");
        QVERIFY(click(widget(main, Form1Names::CMDBANK)));
        // Both entries are tried in the same run, so the second pass also checks that the file
        // window can be opened again after use and takes on the other title and operation.
        for (const auto &[entry, title, operation] :
             {std::tuple{Form1Names::mnladuj, "FABRO ŁADOWANIE NAGRANEJ", "ŁADUJ"}, std::tuple{Form1Names::mnzapisz, "FABRO ZAPIS GRY", "ZAPISZ"}}) {
            QVERIFY(chooseMenu(main, entry));
            Form &files = *game->program().form("Form2");
            QCOMPARE(shownWindows(game->program()), QStringList{"Form2"});
            QCOMPARE(files.window()->windowTitle(), QString(title));
            QCOMPARE(widget<Label>(files, Form2Names::Lblplikoperacja)->text(), QString(operation));
            // With neither bar nor timer in this build, the click on the operation has to lead
            // back to the main window at once; the check after it waits for nothing.
            QVERIFY(!files.window()->findChild<QProgressBar *>());
            QVERIFY(!files.has(Form2Names::Timer1));
            QVERIFY(click(widget(files, Form2Names::Lblplikoperacja)));
            QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
            // Neither operation may alter the main window: cash, name and date read as before, and
            // the bank list is still open.
            QCOMPARE(widget<Label>(main, Form1Names::LBLKASA2)->text(), QString("0"));
            QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAFIRMY)->text(), QString("Szwalnia Żółć"));
            QVERIFY(widget(main, Form1Names::LBLNAZWAFIRMY)->isVisible());
            QCOMPARE(widget<Label>(main, Form1Names::LBLDATA)->text(), QString("1-02-2006"));
            QVERIFY(widget(main, Form1Names::LISTMENUBANK)->isVisible());
        }
    }

    // FABRO

    void fabroStartScreen()
    {
        Form &main = start("FABRO");
        QCOMPARE(windowNames(), QStringList{"Form1"});
        QVERIFY(!main.window()->findChild<QMenuBar *>());
        QVERIFY(main.window()->clientArea()->picture().isNull());
        // The loop checks several names in one place, so the message carries the name of the
        // control that was found against expectation.
        for (const QString &absent : QStringList{Form1Names::LBLNAZWAFIRMY, Form1Names::TXTNAZWAFIRMY, Form1Names::LBLDATA, Form1Names::LISTMENUZAM, Form1Names::LBLNAZWAC, Form1Names::LBLNAZWA})
            QVERIFY2(!main.window()->findChild<QWidget *>(absent), qPrintable(absent));
        auto *cash = widget<Label>(main, Form1Names::LBLKASA2);
        QCOMPARE(cash->text(), QString("0"));
        // The cash label has the button colour of the current palette as its background, not a
        // colour of its own.
        QCOMPARE(cash->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(main.window()->clientArea()->size(), QSize(512, 416));
    }

    void fabroIdleCompanyItemsChangeNothing_data()
    {
        QTest::addColumn<QString>("item");
        // Items 1 and 2 are left out because they do something in this build: they open the editor
        // and the warehouse.
        for (const char *item : {"3. ZATRUDNIENIE", "4. BILANS", "5. KALKULATOR", "6. ZAMÓWIENIA", "7. STATYSTYKA",
                                 "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"})
            QTest::newRow(item) << QString(item);
    }
    void fabroIdleCompanyItemsChangeNothing()
    {
        QFETCH(QString, item);
        Form &main = start("FABRO");
        QVERIFY(game->openCompanyItem(item));
        // The company list stays open with the item marked in it. Where an item works, as 6.
        // ZAMÓWIENIA does in PROJECTFABRO, the list gives way to something else.
        QVERIFY(widget(main, Form1Names::LISTMENUFIRMA)->isVisible());
        QCOMPARE(widget<ListBox>(main, Form1Names::LISTMENUFIRMA)->text(), item);
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QCOMPARE(shownControls(main),
                 (QStringList{Form1Names::Label1, Form1Names::LBLKASA2, Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDREKLAMA, Form1Names::CMDBANK, Form1Names::CMDFIRMA,
                              Form1Names::LISTMENUFIRMA}));
    }

    void fabroEditorOpensWithTheHeadingWords()
    {
        Form &main = start("FABRO");
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        // The three lists are filled in the order of EditorBoxes, so the index in a failure
        // message points to the row of that table.
        QStringList words, boxes, headings;
        for (const EditorBox &e : EditorBoxes) {
            auto *combo = widget<ComboBox>(main, e.box);
            QVERIFY(combo->isVisible());
            // Nothing is chosen in the list, yet the box shows a text: the heading word stands
            // there without being the current entry.
            QCOMPARE(combo->currentIndex(), -1);
            words << e.word;
            boxes << combo->text();
            headings << widget<Label>(main, e.heading)->text();
        }
        QCOMPARE(boxes, words);
        QCOMPARE(headings, words);
    }

    // FABRO composes no name: a choice shows in its own box and nowhere else.
    void fabroChoiceChangesNothingElse_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("entry");
        // The word is what the box must show before the choice, the entry what it must show after
        // it.
        for (const EditorBox &e : EditorBoxes)
            QTest::newRow(e.box) << e.box << e.word << e.entry;
    }
    void fabroChoiceChangesNothingElse()
    {
        QFETCH(QString, box);
        QFETCH(QString, word);
        QFETCH(QString, entry);
        Form &main = start("FABRO");
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        // The whole look of the window is taken before the choice and a single line of it is
        // rewritten. For the colour box the text KOLOR becomes ŻÓŁTY, and the lines for the other
        // controls have to come out unchanged.
        QStringList expected = look(main.window());
        const qsizetype line = expected.indexOf(box + " shown text=" + word);
        // indexOf() gives -1 when no line matches, and the assignment below would then reach
        // outside the list.
        QVERIFY(line >= 0);
        expected[line] = box + " shown text=" + entry;

        QVERIFY(choose(widget<ComboBox>(main, box), entry));
        QCOMPARE(look(main.window()), expected);
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
    }

    void fabroEditorHasNoProductName()
    {
        Form &main = start("FABRO");
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        // The comparison is exact, so a label with a product name, or another control too many,
        // makes it fail.
        QCOMPARE(shownControls(main),
                 (QStringList{Form1Names::Label1, Form1Names::LBLKASA2, Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDREKLAMA, Form1Names::CMDBANK, Form1Names::CMDFIRMA,
                              Form1Names::LBLPROC, Form1Names::LBLKOLORC, Form1Names::LBLSTYLC, Form1Names::COMPRODUKT, Form1Names::COMKOLOR, Form1Names::COMSTYL, Form1Names::LBLKOSZTS,
                              Form1Names::LBLDODATKIC, Form1Names::LBLJEANSC, Form1Names::COMDODATKI, Form1Names::COMJEANS, Form1Names::CMDDODAJ}));
        auto *add = widget<CommandButton>(main, Form1Names::CMDDODAJ);
        QCOMPARE(add->text(), QString("DODAJ DO OFERTTY"));
        QCOMPARE(add->font().pointSizeF(), 8.25);
        QVERIFY(!add->font().bold());

        // The button may be pressed, but in this build it changes nothing: the same controls stay
        // on screen and the box keeps its choice.
        const QStringList shown = shownControls(main);
        QVERIFY(choose(widget<ComboBox>(main, Form1Names::COMPRODUKT), "KOSZULE"));
        QVERIFY(click(add));
        QCOMPARE(shownControls(main), shown);
        QCOMPARE(widget<ComboBox>(main, Form1Names::COMPRODUKT)->text(), QString("KOSZULE"));

        // An advertising list takes the editor's place. It is the last name in the result because
        // the permanent controls come before those of the working area.
        QVERIFY(click(widget(main, Form1Names::CMDREKLAMA)));
        QCOMPARE(shownControls(main).last(), QString(Form1Names::LISTMENUREKLAMA));
        QVERIFY(!add->isVisible());
        // The editor was hidden, not reset: the product chosen earlier is still there, and the
        // untouched colour box still shows its heading word.
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        QCOMPARE(widget<ComboBox>(main, Form1Names::COMPRODUKT)->text(), QString("KOSZULE"));
        QCOMPARE(widget<ComboBox>(main, Form1Names::COMKOLOR)->text(), QString("KOLOR"));
    }

    void fabroCategoryButtonLeavesTheWarehouse()
    {
        Form &main = start("FABRO");
        QVERIFY(game->openCompanyItem("2. MAGAZYN"));
        QVERIFY(widget(main, Form1Names::LISTMAGAZYN1)->isVisible());
        // The button's own list has to replace the warehouse, not open on top of it; the school
        // button is tried as one example of the category buttons.
        QVERIFY(click(widget(main, Form1Names::CMDSZKOLA)));
        QVERIFY(!widget(main, Form1Names::LISTMAGAZYN1)->isVisible());
        QCOMPARE(shownControls(main).last(), QString(Form1Names::LIMENUSZKOŁA));
    }

private:
    // Owns the running program with its windows; empty between tests.
    std::unique_ptr<GameRun> game;
};

// Creates the QApplication before the test object, as widgets and palettes need one. The include
// after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_Variants)
#include "tst_variants.moc"
