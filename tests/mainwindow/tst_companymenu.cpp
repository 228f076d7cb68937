// The company menu runs one action per item: the product editor, the
// warehouse list, the orders list, or only clearing the working area.
#include "controls/listbox.h"
#include "form1.h"
#include "gamerun.h"
#include "player.h"
#include "playerinput.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

// Counts the runs of the one company-menu procedure that may be overridden.
class CountingForm1 : public Form1 {
public:
    using Form1::Form1;
    // Counts first and then runs the real procedure, so the orders list still opens and the form
    // behaves as usual.
    void zamowienia() override
    {
        ++ordersListShown;
        Form1::zamowienia();
    }
    int ordersListShown = 0;
};

// How the item is picked: by a click, by typing its first character, or by Space and the arrow
// keys.
enum class Way { Mouse, Jump, Arrows };

// Each item with the group it must leave showing; an empty name means that the working area ends
// up clear. The order matters, because the arrow rows take the first two entries by position.
const QList<QPair<QString, QString>> Items = {
    {"1. EDYTOR PRODUKTÓW", "editor"},
    {"2. MAGAZYN", Form1Names::LISTMAGAZYN1},
    {"3. ZATRUDNIENIE", ""},
    {"4. BILANS", ""},
    {"5. KALKULATOR", ""},
    {"6. ZAMÓWIENIA", Form1Names::LISTMENUZAM},
    {"7. STATYSTYKA", ""},
    {"8. ŚRODKI TRWAŁE", ""},
    {"9. KONIEC DNIA", ""},
};

} // namespace

// Lets Way travel through the test's data columns. It specializes a Qt template, so it has to
// stand at global scope, outside the namespace above.
Q_DECLARE_METATYPE(Way)

class tst_CompanyMenu : public QObject {
    Q_OBJECT
private slots:
    // A new game for each data row, so the menu starts with nothing picked. The Space and arrow
    // rows depend on that.
    void init() { game = std::make_unique<GameRun>(); }
    void cleanup() { game.reset(); }

    void pickShowsItsGroup_data();
    void pickShowsItsGroup();
    void oneClickRunsOneProcedure_data();
    void oneClickRunsOneProcedure();
    void anotherPickAfterFirma();
    void clickBesideItemsRunsNothing();
    void otherButtonsPickNothing_data();
    void otherButtonsPickNothing();

private:
    std::unique_ptr<GameRun> game;
};

void tst_CompanyMenu::pickShowsItsGroup_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("group");
    QTest::addColumn<Way>("way");
    // The items begin with different digits, so typing one digit can land on one item only. Nine
    // items in two ways, plus the two rows below, make 20.
    for (const auto &[item, group] : Items) {
        QTest::addRow("%s by mouse", qPrintable(item)) << item << group << Way::Mouse;
        QTest::addRow("%s by its digit", qPrintable(item)) << item << group << Way::Jump;
    }
    // From a list with nothing picked, Space takes the first item and the
    // down arrow the second.
    QTest::addRow("%s by Space", qPrintable(Items[0].first)) << Items[0].first << Items[0].second << Way::Arrows;
    // The arrow rows stop at the second item because each step picks what it reaches. A walk to
    // the third would pick the second on the way, and the test accepts a single Click.
    QTest::addRow("%s by arrow", qPrintable(Items[1].first)) << Items[1].first << Items[1].second << Way::Arrows;
}

void tst_CompanyMenu::pickShowsItsGroup()
{
    QFETCH(QString, item);
    QFETCH(QString, group);
    QFETCH(Way, way);
    MainWindowView &m = game->main();
    QVERIFY(test::pressWithKeyboard(m.button(Form1Names::CMDFIRMA)));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUFIRMA});
    QListWidget *menu = m.list(Form1Names::LISTMENUFIRMA);
    const QStringList frame = m.frame();
    // The Click signal belongs to ListBox, so the list has to be one before it can be watched.
    auto *menuBox = qobject_cast<ListBox *>(menu);
    QVERIFY(menuBox);
    // The spy is attached after the menu has opened and before the pick, so it counts the Clicks
    // of the pick alone.
    QSignalSpy picks(menuBox, &ListBox::Click);

    QVERIFY(way == Way::Mouse  ? test::pick(menu, item)
            : way == Way::Jump ? test::jumpWithKeyboard(menu, item)
                               : test::pickWithKeyboard(menu, item));

    QCOMPARE(picks.size(), 1);
    QCOMPARE(m.shownGroups(), group.isEmpty() ? QStringList() : QStringList{group});
    QCOMPARE(m.workingAreaFault(), QString());
    // The menu hides itself after every pick, also when the item has no group of its own to show.
    QVERIFY(!m.shown(Form1Names::LISTMENUFIRMA));
    // The hidden menu still keeps its selection, which is what the next opening will show.
    QCOMPARE(menu->selectedItems().size(), 1);
    QCOMPARE(menu->selectedItems().first()->text(), item);
    QCOMPARE(m.frame(), frame);
    QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
}

void tst_CompanyMenu::oneClickRunsOneProcedure_data()
{
    QTest::addColumn<QString>("item");
    for (const auto &[item, group] : Items)
        QTest::newRow(qPrintable(item)) << item;
}

void tst_CompanyMenu::oneClickRunsOneProcedure()
{
    QFETCH(QString, item);
    // Builds its own program because the counting form has to take the main form's place, and it
    // must be added before start. The game made by init stays unused here.
    Program program;
    auto &form1 = program.add<CountingForm1>();
    program.start();
    MainWindowView m(form1);
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QVERIFY(test::pick(m.list(Form1Names::LISTMENUFIRMA), item));
    // Picking the orders item counts once and the other eight leave the count at 0. The second
    // round then always picks the orders item, so the totals are 2 and 1.
    QCOMPARE(form1.ordersListShown, item == "6. ZAMÓWIENIA" ? 1 : 0);
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QVERIFY(test::pick(m.list(Form1Names::LISTMENUFIRMA), "6. ZAMÓWIENIA"));
    QCOMPARE(form1.ordersListShown, item == "6. ZAMÓWIENIA" ? 2 : 1);
}

void tst_CompanyMenu::anotherPickAfterFirma()
{
    MainWindowView &m = game->main();
    // Fetched once and used to the end: the menu is hidden and shown again, not replaced.
    QListWidget *menu = m.list(Form1Names::LISTMENUFIRMA);
    QVERIFY(game->openCompanyItem("2. MAGAZYN"));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMAGAZYN1});
    // A pick in the warehouse list, to see further down that opening the list again keeps it.
    QVERIFY(test::pick(m.list(Form1Names::LISTMAGAZYN1), "3. JEANS"));

    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    // The focus frame must stand on the last pick as well as the selection, since the arrows start
    // from the frame.
    QCOMPARE(menu->currentItem()->text(), "2. MAGAZYN");
    QCOMPARE(menu->selectedItems().first()->text(), "2. MAGAZYN");
    // The same item again runs its action again.
    QVERIFY(test::pick(menu, "2. MAGAZYN"));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMAGAZYN1});
    QCOMPARE(m.list(Form1Names::LISTMAGAZYN1)->selectedItems().first()->text(), "3. JEANS");

    // From the last pick, the arrows walk to the neighbours.
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    // One Down from row 1 to row 2. The keyboard picks in this test all go to a direct neighbour,
    // so no other item is picked on the way.
    QVERIFY(test::pickWithKeyboard(menu, "3. ZATRUDNIENIE"));
    QCOMPARE(m.shownGroups(), QStringList());
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QCOMPARE(menu->selectedItems().first()->text(), "3. ZATRUDNIENIE");
    QVERIFY(test::pickWithKeyboard(menu, "2. MAGAZYN"));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMAGAZYN1});
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QVERIFY(test::pickWithKeyboard(menu, "1. EDYTOR PRODUKTÓW"));
    QCOMPARE(m.shownGroups(), QStringList{"editor"});
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QVERIFY(test::pick(menu, "6. ZAMÓWIENIA"));
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUZAM});
}

void tst_CompanyMenu::clickBesideItemsRunsNothing()
{
    MainWindowView &m = game->main();
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    QListWidget *menu = m.list(Form1Names::LISTMENUFIRMA);
    // The free space is found from the last item, so the list has to end above the bottom of its
    // viewport.
    const QRect last = menu->visualItemRect(menu->item(menu->count() - 1));
    const QPoint below(last.center().x(), last.bottom() + 4);
    // Both checks guard the test itself: a point outside the viewport or on an item would prove
    // nothing about the free space.
    QVERIFY(menu->viewport()->rect().contains(below));
    QVERIFY(!menu->itemAt(below));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUFIRMA});
    QVERIFY(menu->selectedItems().isEmpty());
}

void tst_CompanyMenu::otherButtonsPickNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// Only the left button picks: a right or middle click neither runs an
// action nor moves the selection away from the last pick.
void tst_CompanyMenu::otherButtonsPickNothing()
{
    QFETCH(Qt::MouseButton, button);
    MainWindowView &m = game->main();
    QListWidget *menu = m.list(Form1Names::LISTMENUFIRMA);
    QVERIFY(game->openCompanyItem("3. ZATRUDNIENIE"));
    QVERIFY(test::click(m.button(Form1Names::CMDFIRMA)));
    // Two items that are not selected and then the selected one, so a click that moves the
    // selection and one that clears it would both be noticed.
    for (const char *item : {"2. MAGAZYN", "6. ZAMÓWIENIA", "3. ZATRUDNIENIE"}) {
        QListWidgetItem *it = menu->findItems(item, Qt::MatchExactly).first();
        QTest::mouseClick(menu->viewport(), button, {}, menu->visualItemRect(it).center());
        QCOMPARE(m.shownGroups(), QStringList{Form1Names::LISTMENUFIRMA});
        QCOMPARE(menu->selectedItems().size(), 1);
        QCOMPARE(menu->selectedItems().first()->text(), "3. ZATRUDNIENIE");
    }
}

QTEST_MAIN(tst_CompanyMenu)
#include "tst_companymenu.moc"
