// What every program of the game shares, tried on each program in turn.
#include "form1.h"
#include "form2.h"
#include "programs.h"
#include "workingarea.h"

#include "game.h"
#include "gamerun.h"
#include "player.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>

using namespace fabro;
using namespace fabro::test;

namespace {

// Runs each build of the game in turn, works its windows with clicks, choices and menu entries,
// and checks which controls and windows are then on screen. A data function gives the rows their
// program name, startProgram reads it and keeps the run in the game member, and cleanup destroys
// that run before the next row. A test must therefore have a programName column before it calls
// startProgram. Builds differ in their windows and controls, so tests either name the builds they
// apply to or ask whether a part exists. The language test makes a Program of its own, because it
// needs other words.
const QStringList CategoryButtons = {Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDREKLAMA, Form1Names::CMDBANK, Form1Names::CMDFIRMA};

} // namespace

class tst_Programs : public QObject {
    Q_OBJECT

private:
    // One row for each program, or for each of those named.
    void addProgramColumn(const QStringList &only = {})
    {
        // startProgram fetches the column by exactly this name.
        QTest::addColumn<QString>("programName");
        for (const ProgramEntry &p : allPrograms()) {
            // An empty list lets every program through. Names are compared exactly, so a renamed
            // program has to be renamed in the callers' lists too.
            if (only.isEmpty() || only.contains(p.name))
                QTest::newRow(qPrintable(p.name)) << p.name;
        }
    }

    // Builds the program of the current data row. The returned form belongs to the run held in
    // game, so the reference is good only until cleanup.
    Form &startProgram()
    {
        QFETCH(QString, programName);
        game = std::make_unique<GameRun>(findProgram(programName)->build);
        return game->program().startupForm();
    }

private slots:
    // Runs after every row, even a failed one, so no window of one program is still open when the
    // next one starts.
    void cleanup() { game.reset(); }

    void everyProgramIsThere()
    {
        QStringList names;
        for (const ProgramEntry &p : allPrograms())
            names.append(p.name);
        // Both order and case count here. Other tests look programs up by these spellings.
        QCOMPARE(names, (QStringList{"PROJECTFABRO2", "fabro2", "PROJECTFABRO", "FABRO"}));
    }

    void startScreen_data() { addProgramColumn(); }
    void startScreen()
    {
        Form &main = startProgram();
        // The focus check further down needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QCOMPARE(main.window()->windowTitle(), QString("FABRO"));
        QCOMPARE(main.window()->clientArea()->size(), QSize(512, 416));
        QCOMPARE(widget<Label>(main, Form1Names::Label1)->text(), QString("KASA:"));
        QCOMPARE(widget<Label>(main, Form1Names::LBLKASA2)->text(), QString("0"));
        QStringList captions;
        for (const QString &b : CategoryButtons)
            captions.append(widget<CommandButton>(main, b)->text());
        QCOMPARE(captions, (QStringList{"SKLEP", "SZKOŁA", "REKLAMA", "BANK", "FIRMA"}));
        QCOMPARE(QApplication::focusWidget(), widget(main, Form1Names::cmdsklep));
        // Nothing of the working area is shown.
        for (const QString &name : shownControls(main)) {
            // Anything shown must be one of the four fixed labels or a category button; the
            // failure message names the control that is neither.
            QVERIFY2(QStringList({Form1Names::LBLNAZWAFIRMY, Form1Names::LBLDATA, Form1Names::Label1, Form1Names::LBLKASA2}).contains(name)
                         || CategoryButtons.contains(name),
                     qPrintable(name));
        }
    }

    // The main window of the two later builds opens in the middle of the
    // screen; the earlier ones leave its place to the desktop.
    void mainWindowPlacement_data()
    {
        // This test writes its own rows because it needs the second column, but keeps the
        // programName column for startProgram.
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
        // The position is compared only after the window system has put the window on screen.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Whether the game chose the place itself, rather than the desktop.
        QCOMPARE(w->testAttribute(Qt::WA_Moved), centred);
        if (centred) {
            const QPoint centre = w->screen()->availableGeometry().center();
            // Two pixels are allowed for whole-number centres: a 512 pixel wide rectangle starting
            // at 0 has its centre at 255, not 255.5, so each direction can be a pixel off.
            QVERIFY2((w->geometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(QString("window at %1,%2").arg(w->x()).arg(w->y())));
        }
    }

    void categoryButtonsShowTheirOwnList_data() { addProgramColumn(); }
    void categoryButtonsShowTheirOwnList()
    {
        Form &main = startProgram();
        // Taken before the first click, so it holds just what stays on screen whichever list is
        // open.
        const QStringList fixed = shownControls(main);
        for (const WorkingArea::Group &g : WorkingArea::groups()) {
            // A group without a button is not opened from the main row of buttons, so there is
            // nothing to click for it.
            if (g.button.isEmpty())
                continue;
            QVERIFY(click(widget(main, g.button)));
            // The full list is compared, so the controls of the group opened before must be gone
            // again. The copy keeps fixed unchanged for the next round.
            QCOMPARE(shownControls(main), QStringList(fixed) << g.controls);
        }
    }

    void warehouseAndEditorOpenFromTheCompanyMenu_data() { addProgramColumn(); }
    void warehouseAndEditorOpenFromTheCompanyMenu()
    {
        Form &main = startProgram();
        QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
        QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "2. MAGAZYN"));
        QVERIFY(widget(main, Form1Names::LISTMAGAZYN1)->isVisible());
        QVERIFY(!widget(main, Form1Names::LISTMENUFIRMA)->isVisible());
        QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
        // The menu comes back with the earlier entry still selected, and the next pick starts from
        // that state.
        QCOMPARE(widget<ListBox>(main, Form1Names::LISTMENUFIRMA)->text(), QString("2. MAGAZYN"));
        QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "1. EDYTOR PRODUKTÓW"));
        QVERIFY(widget(main, Form1Names::COMPRODUKT)->isVisible());
        QVERIFY(!widget(main, Form1Names::LISTMAGAZYN1)->isVisible());
        // Changes one choice, leaves the editor through the shop button and opens it again, to
        // show that hiding the editor does not reset its boxes.
        QVERIFY(choose(widget<ComboBox>(main, Form1Names::COMKOLOR), "ŻÓŁTY"));
        QVERIFY(click(widget(main, Form1Names::cmdsklep)));
        QVERIFY(!widget(main, Form1Names::COMKOLOR)->isVisible());
        QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
        QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "1. EDYTOR PRODUKTÓW"));
        QCOMPARE(widget<ComboBox>(main, Form1Names::COMKOLOR)->text(), QString("ŻÓŁTY"));
    }

    // The builds with the composed product name make it of the five choices
    // at every opening and every choice.
    void productNameFollowsTheChoices_data() { addProgramColumn({"PROJECTFABRO2", "fabro2", "PROJECTFABRO"}); }
    void productNameFollowsTheChoices()
    {
        Form &main = startProgram();
        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        auto *name = widget<Label>(main, Form1Names::LBLNAZWA);
        QVERIFY(name->isVisible());
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWAC)->text(), QString("NAZWA"));
        // The name made at opening, before any choice, is the first of the four compared below.
        QStringList names{name->text()};
        for (const auto &[box, entry] : {std::pair{Form1Names::COMKOLOR, "ŻÓŁTY"}, std::pair{Form1Names::COMJEANS, "PRESTIŻ"},
                                         std::pair{Form1Names::COMPRODUKT, "KOSZULE"}}) {
            QVERIFY(choose(widget<ComboBox>(main, box), entry));
            names << name->text();
        }
        // Each name takes three letters from each of five choices. ŻÓŁTY changes letters 4 to 6
        // from KOL to ŻÓŁ, PRESTIŻ the last three from JEA to PRE, and KOSZULE the first three
        // from PRO to KOS.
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
        // A choice other than the one at opening, so the check at the end can tell kept state from
        // a fresh editor.
        QVERIFY(choose(widget<ComboBox>(main, Form1Names::COMSTYL), "PROSTY"));
        QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
        // The list opens inside the main window and brings up no second one.
        QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        QCOMPARE(shownControls(main), QStringList(fixed) << Form1Names::LISTMENUZAM);
        auto *orders = widget<ListBox>(main, Form1Names::LISTMENUZAM);
        QCOMPARE(items(orders), (QStringList{"1. SPODNIE", "2. KOSZULE"}));
        // No row is selected at opening, so no order is picked before the player does so.
        QCOMPARE(orders->listIndex(), -1);

        QVERIFY(game->openCompanyItem("1. EDYTOR PRODUKTÓW"));
        QCOMPARE(widget<ComboBox>(main, Form1Names::COMSTYL)->text(), QString("PROSTY"));
        // PROSTY put PRO in place of STY in letters 7 to 9, and the name is made again from the
        // kept choice.
        QCOMPARE(widget<Label>(main, Form1Names::LBLNAZWA)->text(), QString("PROKOLPRODODJEA"));
    }

    // A screen reader says what each control is: its caption, or a Polish
    // name for controls without one, never the name the code uses.
    void everyControlHasASpokenName_data() { addProgramColumn(); }
    void everyControlHasASpokenName()
    {
        startProgram();
        for (Form *form : game->program().forms()) {
            for (const ControlSpec &c : form->spec().controls) {
                // Looked up by its declared name. A declared control without a widget of that name
                // gives null and is passed over.
                auto *w = form->window()->findChild<QWidget *>(c.name);
                if (!w)
                    continue;
                const QString spoken = w->accessibleName();
                // The name used in the code is accepted only when it is also the caption the
                // player sees.
                QVERIFY2(!spoken.isEmpty() && (spoken != c.name || spoken == c.text),
                         qPrintable(form->name() + "." + c.name));
            }
        }
        // One name is checked word for word, since the loop accepts any text that is not the
        // code's name.
        QCOMPARE(widget(game->program().startupForm(), Form1Names::LISTMENUFIRMA)->accessibleName(), QString("Menu firmy"));
    }

    void closingTheMainWindowEndsTheProgram_data() { addProgramColumn(); }
    void closingTheMainWindowEndsTheProgram()
    {
        Form &main = startProgram();
        // Must be listening before the close, because the signal is sent while close() runs.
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
        for (const QString &entry : QStringList{Form1Names::mnladuj, Form1Names::mnzapisz}) {
            // An entry that cannot be chosen in this build is passed over.
            if (!chooseMenu(main, entry))
                continue;
            QCOMPARE(shownWindows(game->program()).size(), 1);
            // Null in a build without this window. Where it exists, it has to be the one window
            // shown, and a click on its label leads back to Form1.
            if (Form *files = game->program().form("Form2")) {
                QVERIFY(files->isShown());
                QVERIFY(click(widget(*files, Form2Names::Lblplikoperacja)));
                QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
            }
        }
        QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
        QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "6. ZAMÓWIENIA"));
        QCOMPARE(shownWindows(game->program()).size(), 1);
        // In builds with the orders list the order is one step further: the entry opens the list,
        // and a row of it is picked next.
        if (main.has(Form1Names::LISTMENUZAM)) {
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUZAM), "2. KOSZULE"));
            QCOMPARE(shownWindows(game->program()).size(), 1);
        }
        // A build can have this window without showing it at this point, so both are asked before
        // it is closed.
        if (Form *order = game->program().form("frmzamowienie"); order && order->isShown()) {
            QVERIFY(order->window()->close());
            QCOMPARE(shownWindows(game->program()), QStringList{"Form1"});
        }
        QVERIFY(main.isShown());
    }

    // Qt's own texts on screen (a text or combo box's right-click menu, a
    // message box's details button) are in the game's language on every
    // machine, whatever its locale; where Qt has no translation into it,
    // they stay in Qt's English.
    void qtOwnTextsInTheGamesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QStringList>("details");
        const QStringList polishMenu = {"Cofnij", "Przywróć", "Wytnij", "Skopiuj", "Wklej", "Usuń", "Zaznacz wszystko"};
        const QStringList polishDetails = {"Pokaż szczegóły...", "Ukryj szczegóły..."};
        const QStringList englishMenu = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
        const QStringList englishDetails = {"Show Details...", "Hide Details..."};
        // Before :: only namespaces and types are looked up, so game:: still means the namespace
        // although this variable and the member share its name.
        const QString game = game::words().language;
        QTest::newRow("the name box") << game << QStringList{Form1Names::LBLNAZWAFIRMY} << Form1Names::TXTNAZWAFIRMY << polishMenu
                                      << polishDetails;
        // A step is either a control to click or, with an equals sign, a list and the entry to
        // pick in it.
        QTest::newRow("an editor's box") << game << QStringList{Form1Names::CMDFIRMA, "LISTMENUFIRMA=1. EDYTOR PRODUKTÓW"}
                                         << Form1Names::COMKOLOR << polishMenu << polishDetails;
        // The Polish file does not matter to this row, so it also runs where Qt's translations are
        // not installed.
        QTest::newRow("no translation into the language")
            << "xx" << QStringList{Form1Names::LBLNAZWAFIRMY} << Form1Names::TXTNAZWAFIRMY << englishMenu << englishDetails;
    }

    void qtOwnTextsInTheGamesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, open);
        QFETCH(QString, box);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, details);
        // The Polish texts expected in the rows hold only while this is the game's language.
        QCOMPARE(game::words().language, QString("pl"));
        if (language == "pl" && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pl.qm"))
            QSKIP("Qt's Polish translation (Debian's qt6-translations-l10n) is not installed");
        // A machine in any other language: the C locale, as under LANG=C.
        const QLocale before;
        // Set before the Program is made, so everything it sets up happens under a locale that is
        // not Polish.
        QLocale::setDefault(QLocale::c());
        // A failed check returns from the function at once. The guard puts the locale back on that
        // way out too, and later tests are not affected.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

        ProgramWords words = game::words();
        words.language = language;
        // Made here instead of through startProgram, which takes no words and needs a programName
        // column. Being declared after the guard, it is destroyed before the locale is restored.
        auto program = std::make_unique<Program>(words);
        findProgram("PROJECTFABRO2")->build(*program);
        program->start();
        Form &main = program->startupForm();
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        for (const QString &step : open) {
            // "LISTMENUFIRMA=1. EDYTOR PRODUKTÓW" becomes the list LISTMENUFIRMA and the entry "1.
            // EDYTOR PRODUKTÓW".
            if (step.contains('='))
                QVERIFY(pick(widget<ListBox>(main, step.section('=', 0, 0)), step.section('=', 1)));
            else
                QVERIFY(click(widget(main, step)));
        }

        // A right click in the box opens its menu.
        QWidget *target = widget(main, box);
        QVERIFY(usable(target, "right click"));
        // The click goes to the native window, not to the widget, so Qt delivers it as it would a
        // real one and makes the context menu request from it. The point is therefore mapped to
        // window coordinates.
        QTest::mouseClick(main.window()->windowHandle(), Qt::RightButton, {},
                          target->mapTo(main.window(), target->rect().center()));
        QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, 1000));
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList entries;
        for (const QAction *a : popup->actions()) {
            // Only the words are compared: an entry such as "&Undo", a tab and "Ctrl+Z" becomes
            // "Undo". Separators have no words and are left out.
            if (!a->isSeparator())
                entries.append(a->text().section('\t', 0, 0).remove('&'));
        }
        QCOMPARE(entries, menu);
        // An open popup takes the mouse input, so it has to go before the message's button is
        // clicked.
        popup->close();

        // A message with details: the button that shows them, then hides them.
        main.showMessage("Nie można otworzyć folderu.", QMessageBox::Warning, "/media/pendrive/gry");
        const QList<QMessageBox *> shown = shownMessages(main.window());
        QCOMPARE(shown.size(), 1);
        auto *buttons = shown.first()->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QAbstractButton *toggle = nullptr;
        for (QAbstractButton *b : buttons->buttons()) {
            // The button is found by its role, because its text is the very thing under test.
            if (buttons->buttonRole(b) == QDialogButtonBox::ActionRole)
                toggle = b;
        }
        QVERIFY(toggle);
        QCOMPARE(toggle->text(), details.first());
        QTest::mouseClick(toggle, Qt::LeftButton);
        // The same button carries both texts, and the click switches it from the first to the
        // second.
        QCOMPARE(toggle->text(), details.last());
        dismissMessages(main.window());
    }

private:
    // Empty in tests that do not call startProgram. References to forms taken from the run end
    // with it.
    std::unique_ptr<GameRun> game;
};

QTEST_MAIN(tst_Programs)
#include "tst_programs.moc"
