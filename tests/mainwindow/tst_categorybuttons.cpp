// The five category buttons each clear the working area and open their own
// sub-menu list; the sub-menu lists and the warehouse list only select.
#include "form1.h"
#include "gamerun.h"
#include "player.h"
#include "playerinput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

// Brings the working area to a group the way a player does.
[[nodiscard]] bool reach(GameRun &game, const QString &group)
{
    // True means that the steps were carried out, not that the group is showing, so the caller
    // compares the shown groups afterwards. "nothing" needs no step because it counts on a game
    // that has just started.
    MainWindowView &m = game.main();
    if (group == "nothing")
        return true;
    if (group == "editor")
        return game.openCompanyItem("1. EDYTOR PRODUKTÓW");
    if (group == Form1Names::LISTMAGAZYN1)
        return game.openCompanyItem("2. MAGAZYN");
    if (group == Form1Names::LISTMENUZAM)
        return game.openCompanyItem("6. ZAMÓWIENIA");
    if (group == Form1Names::LISTMENUFIRMA)
        return test::click(m.button(Form1Names::CMDFIRMA));
    // An item is picked here as well, so the list holds a selection when the tested button is
    // pressed and a lost selection would show up.
    if (group == Form1Names::LISTMENUSKLEP)
        return test::click(m.button(Form1Names::cmdsklep)) && test::pick(m.list(Form1Names::LISTMENUSKLEP), "2. ZAKUP USŁUG");
    // An unknown group is a mistake in the data table, so the whole run stops instead of one row
    // failing.
    qFatal("no way to %s", qPrintable(group));
}

// Each category button with the list it must open. The tests that loop over this table pick up a
// new pair without further changes.
const QList<QPair<QString, QString>> ButtonLists = {
    {Form1Names::cmdsklep, Form1Names::LISTMENUSKLEP}, {Form1Names::CMDSZKOLA, Form1Names::LIMENUSZKOŁA}, {Form1Names::CMDREKLAMA, Form1Names::LISTMENUREKLAMA},
    {Form1Names::CMDBANK, Form1Names::LISTMENUBANK},   {Form1Names::CMDFIRMA, Form1Names::LISTMENUFIRMA},
};

} // namespace

// Selections outlast a hidden list, so a shared game would carry one row's picks into the next.
// init and cleanup run around every data row, which gives each its own game.
class tst_CategoryButtons : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<GameRun>(); }
    void cleanup() { game.reset(); }

    void showsOnlyItsList_data();
    void showsOnlyItsList();
    void sameButtonTwice_data();
    void sameButtonTwice();
    void firmaShowsLastPick_data();
    void firmaShowsLastPick();
    void leavesFirmNameEditingAlone();
    void subMenusOnlySelect_data();
    void subMenusOnlySelect();

private:
    std::unique_ptr<GameRun> game;
};

void tst_CategoryButtons::showsOnlyItsList_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("keyboard");
    // Apart from "nothing", these names serve twice: reach takes them as a destination and the
    // test compares them with the shown groups, so both must know the same spelling. Six starting
    // points, five buttons and two input ways make 60 rows, including those where the button's own
    // list is already open.
    const QStringList befores = {"nothing", "editor", Form1Names::LISTMAGAZYN1, Form1Names::LISTMENUZAM, Form1Names::LISTMENUFIRMA, Form1Names::LISTMENUSKLEP};
    for (const QString &before : befores) {
        for (const auto &[button, list] : ButtonLists) {
            for (bool keyboard : {false, true}) {
                QTest::addRow("%s, %s by %s", qPrintable(before), qPrintable(button),
                              keyboard ? "keyboard" : "mouse")
                    << before << button << list << keyboard;
            }
        }
    }
}

void tst_CategoryButtons::showsOnlyItsList()
{
    QFETCH(QString, before);
    QFETCH(QString, button);
    QFETCH(QString, list);
    QFETCH(bool, keyboard);
    MainWindowView &m = game->main();
    QVERIFY(reach(*game, before));
    // Confirms the starting point first; otherwise a failed approach could look like a fault of
    // the button.
    QCOMPARE(m.shownGroups(), before == "nothing" ? QStringList() : QStringList{before});
    // The snapshots are taken after the approach and before the press, so any difference later
    // comes from the button alone.
    const QStringList frame = m.frame();
    const QStringList selections = m.selections();
    const QStringList editor = m.editorState();

    QVERIFY(keyboard ? test::pressWithKeyboard(m.button(button)) : test::click(m.button(button)));

    QCOMPARE(m.shownGroups(), QStringList{list});
    QCOMPARE(m.workingAreaFault(), QString());
    QCOMPARE(m.frame(), frame);
    // Clearing the area changes no text and no selection.
    QCOMPARE(m.selections(), selections);
    QCOMPARE(m.editorState(), editor);
    // The button must not open a second window either.
    QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
}

void tst_CategoryButtons::sameButtonTwice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    for (const auto &[button, list] : ButtonLists)
        QTest::newRow(qPrintable(button)) << button << list;
}

void tst_CategoryButtons::sameButtonTwice()
{
    QFETCH(QString, button);
    QFETCH(QString, list);
    MainWindowView &m = game->main();
    QVERIFY(test::click(m.button(button)));
    // The second press finds the list already open and must leave it open: the button shows its
    // list and does not toggle it. The keyboard press below checks the same for a third time.
    QVERIFY(test::click(m.button(button)));
    QCOMPARE(m.shownGroups(), QStringList{list});
    QVERIFY(test::pressWithKeyboard(m.button(button)));
    QCOMPARE(m.shownGroups(), QStringList{list});
    // Opening the list three times must not pick anything in it.
    QVERIFY(m.list(list)->selectedItems().isEmpty());
}

void tst_CategoryButtons::firmaShowsLastPick_data()
{
    QTest::addColumn<QString>("item");
    for (const char *item : {"1. EDYTOR PRODUKTÓW", "2. MAGAZYN", "3. ZATRUDNIENIE", "4. BILANS", "5. KALKULATOR",
                                "6. ZAMÓWIENIA", "7. STATYSTYKA", "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"})
        QTest::newRow(qPrintable(item)) << QString(item);
}

void tst_CategoryButtons::firmaShowsLastPick()
{
    QFETCH(QString, item);
    MainWindowView &m = game->main();
    QVERIFY(game->openCompanyItem(item));
    // Picking an item hides the menu, so the button press that follows really has to bring it
    // back.
    QVERIFY(!m.shown(Form1Names::LISTMENUFIRMA));
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUFIRMA});
    // The selection has to survive being hidden, and exactly one item may be marked: after "4.
    // BILANS" the reopened menu shows "4. BILANS" and nothing else.
    QCOMPARE(m.list(Form1Names::LISTMENUFIRMA)->selectedItems().size(), 1);
    QCOMPARE(m.list(Form1Names::LISTMENUFIRMA)->selectedItems().first()->text(), item);
}

void tst_CategoryButtons::leavesFirmNameEditingAlone()
{
    MainWindowView &m = game->main();
    // The firm's name is being edited: its box stands where the label was.
    QVERIFY(test::click(m.label(Form1Names::LBLNAZWAFIRMY)));
    QVERIFY(m.shown(Form1Names::TXTNAZWAFIRMY));
    QVERIFY(!m.shown(Form1Names::LBLNAZWAFIRMY));
    test::type(m.textBox(Form1Names::TXTNAZWAFIRMY), "NOWA FIRMA");
    // Taken while the edit is open, so every later comparison demands that the box is still in the
    // label's place.
    const QStringList frame = m.frame();
    // Makes sure that the snapshot does record something hidden; without that, the comparisons
    // below could pass without noticing the swap.
    QVERIFY(frame.first().contains("hidden"));

    // One game goes through all the buttons in turn, so the edit has to outlast their combined
    // effect and not just a single press.
    for (const auto &[button, list] : ButtonLists) {
        QVERIFY(test::click(m.button(button)));
        QCOMPARE(m.shownGroups(), QStringList{list});
        QCOMPARE(m.frame(), frame);
    }
    // These two go through the company menu instead: one opens the editor, the other leaves the
    // working area empty. Neither may end the edit.
    QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
    QVERIFY(game->openCompanyItem("3. ZATRUDNIENIE"));
    QCOMPARE(m.frame(), frame);
    QCOMPARE(m.textBox(Form1Names::TXTNAZWAFIRMY)->text(), "NOWA FIRMA");
}

void tst_CategoryButtons::subMenusOnlySelect_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("companyItem");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("keyboard");
    // An empty second column means that the button opens the list directly. The warehouse list is
    // reached through the company menu, and its row's button is then not used by the test. Five
    // lists and two input ways make ten rows.
    const QList<QStringList> ways = {
        {Form1Names::cmdsklep, "", Form1Names::LISTMENUSKLEP},
        {Form1Names::CMDSZKOLA, "", Form1Names::LIMENUSZKOŁA},
        {Form1Names::CMDREKLAMA, "", Form1Names::LISTMENUREKLAMA},
        {Form1Names::CMDBANK, "", Form1Names::LISTMENUBANK},
        {Form1Names::CMDFIRMA, "2. MAGAZYN", Form1Names::LISTMAGAZYN1},
    };
    for (const QStringList &w : ways) {
        for (bool keyboard : {false, true})
            QTest::addRow("%s by %s", qPrintable(w[2]), keyboard ? "keyboard" : "mouse")
                << w[0] << w[1] << w[2] << keyboard;
    }
}

void tst_CategoryButtons::subMenusOnlySelect()
{
    QFETCH(QString, button);
    QFETCH(QString, companyItem);
    QFETCH(QString, list);
    QFETCH(bool, keyboard);
    MainWindowView &m = game->main();
    QVERIFY(companyItem.isEmpty() ? test::click(m.button(button)) : game->openCompanyItem(companyItem));
    QListWidget *l = m.list(list);
    // Taken once the list is open, since opening it is not what this test measures.
    const QStringList frame = m.frame();
    const QStringList editor = m.editorState();
    // Every item, picked in turn, and the first one again.
    QStringList items = test::items(l);
    // Going back to the first item shows that a pick also replaces a selection further down. The
    // list must not be empty, or there is no first item to repeat.
    items << items.first();
    for (const QString &item : items) {
        QVERIFY(keyboard ? test::pickWithKeyboard(l, item) : test::pick(l, item));
        QCOMPARE(m.shownGroups(), QStringList{list});
        QCOMPARE(l->selectedItems().size(), 1);
        QCOMPARE(l->selectedItems().first()->text(), item);
        // items is one longer than the list because of the repeated entry: a list of 8 gives 9
        // items to pick and a count of 8. Picking must neither add nor remove a row.
        QCOMPARE(l->count(), items.size() - 1);
        QCOMPARE(m.frame(), frame);
        QCOMPARE(m.editorState(), editor);
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
    }
}

QTEST_MAIN(tst_CategoryButtons)
#include "tst_categorybuttons.moc"
