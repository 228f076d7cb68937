// What every program of the game shares, tried on each program in turn.
#include "programs.h"
#include "workingarea.h"

#include "gamerun.h"
#include "player.h"

#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>

using namespace fabro;
using namespace fabro::test;

namespace {

const QStringList CategoryButtons = {"cmdsklep", "CMDSZKOLA", "CMDREKLAMA", "CMDBANK", "CMDFIRMA"};

} // namespace

class ProgramsTest : public QObject {
    Q_OBJECT

private:
    // One row for each program, or for each of those named.
    void addProgramColumn(const QStringList &only = {})
    {
        QTest::addColumn<QString>("programName");
        for (const ProgramEntry &p : allPrograms()) {
            if (only.isEmpty() || only.contains(p.name))
                QTest::newRow(qPrintable(p.name)) << p.name;
        }
    }

    Form &startProgram()
    {
        QFETCH(QString, programName);
        game = std::make_unique<GameRun>(findProgram(programName)->build);
        return game->program().startupForm();
    }

private slots:
    void cleanup() { game.reset(); }

    void everyProgramIsThere()
    {
        QStringList names;
        for (const ProgramEntry &p : allPrograms())
            names.append(p.name);
        QCOMPARE(names, (QStringList{"PROJECTFABRO2", "fabro2", "PROJECTFABRO", "FABRO"}));
    }

    void startScreen_data() { addProgramColumn(); }
    void startScreen()
    {
        Form &main = startProgram();
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QCOMPARE(main.window()->windowTitle(), QString("FABRO"));
        QCOMPARE(main.window()->clientArea()->size(), QSize(512, 416));
        QCOMPARE(widget<Label>(main, "Label1")->text(), QString("KASA:"));
        QCOMPARE(widget<Label>(main, "LBLKASA2")->text(), QString("0"));
        QStringList captions;
        for (const QString &b : CategoryButtons)
            captions.append(widget<CommandButton>(main, b)->text());
        QCOMPARE(captions, (QStringList{"SKLEP", "SZKOŁA", "REKLAMA", "BANK", "FIRMA"}));
        QCOMPARE(QApplication::focusWidget(), widget(main, "cmdsklep"));
        // Nothing of the working area is shown.
        for (const QString &name : shownControls(main)) {
            QVERIFY2(QStringList({"LBLNAZWAFIRMY", "LBLDATA", "Label1", "LBLKASA2"}).contains(name)
                         || CategoryButtons.contains(name),
                     qPrintable(name));
        }
    }

    // The main window of the two later builds opens in the middle of the
    // screen; the earlier ones leave its place to the desktop.
    void mainWindowPlacement_data()
    {
        QTest::addColumn<QString>("programName");
        QTest::addColumn<bool>("centred");
        QTest::newRow("PROJECTFABRO2") << QString("PROJECTFABRO2") << true;
        QTest::newRow("fabro2") << QString("fabro2") << true;
        QTest::newRow("PROJECTFABRO") << QString("PROJECTFABRO") << false;
        QTest::newRow("FABRO") << QString("FABRO") << false;
    }
    void mainWindowPlacement()
    {
        QFETCH(bool, centred);
        QWidget *w = startProgram().window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Whether the game chose the place itself, rather than the desktop.
        QCOMPARE(w->testAttribute(Qt::WA_Moved), centred);
        if (centred) {
            const QPoint centre = w->screen()->availableGeometry().center();
            QVERIFY2((w->geometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(QString("window at %1,%2").arg(w->x()).arg(w->y())));
        }
    }

    void categoryButtonsShowTheirOwnList_data() { addProgramColumn(); }
    void categoryButtonsShowTheirOwnList()
    {
        Form &main = startProgram();
        const QStringList fixed = shownControls(main);
        for (const WorkingArea::Group &g : WorkingArea::groups()) {
            if (g.button.isEmpty())
                continue;
            QVERIFY(click(widget(main, g.button)));
            QCOMPARE(shownControls(main), QStringList(fixed) << g.controls);
        }
    }

    void warehouseAndEditorOpenFromTheCompanyMenu_data() { addProgramColumn(); }
    void warehouseAndEditorOpenFromTheCompanyMenu()
    {
        Form &main = startProgram();
        QVERIFY(click(widget(main, "CMDFIRMA")));
        QVERIFY(pick(widget<ListBox>(main, "LISTMENUFIRMA"), "2. MAGAZYN"));
        QVERIFY(widget(main, "LISTMAGAZYN1")->isVisible());
        QVERIFY(!widget(main, "LISTMENUFIRMA")->isVisible());
        QVERIFY(click(widget(main, "CMDFIRMA")));
        QCOMPARE(widget<ListBox>(main, "LISTMENUFIRMA")->text(), QString("2. MAGAZYN"));
        QVERIFY(pick(widget<ListBox>(main, "LISTMENUFIRMA"), "1. EDYTOR PRODUKTÓW"));
        QVERIFY(widget(main, "COMPRODUKT")->isVisible());
        QVERIFY(!widget(main, "LISTMAGAZYN1")->isVisible());
        QVERIFY(choose(widget<ComboBox>(main, "COMKOLOR"), "ŻÓŁTY"));
        QVERIFY(click(widget(main, "cmdsklep")));
        QVERIFY(!widget(main, "COMKOLOR")->isVisible());
        QVERIFY(click(widget(main, "CMDFIRMA")));
        QVERIFY(pick(widget<ListBox>(main, "LISTMENUFIRMA"), "1. EDYTOR PRODUKTÓW"));
        QCOMPARE(widget<ComboBox>(main, "COMKOLOR")->text(), QString("ŻÓŁTY"));
    }

    // The builds with the composed product name make it of the five choices
    // at every opening and every choice.
    void productNameFollowsTheChoices_data() { addProgramColumn({"PROJECTFABRO2", "fabro2", "PROJECTFABRO"}); }
    void productNameFollowsTheChoices()
    {
        Form &main = startProgram();
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        auto *name = widget<Label>(main, "LBLNAZWA");
        QVERIFY(name->isVisible());
        QCOMPARE(widget<Label>(main, "LBLNAZWAC")->text(), QString("NAZWA"));
        QStringList names{name->text()};
        for (const auto &[box, entry] : {std::pair{"COMKOLOR", "ŻÓŁTY"}, std::pair{"COMJEANS", "PRESTIŻ"},
                                         std::pair{"COMPRODUKT", "KOSZULE"}}) {
            QVERIFY(choose(widget<ComboBox>(main, box), entry));
            names << name->text();
        }
        QCOMPARE(names, (QStringList{"PROKOLSTYDODJEA", "PROŻÓŁSTYDODJEA", "PROŻÓŁSTYDODPRE", "KOSŻÓŁSTYDODPRE"}));
    }

    // In the builds with the orders list, "6. ZAMÓWIENIA" reached from the
    // product editor leaves the orders list alone in the working area, and
    // the editor keeps its choices for the next opening.
    void ordersListAfterTheEditor_data() { addProgramColumn({"PROJECTFABRO2", "fabro2"}); }
    void ordersListAfterTheEditor()
    {
        Form &main = startProgram();
        const QStringList fixed = shownControls(main);
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        QVERIFY(choose(widget<ComboBox>(main, "COMSTYL"), "PROSTY"));
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QCOMPARE(shownControls(main), QStringList(fixed) << "LISTMENUZAM");
        auto *orders = widget<ListBox>(main, "LISTMENUZAM");
        QCOMPARE(items(orders), (QStringList{"1. SPODNIE", "2. KOSZULE"}));
        QCOMPARE(orders->listIndex(), -1);

        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        QCOMPARE(widget<ComboBox>(main, "COMSTYL")->text(), QString("PROSTY"));
        QCOMPARE(widget<Label>(main, "LBLNAZWA")->text(), QString("PROKOLPRODODJEA"));
    }

    // A screen reader says what each control is: its caption, or a Polish
    // name for controls without one, never the name the code uses.
    void everyControlHasASpokenName_data() { addProgramColumn(); }
    void everyControlHasASpokenName()
    {
        startProgram();
        for (Form *form : game->program().forms()) {
            for (const ControlSpec &c : form->spec().controls) {
                auto *w = form->window()->findChild<QWidget *>(c.name);
                if (!w)
                    continue;
                const QString spoken = w->accessibleName();
                QVERIFY2(!spoken.isEmpty() && (spoken != c.name || spoken == c.text),
                         qPrintable(form->name() + "." + c.name));
            }
        }
        QCOMPARE(widget(game->program().startupForm(), "LISTMENUFIRMA")->accessibleName(), QString("Menu firmy"));
    }

    void closingTheMainWindowEndsTheProgram_data() { addProgramColumn(); }
    void closingTheMainWindowEndsTheProgram()
    {
        Form &main = startProgram();
        QSignalSpy finished(&game->program(), &Program::finished);
        QVERIFY(main.window()->close());
        QCOMPARE(finished.count(), 1);
        for (Form *f : game->program().forms())
            QVERIFY2(!f->isLoaded(), qPrintable(f->name()));
    }

    // Every way out of the main window leads to exactly one window on
    // screen, and every way back returns to the main window as it was left.
    void exactlyOneWindowOnScreen_data() { addProgramColumn(); }
    void exactlyOneWindowOnScreen()
    {
        Form &main = startProgram();
        for (const QString &entry : QStringList{"mnladuj", "mnzapisz"}) {
            if (!chooseMenu(main, entry))
                continue;
            QCOMPARE(shownWindows(game->program()).size(), 1);
            if (Form *files = game->program().form("Form2")) {
                QVERIFY(files->isShown());
                QVERIFY(click(widget(*files, "Lblplikoperacja")));
                QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
            }
        }
        QVERIFY(click(widget(main, "CMDFIRMA")));
        QVERIFY(pick(widget<ListBox>(main, "LISTMENUFIRMA"), "6. ZAMÓWIENIA"));
        QCOMPARE(shownWindows(game->program()).size(), 1);
        if (main.has("LISTMENUZAM")) {
            QVERIFY(pick(widget<ListBox>(main, "LISTMENUZAM"), "2. KOSZULE"));
            QCOMPARE(shownWindows(game->program()).size(), 1);
        }
        if (Form *order = game->program().form("frmzamowienie"); order && order->isShown()) {
            QVERIFY(order->window()->close());
            QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        }
        QVERIFY(main.isShown());
    }

private:
    std::unique_ptr<GameRun> game;
};

QTEST_MAIN(ProgramsTest)
#include "tst_programs.moc"
