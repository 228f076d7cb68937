// The order window, reached from the main window's orders list: it copies
// the warehouse list when it is loaded, keeps what it shows while hidden,
// and takes turns on the screen with the main window.
#include "form1.h"
#include "frmzamowienie.h"
#include "kernel/form.h"
#include "orderwindowrun.h"
#include "player.h"
#include "playerinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

enum class Way { Mouse, Arrows, Digit };

const QStringList Warehouse = {"1. SPODNIE", "2. KOSZULE", "3. JEANS", "4. DODATKI"};
// The product field comes first on purpose of order: closeBoxUnloads() skips it with mid(1), as a
// pick in the warehouse list overwrites it.
const QStringList TextBoxes = {frmzamowienieNames::txttowzam, frmzamowienieNames::txtilejest, frmzamowienieNames::txtzamowic, frmzamowienieNames::txtzapotrz, frmzamowienieNames::TXTJEANSWMAG, frmzamowienieNames::TXTJEANSZAMOWIC};

// Sends the pick to the matching helper in fabro::test. The calls are qualified to reach the
// two-argument helpers, and the last return is reached only for a value outside the enum.
[[nodiscard]] bool pick(QListWidget *list, const QString &item, Way way)
{
    switch (way) {
    case Way::Mouse:
        return test::pick(list, item);
    case Way::Arrows:
        return test::pickWithKeyboard(list, item);
    case Way::Digit:
        return test::jumpWithKeyboard(list, item);
    }
    return false;
}

const char *wayName(Way way)
{
    return way == Way::Mouse ? "mouse" : way == Way::Arrows ? "arrows" : "digit";
}

} // namespace

// Lets Way be a column type in the test tables and be read back with QFETCH. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Way)

class tst_OrderWindow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before every row. The watch is cleared before the program is built, so its counts
        // belong to this row alone.
        watch = LoadWatch();
        game = std::make_unique<GameRun>(watchedProgram(watch));
    }
    void cleanup() { game.reset(); }

    void firstOpening_data();
    void firstOpening();
    void pickIntoProductField_data();
    void pickIntoProductField();
    void backAndReopen_data();
    void backAndReopen();
    void typedTextsSurvive_data();
    void typedTextsSurvive();
    void passiveControls_data();
    void passiveControls();
    void closeBoxUnloads_data();
    void closeBoxUnloads();
    void closingMainWindowEnds();
    void turnsOnScreen_data();
    void turnsOnScreen();

private:
    // Opens the orders list through the company menu.
    bool openOrdersList() { return game->openCompanyItem("6. ZAMÓWIENIA"); }
    bool order(const QString &line, Way way = Way::Mouse)
    {
        return pick(game->main().list(Form1Names::LISTMENUZAM), line, way);
    }
    Form &orderForm() { return game->form("frmzamowienie"); }
    QWidget *orderWindow() { return orderForm().window(); }
    QString topCaption() { return test::widget<QLabel>(orderForm(), frmzamowienieNames::lblnazwzam)->text(); }
    QString productField() { return test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txttowzam)->text(); }
    QListWidget *warehouse() { return test::widget<QListWidget>(orderForm(), frmzamowienieNames::listwmagazynie); }
    QStringList entries()
    {
        QStringList all;
        for (int i = 0; i < warehouse()->count(); ++i)
            all << warehouse()->item(i)->text();
        return all;
    }
    QString selected()
    {
        const QList<QListWidgetItem *> s = warehouse()->selectedItems();
        // No selection gives an empty string, which cannot be mistaken for an entry because the
        // warehouse entries all have text.
        return s.isEmpty() ? QString() : s.first()->text();
    }
    // Everything the order window shows.
    QStringList orderState()
    {
        // Title, label, box and button texts, hidden controls, entries and selection go into one
        // list, so a single comparison before and after an action notices a change in any of them.
        QStringList state{orderWindow()->windowTitle()};
        for (QWidget *w : orderWindow()->findChildren<QWidget *>()) {
            if (auto *l = qobject_cast<QLabel *>(w))
                state << w->objectName() + ": " + l->text();
            else if (auto *t = qobject_cast<QLineEdit *>(w))
                state << w->objectName() + ": " + t->text();
            else if (auto *b = qobject_cast<QPushButton *>(w))
                state << w->objectName() + ": " + b->text();
            if (!w->objectName().isEmpty() && w->isHidden())
                state << w->objectName() + " hidden";
        }
        state << "entries: " + entries().join(", ") << "selected: " + selected();
        return state;
    }
    // The one window on screen, or a note of what is wrong.
    QString onScreen()
    {
        const QStringList shown = shownWindows(game->program());
        // With none or several windows up the result is bracketed, such as "[]" or "[Form1,
        // frmzamowienie]". It then never equals a form's name, and a failed comparison prints what
        // was on screen.
        return shown.size() == 1 ? shown.first() : "[" + shown.join(", ") + "]";
    }
    LoadWatch &loadWatch() { return watch; }

    // Declared before the game, so it is destroyed after it: the program's order window reports to
    // this object for as long as it exists.
    LoadWatch watch;
    std::unique_ptr<GameRun> game;
};

void tst_OrderWindow::firstOpening_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Way>("way");
    // Two order lines by three ways give six rows. The caption is the line without its number: "2.
    // KOSZULE" is expected to show as "KOSZULE".
    for (Way way : {Way::Mouse, Way::Arrows, Way::Digit}) {
        QTest::addRow("SPODNIE by %s", wayName(way)) << "1. SPODNIE" << "SPODNIE" << way;
        QTest::addRow("KOSZULE by %s", wayName(way)) << "2. KOSZULE" << "KOSZULE" << way;
    }
}

void tst_OrderWindow::firstOpening()
{
    QFETCH(QString, line);
    QFETCH(QString, caption);
    QFETCH(Way, way);
    MainWindowView &m = game->main();
    QVERIFY(openOrdersList());
    // Neither opening the orders list nor asking for the form loads it. This fixes the starting
    // point, so the single load counted below must come from the pick.
    QVERIFY(!orderForm().isLoaded());
    QCOMPARE(loadWatch().loads, 0);
    const QStringList frame = m.frame();

    QVERIFY(order(line, way));

    QCOMPARE(onScreen(), "frmzamowienie");
    QVERIFY(!m.window()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(orderWindow()));
    QCOMPARE(orderWindow()->windowTitle(), "Zamówienie");
    QCOMPARE(topCaption(), caption);
    QCOMPARE(entries(), Warehouse);
    // Nothing is selected in the fresh list, yet the product field already holds the first entry.
    // It does so for either order line, so after "2. KOSZULE" the caption and the field name
    // different products.
    QCOMPARE(selected(), QString());
    QCOMPARE(productField(), "1. SPODNIE");

    // The Load handler ran once, fully, before the caption was set and while
    // the main window was still the one on screen; the stored caption was
    // never painted.
    QCOMPARE(loadWatch().loads, 1);
    // The watch took this text as Load ended. Finding the stored caption there, and the product's
    // name in topCaption() now, shows that the caption is set after loading.
    QCOMPARE(loadWatch().captionAtLoad, QStringList{"co zamawiam"});
    QCOMPARE(loadWatch().shownAtLoad, QStringList{"Form1"});
    // Painting happens when events are processed, so the check is retried until the first paint
    // has been noted. Had the stored caption reached the screen, it would be the entry here.
    QTRY_COMPARE(loadWatch().firstPainted, QStringList{caption});

    // The main window, hidden, still has its orders list open with the pick.
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUZAM});
    QCOMPARE(m.list(Form1Names::LISTMENUZAM)->selectedItems().first()->text(), line);
    QCOMPARE(m.frame(), frame);
}

void tst_OrderWindow::pickIntoProductField_data()
{
    QTest::addColumn<Way>("way");
    for (Way way : {Way::Mouse, Way::Arrows, Way::Digit})
        QTest::newRow(wayName(way)) << way;
}

void tst_OrderWindow::pickIntoProductField()
{
    QFETCH(Way, way);
    QVERIFY(openOrdersList());
    QVERIFY(order("1. SPODNIE"));
    QVERIFY(pick(warehouse(), "3. JEANS", way));
    QCOMPARE(productField(), "3. JEANS");
    QCOMPARE(selected(), "3. JEANS");
    // A right or middle click picks nothing.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        // Entry 3 is "4. DODATKI", not the one selected, so a click that did pick something would
        // change both the selection and the field.
        QListWidgetItem *other = warehouse()->item(3);
        QTest::mouseClick(warehouse()->viewport(), button, {}, warehouse()->visualItemRect(other).center());
        QCOMPARE(selected(), "3. JEANS");
        QCOMPARE(productField(), "3. JEANS");
    }
    // The digit run ends after its one pick; the longer sequence is for mouse and arrows. By
    // arrows, going from "4. DODATKI" to "2. KOSZULE" passes over "3. JEANS", and the field must
    // end on the entry asked for.
    if (way == Way::Digit)
        return;
    // Every entry in turn, and back to the first.
    for (const char *entry : {"4. DODATKI", "2. KOSZULE", "1. SPODNIE"}) {
        QVERIFY(pick(warehouse(), entry, way));
        QCOMPARE(productField(), QString(entry));
    }
    QCOMPARE(entries(), Warehouse);
    QCOMPARE(onScreen(), "frmzamowienie");
    // Picks in the warehouse list change the product field only; the caption still names the line
    // the window was opened with.
    QCOMPARE(topCaption(), "SPODNIE");
}

void tst_OrderWindow::backAndReopen_data()
{
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

// Opens the order window four times on a single load, going back by its button in between. What
// the player picked there must survive, while the caption follows the line picked last.
void tst_OrderWindow::backAndReopen()
{
    QFETCH(bool, keyboard);
    MainWindowView &m = game->main();
    QListWidget *orders = m.list(Form1Names::LISTMENUZAM);
    QVERIFY(openOrdersList());
    const QStringList frame = m.frame();
    QVERIFY(order("1. SPODNIE"));
    // Kept to compare with the window after reopening: the same pointer means it was hidden and
    // shown again, not built anew.
    QWidget *first = orderWindow();
    QVERIFY(test::pick(warehouse(), "3. JEANS"));

    // Fetched once and pressed after later openings too, which holds only because the window is
    // never unloaded in this test.
    QPushButton *back = test::widget<QPushButton>(orderForm(), frmzamowienieNames::CMDWROC);
    QVERIFY(keyboard ? test::pressWithKeyboard(back) : test::click(back));
    QCOMPARE(onScreen(), "Form1");
    QVERIFY(orderForm().isLoaded());
    // The main window as it was left: the orders list open with the pick.
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUZAM});
    QCOMPARE(orders->selectedItems().first()->text(), "1. SPODNIE");
    QCOMPARE(m.frame(), frame);

    QVERIFY(order("2. KOSZULE", keyboard ? Way::Arrows : Way::Mouse));
    QCOMPARE(onScreen(), "frmzamowienie");
    QCOMPARE(orderWindow(), first);
    QCOMPARE(topCaption(), "KOSZULE");
    QCOMPARE(entries(), Warehouse);
    // A fresh load would have cleared the selection and put "1. SPODNIE" in the field, so these
    // two values tell reopening from loading.
    QCOMPARE(selected(), "3. JEANS");
    QCOMPARE(productField(), "3. JEANS");
    QCOMPARE(loadWatch().loads, 1);

    QVERIFY(keyboard ? test::pressWithKeyboard(back) : test::click(back));
    QCOMPARE(onScreen(), "Form1");
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUZAM});
    QCOMPARE(orders->selectedItems().first()->text(), "2. KOSZULE");

    // Trousers again: only the caption changes.
    QVERIFY(order("1. SPODNIE", keyboard ? Way::Arrows : Way::Mouse));
    QCOMPARE(onScreen(), "frmzamowienie");
    QCOMPARE(orderWindow(), first);
    QCOMPARE(topCaption(), "SPODNIE");
    QCOMPARE(entries(), Warehouse);
    QCOMPARE(loadWatch().loads, 1);

    // Leaving the orders list on the main window does not touch the order
    // window; the company menu opens the list again.
    QVERIFY(test::click(back));
    // The shop button replaces the orders list in the working area, so the list has to be opened
    // again before the next order. Its selection is expected to outlast that.
    QVERIFY(test::click(m.button(Form1Names::cmdsklep)));
    QVERIFY(openOrdersList());
    QCOMPARE(orders->selectedItems().first()->text(), "1. SPODNIE");
    QVERIFY(order("2. KOSZULE"));
    QCOMPARE(topCaption(), "KOSZULE");
    QCOMPARE(productField(), "3. JEANS");
    QCOMPARE(loadWatch().loads, 1);
}

void tst_OrderWindow::typedTextsSurvive_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // One row for each of the six boxes, the product field among them: opening the window for
    // another line must not write over what was typed there either.
    for (const QString &box : TextBoxes)
        QTest::newRow(qPrintable(box)) << box << "12 szt. ŻÓŁTE";
}

void tst_OrderWindow::typedTextsSurvive()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QVERIFY(openOrdersList());
    QVERIFY(order("1. SPODNIE"));
    QLineEdit *edit = test::widget<QLineEdit>(orderForm(), box);
    // The boxes start out with text of their own, so they are emptied first; otherwise the typed
    // text would not be the whole content.
    test::clearByKeyboard(edit);
    test::type(edit, typed);
    QCOMPARE(edit->text(), typed);
    QVERIFY(test::click(test::widget<QPushButton>(orderForm(), frmzamowienieNames::CMDWROC)));
    QCOMPARE(onScreen(), "Form1");
    QVERIFY(order("2. KOSZULE"));
    // The pointer is still good because going back only hides the window. The load count at the
    // end confirms it.
    QCOMPARE(edit->text(), typed);
    QVERIFY(test::click(test::widget<QPushButton>(orderForm(), frmzamowienieNames::CMDWROC)));
    QVERIFY(order("1. SPODNIE"));
    QCOMPARE(edit->text(), typed);
    QCOMPARE(loadWatch().loads, 1);
}

void tst_OrderWindow::passiveControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("keyboard");
    // Two buttons by mouse and by keyboard plus eight labels by mouse make twelve rows.
    for (const char *b : {frmzamowienieNames::CMDDODAJDOLISTY, frmzamowienieNames::Command1}) {
        QTest::addRow("%s by mouse", b) << QString(b) << false;
        QTest::addRow("%s by keyboard", b) << QString(b) << true;
    }
    for (const char *l : {frmzamowienieNames::lblnazwzam, frmzamowienieNames::Label1, frmzamowienieNames::Label2, frmzamowienieNames::Label3, frmzamowienieNames::Label4, frmzamowienieNames::LBLZAMJEANSKOLOR, frmzamowienieNames::Label5,
                          frmzamowienieNames::LBLTYPDODATKI})
        QTest::newRow(l) << QString(l) << false;
}

void tst_OrderWindow::passiveControls()
{
    QFETCH(QString, control);
    QFETCH(bool, keyboard);
    QVERIFY(openOrdersList());
    QVERIFY(order("2. KOSZULE"));
    QVERIFY(test::pick(warehouse(), "4. DODATKI"));
    // The pick and the typed text move the window away from its freshly loaded state, so a control
    // that reset it would be noticed as well. The snapshot must come after both.
    test::type(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txtzamowic), " 7");
    const QStringList state = orderState();
    const QStringList mainSelections = game->main().selections();
    QWidget *w = test::widget(orderForm(), control);
    QVERIFY(keyboard ? test::pressWithKeyboard(w) : test::click(w));
    QCOMPARE(orderState(), state);
    QCOMPARE(game->main().selections(), mainSelections);
    QCOMPARE(onScreen(), "frmzamowienie");
    QCOMPARE(loadWatch().loads, 1);
}

void tst_OrderWindow::closeBoxUnloads_data()
{
    QTest::addColumn<QString>("reopen");
    QTest::addColumn<QString>("caption");
    // The closed window leaves "1. SPODNIE" selected in the orders list, so this row checks that
    // picking the line already selected opens the window again.
    QTest::newRow("same line again") << "1. SPODNIE" << "SPODNIE";
    QTest::newRow("other line") << "2. KOSZULE" << "KOSZULE";
}

void tst_OrderWindow::closeBoxUnloads()
{
    QFETCH(QString, reopen);
    QFETCH(QString, caption);
    MainWindowView &m = game->main();
    QVERIFY(openOrdersList());
    const QStringList frame = m.frame();
    QVERIFY(order("1. SPODNIE"));
    QVERIFY(test::pick(warehouse(), "3. JEANS"));
    test::type(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txtilejest), "99");
    // Taken before the close, as the boxes go with the window. Without the product field the first
    // text is that of txtilejest, so the check below proves that the typing arrived.
    const QStringList stored = [&] {
        QStringList s;
        for (const QString &b : TextBoxes.mid(1))
            s << test::widget<QLineEdit>(orderForm(), b)->text();
        return s;
    }();
    QVERIFY(stored.first().endsWith("99"));
    // Set up before the close, so a count of zero afterwards shows that closing the order window
    // did not end the program.
    QSignalSpy ended(&game->program(), &Program::finished);

    QVERIFY(orderWindow()->close());
    QVERIFY(!orderForm().isLoaded());
    QCOMPARE(onScreen(), "Form1");
    QVERIFY(m.window()->isVisible());
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUZAM});
    QCOMPARE(m.list(Form1Names::LISTMENUZAM)->selectedItems().first()->text(), "1. SPODNIE");
    QCOMPARE(m.frame(), frame);
    QCOMPARE(ended.size(), 0);

    // The next opening loads the window afresh.
    QVERIFY(order(reopen));
    QCOMPARE(onScreen(), "frmzamowienie");
    QCOMPARE(loadWatch().loads, 2);
    // One entry per load. The second load found the stored caption again, not "SPODNIE" left over
    // from the first opening.
    QCOMPARE(loadWatch().captionAtLoad, (QStringList{"co zamawiam", "co zamawiam"}));
    QCOMPARE(topCaption(), caption);
    QVERIFY(QTest::qWaitForWindowExposed(orderWindow()));
    // One first paint per load: reopening with "2. KOSZULE" must give "SPODNIE" and then
    // "KOSZULE".
    QTRY_COMPARE(loadWatch().firstPainted, (QStringList{"SPODNIE", caption}));
    QCOMPARE(entries(), Warehouse);
    QCOMPARE(selected(), QString());
    QCOMPARE(productField(), "1. SPODNIE");
    // The stored texts are back, so the typed "99" went with the unloaded window. Compare
    // typedTextsSurvive(), where hiding keeps it.
    QCOMPARE(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txtilejest)->text(), "jest");
    QCOMPARE(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txtzamowic)->text(), "ilezamowic");
    QCOMPARE(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::txtzapotrz)->text(), "Text1");
    QCOMPARE(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::TXTJEANSWMAG)->text(), "TXTWMAGJEANS");
    QCOMPARE(test::widget<QLineEdit>(orderForm(), frmzamowienieNames::TXTJEANSZAMOWIC)->text(), "TXTILEZAM");
    QCOMPARE(ended.size(), 0);
}

void tst_OrderWindow::closingMainWindowEnds()
{
    QVERIFY(openOrdersList());
    QVERIFY(order("1. SPODNIE"));
    QVERIFY(test::click(test::widget<QPushButton>(orderForm(), frmzamowienieNames::CMDWROC)));
    // The order window is hidden but loaded at this point. Without that, the loop below would say
    // nothing about unloading it.
    QVERIFY(orderForm().isLoaded());
    QSignalSpy ended(&game->program(), &Program::finished);
    QVERIFY(game->main().window()->close());
    // The end is announced exactly once, although more than one form is unloaded.
    QCOMPARE(ended.size(), 1);
    QVERIFY(game->program().hasEnded());
    for (Form *f : game->program().forms())
        QVERIFY2(!f->isLoaded(), qPrintable(f->name()));
    QCOMPARE(shownWindows(game->program()), QStringList());
}

void tst_OrderWindow::turnsOnScreen_data()
{
    QTest::addColumn<quint32>("seed");
    // A seed fixes the whole walk, so a failing row can be replayed step by step.
    for (quint32 seed : {7u, 1250u, 20060201u})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

// A seeded random walk through both windows: exactly one is on screen after
// every step, and the order window loads once per opening after a close.
void tst_OrderWindow::turnsOnScreen()
{
    QFETCH(quint32, seed);
    MainWindowView &m = game->main();
    const QStringList frame = m.frame();
    QRandomGenerator random(seed);
    QStringList done;
    // The test's own count of loads, kept apart from the watch and compared with it after every
    // step.
    int expectedLoads = 0;
    QString line;
    for (int step = 0; step < 200; ++step) {
        // With the order window up, 0 to 5 goes back, 6 and 7 close it, and 8 and 9 pick an entry.
        // On the main window, 0 to 5 orders a line if the orders list is open, otherwise anything
        // below 8 opens that list, and 8 and 9 press a category button.
        const int dice = int(random.bounded(10));
        if (orderForm().isShown()) {
            if (dice < 6) {
                done << "WRÓĆ";
                QVERIFY(test::click(test::widget<QPushButton>(orderForm(), frmzamowienieNames::CMDWROC)));
            } else if (dice < 8) {
                done << "close box";
                QVERIFY(orderWindow()->close());
            } else {
                const QString entry = Warehouse[int(random.bounded(Warehouse.size()))];
                done << "pick " + entry;
                QVERIFY(test::pick(warehouse(), entry));
                QCOMPARE(productField(), entry);
            }
        } else if (m.shown(Form1Names::LISTMENUZAM) && dice < 6) {
            const bool shirts = random.bounded(2) == 1;
            const QString item = shirts ? "2. KOSZULE" : "1. SPODNIE";
            done << item;
            // Has to be asked before the order is placed, since placing it loads the window. A
            // window that was only hidden adds no load.
            if (!orderForm().isLoaded())
                ++expectedLoads;
            QVERIFY(order(item));
            line = shirts ? "KOSZULE" : "SPODNIE";
        } else if (dice < 8) {
            done << "6. ZAMÓWIENIA";
            QVERIFY(openOrdersList());
        } else {
            // The bound of 5 matches the number of category buttons, giving indexes 0 to 4.
            const QString button = MainWindowView::categoryButtons()[int(random.bounded(5))];
            done << button;
            QVERIFY(test::click(m.button(button)));
        }
        // Only the last six steps go into a failure message, enough to see what led up to it.
        const QString why = done.mid(qMax(0, done.size() - 6)).join("; ");
        const QStringList shown = shownWindows(game->program());
        QVERIFY2(shown.size() == 1, qPrintable(shown.join(",") + " after " + why));
        QVERIFY2(m.workingAreaFault().isEmpty(), qPrintable(m.workingAreaFault() + " after " + why));
        QVERIFY2(m.frame() == frame, qPrintable(why));
        QVERIFY2(loadWatch().loads == expectedLoads, qPrintable(why));
        if (shown.first() == "frmzamowienie") {
            // The caption must match the latest order, however many warehouse picks came since.
            // The line is never empty here, because the order window appears only after an order
            // has set it.
            QVERIFY2(topCaption() == line, qPrintable(why));
            QVERIFY2(entries() == Warehouse, qPrintable(why));
            // The main window is off the screen now, but its orders list must still be the group
            // that is open.
            QVERIFY2(m.shownGroups() == QStringList{Form1Names::LISTMENUZAM}, qPrintable(why));
        }
    }
    // The walk went through closes and fresh loads.
    QVERIFY(expectedLoads > 2);
    // The expected list repeats the stored caption once per load, so no load may have started from
    // an earlier product's name.
    QCOMPARE(loadWatch().captionAtLoad, QStringList(expectedLoads, "co zamawiam"));
}

// Creates the application object that the widgets need before the tests run.
QTEST_MAIN(tst_OrderWindow)
#include "tst_orderwindow.moc"
