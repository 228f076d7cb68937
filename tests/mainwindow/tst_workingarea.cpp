// Whatever the player does with the category buttons and the company menu,
// the working area shows at most one group, and the firm's name, the date,
// the cash and the category buttons stay as they were.
#include "form1.h"
#include "gamerun.h"
#include "player.h"
#include "playerinput.h"

#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

class tst_WorkingArea : public QObject {
    Q_OBJECT
private slots:
    void randomPlay_data();
    void randomPlay();
};

void tst_WorkingArea::randomPlay_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 20060201u, 4242u})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void tst_WorkingArea::randomPlay()
{
    QFETCH(quint32, seed);
    static const QStringList buttons = MainWindowView::categoryButtons();
    static const QStringList buttonLists = {Form1Names::LISTMENUSKLEP, Form1Names::LIMENUSZKOŁA, Form1Names::LISTMENUREKLAMA, Form1Names::LISTMENUBANK,
                                            Form1Names::LISTMENUFIRMA};
    static const QStringList items = {"1. EDYTOR PRODUKTÓW", "2. MAGAZYN",    "3. ZATRUDNIENIE",
                                      "4. BILANS",           "5. KALKULATOR", "6. ZAMÓWIENIA",
                                      "7. STATYSTYKA",       "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"};
    static const QStringList itemGroups = {"editor", Form1Names::LISTMAGAZYN1, "", "", "", Form1Names::LISTMENUZAM, "", "", ""};

    GameRun game;
    MainWindowView &m = game.main();
    const QStringList frame = m.frame();
    QRandomGenerator random(seed);
    QStringList done;
    QString expected;
    for (int step = 0; step < 300; ++step) {
        const bool keyboard = random.bounded(2) == 1;
        if (m.shown(Form1Names::LISTMENUFIRMA) && random.bounded(3) > 0) {
            const int i = int(random.bounded(items.size()));
            QListWidget *menu = m.list(Form1Names::LISTMENUFIRMA);
            // Each arrow step picks an item, so the keyboard reaches only
            // the neighbours of the last pick in one step (or the first
            // item, by Space, when nothing was picked yet).
            const int from = menu->selectedItems().isEmpty() ? -1 : menu->row(menu->selectedItems().first());
            const bool byKeyboard = keyboard && (from < 0 ? i == 0 : qAbs(i - from) == 1);
            done << QStringLiteral("pick %1%2").arg(items[i], byKeyboard ? " by keyboard" : "");
            QVERIFY2(byKeyboard ? test::pickWithKeyboard(menu, items[i]) : test::pick(menu, items[i]),
                     qPrintable(done.join("; ")));
            expected = itemGroups[i];
        } else {
            const int b = int(random.bounded(buttons.size()));
            done << QStringLiteral("%1%2").arg(buttons[b], keyboard ? " by keyboard" : "");
            QPushButton *button = m.button(buttons[b]);
            QVERIFY2(keyboard ? test::pressWithKeyboard(button) : test::click(button), qPrintable(done.join("; ")));
            expected = buttonLists[b];
        }
        const QString why = done.mid(qMax(0, done.size() - 6)).join("; ");
        QVERIFY2(m.workingAreaFault().isEmpty(), qPrintable(m.workingAreaFault() + " after " + why));
        QVERIFY2(m.shownGroups() == (expected.isEmpty() ? QStringList() : QStringList{expected}),
                 qPrintable(m.shownGroups().join(",") + " after " + why));
        QVERIFY2(m.frame() == frame, qPrintable(m.frame().join("\n") + "\nafter " + why));
        QVERIFY2(shownWindows(game.program()) == QStringList{"Form1"}, qPrintable(why));
    }
}

QTEST_MAIN(tst_WorkingArea)
#include "tst_workingarea.moc"
