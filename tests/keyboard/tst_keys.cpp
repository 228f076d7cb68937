// Every way of playing with the mouse has a keyboard way, as the README's
// keyboard table lists them: each row is played once with the mouse and once
// with the keyboard alone, each in a fresh run of the program, and both runs
// must leave the player looking at the same screen, the one the row expects.
// Then what the keys leave alone: Escape leaves the game menu without
// choosing, F2 and Ctrl+Enter do nothing where there is nothing to do.
#include "form1.h"
#include "player.h"
#include "playerinput.h"
#include "playerstep.h"
#include "programs.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace fabro;
using namespace fabro::test;

namespace {

// The named control of the window on screen, once it is there: a button
// pressed with Enter shows itself pressed a moment before it acts.
QWidget *control(Program &program, const QString &name)
{
    if (QTest::qWaitFor([&] { return shownControl(program, name) != nullptr; }, 1000))
        return shownControl(program, name);
    qWarning("%s is not on screen", qPrintable(name));
    return nullptr;
}

// The window on screen made the active one, as the desktop does, and the
// keyboard's: a menu just closed gives it back a moment later.
bool activateShown(Program &program)
{
    const QStringList shown = shownWindows(program);
    if (shown.size() != 1)
        return false;
    QWidget *window = program.form(shown.first())->window();
    return activate(window)
        && QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// One key, or a combination such as "Ctrl+Return", where the keyboard sends
// it: to the open menu, else to the control that has the focus in the window
// on screen.
bool press(Program &program, const QString &keys)
{
    if (!QApplication::activePopupWidget() && !activateShown(program))
        return false;
    if (keys == "Alt") {
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Alt);
        return true;
    }
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    if (sequence.count() != 1) {
        qWarning("no such key: %s", qPrintable(keys));
        return false;
    }
    QTest::keyClick(static_cast<QWidget *>(nullptr), sequence[0].key(), sequence[0].keyboardModifiers());
    return true;
}

// One step of the mouse or the keyboard, "verb:target=value":
//   mouse:    click:CONTROL, dblclick:CONTROL, rightclick:CONTROL (its menu),
//             pick:LIST=ITEM, choose:COMBO=ENTRY, menu:ENTRY, type:BOX=TEXT
//             (a click, then typing), close:WINDOW (the desktop's close box)
//   keyboard: key:=KEYS (where the keyboard sends them), tab:CONTROL (Tab
//             until the focus is there), arrows:LIST=ITEM, jump:LIST=ITEM,
//             combo:COMBO=ENTRY (F4, arrows, Enter), keys:BOX=TEXT (Tab to
//             the box, then typing)
bool play(Program &program, const QString &text)
{
    const std::optional<PlayerStep> step = PlayerStep::parse(text);
    if (!step) {
        qWarning("no such step: %s", qPrintable(text));
        return false;
    }
    const QString &verb = step->verb;
    const QString &target = step->target;
    const QString &value = step->value;
    if (verb == "key")
        return press(program, value);
    if (verb == "menu")
        return clickMenu(program.startupForm().window(), target);
    if (verb == "close") {
        // The desktop's close box: a close request to the window.
        Form *form = program.form(target);
        if (!form || !form->isShown())
            return false;
        form->window()->close();
        return true;
    }
    QWidget *w = control(program, target);
    if (!w)
        return false;
    if (verb == "click")
        return click(w);
    if (verb == "dblclick")
        return doubleClick(w);
    if (verb == "rightclick") {
        if (!usable(w, "rightclick"))
            return false;
        QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {},
                          w->mapTo(w->window(), w->rect().center()));
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000);
    }
    if (verb == "pick")
        return pick(qobject_cast<QListWidget *>(w), value);
    if (verb == "choose")
        return choose(qobject_cast<QComboBox *>(w), value);
    if (verb == "type") {
        if (!click(w))
            return false;
        typeText(w, value);
        return true;
    }
    if (verb == "tab")
        return tabTo(w);
    if (verb == "arrows")
        return pickWithKeyboard(qobject_cast<QListWidget *>(w), value);
    if (verb == "jump")
        return jumpWithKeyboard(qobject_cast<QListWidget *>(w), value);
    if (verb == "combo")
        return chooseWithKeyboard(qobject_cast<QComboBox *>(w), value);
    if (verb == "keys") {
        if (!tabTo(w))
            return false;
        typeText(w, value);
        return true;
    }
    qWarning("no such step: %s", qPrintable(text));
    return false;
}

// What the player sees: the windows on screen with their titles and every
// control of each, shown or hidden, with its text.
QStringList screen(Program &program)
{
    QStringList seen;
    for (Form *f : program.forms()) {
        if (!f->isShown())
            continue;
        seen.append("window " + f->name() + " " + f->caption());
        for (const QString &c : look(f->window()))
            seen.append(f->name() + "/" + c);
    }
    return seen;
}

} // namespace

class tst_Keys : public QObject {
    Q_OBJECT

private:
    QStringList playAll(const QString &programName, const QStringList &steps)
    {
        m_program = std::make_unique<Program>();
        findProgram(programName)->build(*m_program);
        m_program->start();
        if (!activate(m_program->startupForm().window()))
            return {"the main window does not become active"};
        for (const QString &step : steps) {
            if (!play(*m_program, step))
                return {"cannot " + step};
        }
        if (!QApplication::activePopupWidget() && !activateShown(*m_program))
            return {"no window on screen is active"};
        return screen(*m_program);
    }

private slots:
    void cleanup() { m_program.reset(); }

    void theKeyboardTable_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("mouse");
        QTest::addColumn<QStringList>("keyboard");
        QTest::addColumn<QStringList>("expected"); // part of the screen afterwards

        const QStringList named = {"key:=F2", "keys:TXTNAZWAFIRMY=Szwalnia Żółć", "key:=Ctrl+Return"};
        const QStringList namedByMouse = {"click:LBLNAZWAFIRMY", "type:TXTNAZWAFIRMY=Szwalnia Żółć",
                                          "dblclick:TXTNAZWAFIRMY"};
        for (const QString p : {"PROJECTFABRO2", "fabro2", "PROJECTFABRO"}) {
            QTest::newRow(qPrintable(p + QString(": F2 on the firm's name")))
                << p << QStringList{"click:LBLNAZWAFIRMY"} << QStringList{"key:=F2"}
                << QStringList{"Form1/TXTNAZWAFIRMY shown text=", "Form1/LBLNAZWAFIRMY hidden caption=DODIV IVOV"};
            QTest::newRow(qPrintable(p + QString(": Ctrl+Enter in the name box")))
                << p << namedByMouse << named
                << QStringList{"Form1/TXTNAZWAFIRMY hidden text=Szwalnia Żółć",
                               "Form1/LBLNAZWAFIRMY shown caption=Szwalnia Żółć"};
            QTest::newRow(qPrintable(p + QString(": F10, nowa gra")))
                << p << (namedByMouse + QStringList{"menu:mnnowa"})
                << (named + QStringList{"key:=F10", "key:=Down", "key:=Return"})
                << QStringList{"Form1/LBLNAZWAFIRMY shown caption=DODIV IVOV",
                               "Form1/TXTNAZWAFIRMY hidden text=Szwalnia Żółć"};
            QTest::newRow(qPrintable(p + QString(": Alt, nowa gra")))
                << p << (namedByMouse + QStringList{"menu:mnnowa"})
                << (named + QStringList{"key:=Alt", "key:=Return", "key:=Return"})
                << QStringList{"Form1/LBLNAZWAFIRMY shown caption=DODIV IVOV"};
        }
        QTest::newRow("PROJECTFABRO2: F10, ładuj")
            << "PROJECTFABRO2" << QStringList{"menu:mnladuj"} << QStringList{"key:=F10", "key:=Down", "key:=Down", "key:=Return"}
            << QStringList{"window Form2 FABRO ŁADOWANIE NAGRANEJ", "Form2/Lblplikoperacja shown caption=ŁADUJ"};
        QTest::newRow("PROJECTFABRO2: Alt, zapisz jako")
            << "PROJECTFABRO2" << QStringList{"menu:mnzapisz"}
            << QStringList{"key:=Alt", "key:=Down", "key:=Up", "key:=Return"}
            << QStringList{"window Form2 FABRO ZAPIS GRY", "Form2/Lblplikoperacja shown caption=ZAPISZ"};
        QTest::newRow("PROJECTFABRO2: Ctrl+Enter in the file window, for its operation")
            << "PROJECTFABRO2" << QStringList{"menu:mnladuj", "click:Lblplikoperacja"}
            << QStringList{"key:=F10", "key:=Down", "key:=Down", "key:=Return", "key:=Ctrl+Return"}
            << QStringList{"window Form1 FABRO", "Form1/LBLKASA2 shown caption=0"};
        QTest::newRow("PROJECTFABRO: Ctrl+Enter in the file window's name box")
            << "PROJECTFABRO" << QStringList{"menu:mnzapisz", "click:Lblplikoperacja"}
            << QStringList{"key:=F10", "key:=Up", "key:=Return", "tab:Text1", "key:=Ctrl+Return"}
            << QStringList{"window Form1 FABRO"};
        QTest::newRow("PROJECTFABRO2: Space on a category button, arrows in its list")
            << "PROJECTFABRO2" << QStringList{"click:CMDBANK", "pick:LISTMENUBANK=2. KREDYTY"}
            << QStringList{"tab:CMDBANK", "key:=Space", "arrows:LISTMENUBANK=2. KREDYTY"}
            << QStringList{"Form1/LISTMENUBANK shown items=1. LOKATY|2. KREDYTY selected=1"};
        QTest::newRow("PROJECTFABRO2: Enter on a category button, a first letter in its list")
            << "PROJECTFABRO2" << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=2. MAGAZYN"}
            << QStringList{"tab:CMDFIRMA", "key:=Return", "jump:LISTMENUFIRMA=2. MAGAZYN"}
            << QStringList{"Form1/LISTMAGAZYN1 shown items=1. SPODNIE|2. KOSZULE|3. JEANS|4. DODATKI selected=-1"};
        QTest::newRow("PROJECTFABRO2: F4, arrows and Enter in the editor's boxes")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=1. EDYTOR PRODUKTÓW", "choose:COMKOLOR=RÓŻOWY",
                           "choose:COMJEANS=PRESTIŻ"}
            << QStringList{"tab:CMDFIRMA", "key:=Space", "arrows:LISTMENUFIRMA=1. EDYTOR PRODUKTÓW",
                           "combo:COMKOLOR=RÓŻOWY", "combo:COMJEANS=PRESTIŻ"}
            << QStringList{"Form1/COMKOLOR shown text=RÓŻOWY", "Form1/COMJEANS shown text=PRESTIŻ"};
        QTest::newRow("PROJECTFABRO2: the orders list, the order window, Space on WRÓĆ")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=2. KOSZULE",
                           "pick:listwmagazynie=3. JEANS", "click:CMDWROC"}
            << QStringList{"tab:CMDFIRMA", "key:=Space", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA",
                           "arrows:LISTMENUZAM=2. KOSZULE", "arrows:listwmagazynie=3. JEANS", "tab:CMDWROC",
                           "key:=Space"}
            << QStringList{"window Form1 FABRO", "Form1/LISTMENUZAM shown items=1. SPODNIE|2. KOSZULE selected=1"};
        // The selected order picked again, after "WRÓĆ" left the focus on it.
        for (const QString key : {"Space", "Return"}) {
            QTest::newRow(qPrintable("PROJECTFABRO2: " + key + " on the selected order opens it again"))
                << "PROJECTFABRO2"
                << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE",
                               "pick:listwmagazynie=2. KOSZULE", "click:CMDWROC", "pick:LISTMENUZAM=1. SPODNIE"}
                << QStringList{"tab:CMDFIRMA", "key:=Space", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA",
                               "arrows:LISTMENUZAM=1. SPODNIE", "arrows:listwmagazynie=2. KOSZULE", "tab:CMDWROC",
                               "key:=Space", "key:=" + key}
                << QStringList{"window frmzamowienie Zamówienie", "frmzamowienie/lblnazwzam shown caption=SPODNIE"};
        }
        QTest::newRow("PROJECTFABRO2: Enter on the selected warehouse item")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE",
                           "pick:listwmagazynie=3. JEANS", "type:txttowzam=x", "pick:listwmagazynie=3. JEANS"}
            << QStringList{"tab:CMDFIRMA", "key:=Space", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA",
                           "arrows:LISTMENUZAM=1. SPODNIE", "arrows:listwmagazynie=3. JEANS", "keys:txttowzam=x",
                           "tab:listwmagazynie", "key:=Return"}
            << QStringList{"frmzamowienie/txttowzam shown text=3. JEANS"};
        // Escape leaves the file window as its close box does (the window is
        // unloaded: opened again, it has its first name back), and the order
        // window as "WRÓĆ" does where it has one (only hidden: opened again,
        // it shows what it showed), else as its close box.
        QTest::newRow("PROJECTFABRO2: Escape in the file window, as its close box")
            << "PROJECTFABRO2" << QStringList{"menu:mnladuj", "type:Text1=gra1", "close:Form2", "menu:mnzapisz"}
            << QStringList{"key:=F10", "key:=Down", "key:=Down", "key:=Return", "keys:Text1=gra1", "key:=Escape",
                           "key:=F10", "key:=Up", "key:=Return"}
            << QStringList{"window Form2 FABRO ZAPIS GRY", "Form2/Text1 shown text=fabromojagra"};
        QTest::newRow("PROJECTFABRO: Escape in the file window, as its close box")
            << "PROJECTFABRO" << QStringList{"menu:mnzapisz", "type:Text1=gra1", "close:Form2"}
            << QStringList{"key:=F10", "key:=Up", "key:=Return", "keys:Text1=gra1", "key:=Escape"}
            << QStringList{"window Form1 FABRO", "Form1/LBLKASA2 shown caption=0"};
        QTest::newRow("PROJECTFABRO2: Escape in the order window, as WRÓĆ")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE",
                           "pick:listwmagazynie=3. JEANS", "click:CMDWROC", "pick:LISTMENUZAM=2. KOSZULE"}
            << QStringList{"tab:CMDFIRMA", "key:=Space", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA",
                           "arrows:LISTMENUZAM=1. SPODNIE", "arrows:listwmagazynie=3. JEANS", "key:=Escape",
                           "arrows:LISTMENUZAM=2. KOSZULE"}
            << QStringList{"window frmzamowienie Zamówienie", "frmzamowienie/lblnazwzam shown caption=KOSZULE",
                           "frmzamowienie/txttowzam shown text=3. JEANS"};
        QTest::newRow("PROJECTFABRO: Escape in the order window, as its close box")
            << "PROJECTFABRO"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:listwmagazynie=3. JEANS",
                           "close:frmzamowienie", "click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA"}
            << QStringList{"tab:CMDFIRMA", "key:=Space", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA",
                           "arrows:listwmagazynie=3. JEANS", "key:=Escape", "tab:CMDFIRMA", "key:=Space",
                           "arrows:LISTMENUFIRMA=6. ZAMÓWIENIA"}
            << QStringList{"window frmzamowienie Zamówienie", "frmzamowienie/txttowzam shown text=towar"};
    }

    void theKeyboardTable()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, mouse);
        QFETCH(QStringList, keyboard);
        QFETCH(QStringList, expected);

        const QStringList byMouse = playAll(program, mouse);
        for (const QString &e : expected)
            QVERIFY2(byMouse.contains(e), qPrintable("with the mouse, not on screen: " + e + "\n" + byMouse.join('\n')));
        const QStringList byKeyboard = playAll(program, keyboard);
        QCOMPARE(byKeyboard, byMouse);
    }

    // F2 does what a click on the firm's name does and puts the caret in the
    // name box, so that the player types the name at once; the click moves
    // no focus. What is typed next, and Ctrl+Enter, go where the focus is.
    void f2PutsTheCaretInTheName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("expected");
        for (const QString p : {"PROJECTFABRO2", "fabro2", "PROJECTFABRO"}) {
            QTest::newRow(qPrintable(p + QString(": F2"))) << p << "key:=F2" << Form1Names::TXTNAZWAFIRMY
                                                            << QStringList{"Form1/TXTNAZWAFIRMY hidden text=Żółw",
                                                                           "Form1/LBLNAZWAFIRMY shown caption=Żółw"};
            QTest::newRow(qPrintable(p + QString(": a click on the name")))
                << p << "click:LBLNAZWAFIRMY" << Form1Names::CMDBANK
                << QStringList{"Form1/TXTNAZWAFIRMY shown text=", "Form1/LBLNAZWAFIRMY hidden caption=DODIV IVOV"};
        }
    }

    void f2PutsTheCaretInTheName()
    {
        QFETCH(QString, program);
        QFETCH(QString, step);
        QFETCH(QString, focus);
        QFETCH(QStringList, expected);
        playAll(program, {"tab:CMDBANK"});
        QWidget *main = m_program->startupForm().window();
        QCOMPARE(focusedControl(main), QString(Form1Names::CMDBANK));
        QVERIFY(play(*m_program, step));
        QCOMPARE(focusedControl(main), focus);
        typeText(QApplication::focusWidget(), "Żółw");
        QVERIFY(press(*m_program, "Ctrl+Return"));
        const QStringList seen = screen(*m_program);
        for (const QString &e : expected)
            QVERIFY2(seen.contains(e), qPrintable("not on screen: " + e + "\n" + seen.join('\n')));
    }

    // Where a drop-down or a menu is open, Escape closes it and leaves the
    // window as it was; the next Escape leaves the window.
    void escapeClosesWhatIsOpenFirst_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<QString>("window");
        QTest::newRow("PROJECTFABRO2: the drive list's drop-down")
            << "PROJECTFABRO2" << QStringList{"menu:mnladuj", "tab:Drive1", "key:=F4"} << "Form2";
        QTest::newRow("PROJECTFABRO2: the file name box's menu")
            << "PROJECTFABRO2" << QStringList{"menu:mnladuj", "rightclick:Text1"} << "Form2";
        QTest::newRow("PROJECTFABRO2: a box's menu in the order window")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE",
                           "rightclick:txtilejest"}
            << "frmzamowienie";
        QTest::newRow("PROJECTFABRO: a box's menu in the order window")
            << "PROJECTFABRO"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "rightclick:txtzamowic"}
            << "frmzamowienie";
        QTest::newRow("PROJECTFABRO2: an editor's drop-down in the main window")
            << "PROJECTFABRO2" << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=1. EDYTOR PRODUKTÓW",
                                              "tab:COMKOLOR", "key:=F4"}
            << "Form1";
    }

    void escapeClosesWhatIsOpenFirst()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, open);
        QFETCH(QString, window);
        const QStringList seen = playAll(program, open);
        QVERIFY2(!seen.isEmpty() && !seen.first().startsWith("cannot"), qPrintable(seen.value(0)));
        QVERIFY2(QApplication::activePopupWidget(), "nothing opened");
        QVERIFY(press(*m_program, "Escape"));
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QVERIFY(activateShown(*m_program));
        QCOMPARE(shownWindows(*m_program), QStringList{window});
        QCOMPARE(screen(*m_program), seen);

        // With nothing open over it, Escape leaves the window, except the
        // main one, which it leaves alone.
        QVERIFY(press(*m_program, "Escape"));
        QVERIFY(QTest::qWaitFor([&] { return shownWindows(*m_program) == QStringList{"Form1"}; }, 1000));
        if (window == "Form1")
            QCOMPARE(screen(*m_program), seen);
    }

    // Escape leaves the game menu, however it was opened, with nothing
    // chosen and the focus back where it was.
    void escapeLeavesTheMenu_data()
    {
        QTest::addColumn<QStringList>("open");
        QTest::newRow("F10") << QStringList{"key:=F10"};
        QTest::newRow("F10, an entry reached") << QStringList{"key:=F10", "key:=Down", "key:=Down"};
        QTest::newRow("Alt") << QStringList{"key:=Alt"};
        QTest::newRow("Alt, the menu opened") << QStringList{"key:=Alt", "key:=Return"};
    }

    void escapeLeavesTheMenu()
    {
        QFETCH(QStringList, open);
        const QStringList before = playAll("PROJECTFABRO2", {"tab:CMDBANK"});
        QWidget *main = m_program->startupForm().window();
        QCOMPARE(focusedControl(main), QString(Form1Names::CMDBANK));
        for (const QString &step : open)
            QVERIFY(play(*m_program, step));
        auto *bar = main->findChild<QMenuBar *>();
        QVERIFY2(QApplication::activePopupWidget() || bar->hasFocus(), "the menu did not open");

        QVERIFY(press(*m_program, "Escape"));
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QVERIFY(!bar->hasFocus());
        QCOMPARE(focusedControl(main), QString(Form1Names::CMDBANK));
        QCOMPARE(screen(*m_program), before);
        // The focus is the player's again: Tab goes on from where it was.
        QVERIFY(press(*m_program, "Tab"));
        QCOMPARE(focusedControl(main), QString(Form1Names::CMDFIRMA));
    }

    // The keys do nothing where there is nothing for them to do.
    void keysWithNothingToDo_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("keys");
        QTest::newRow("F2 while the name is edited")
            << "PROJECTFABRO2" << QStringList{"key:=F2", "keys:TXTNAZWAFIRMY=Abc"} << "F2";
        QTest::newRow("F2 in the build without the firm's name") << "FABRO" << QStringList{} << "F2";
        QTest::newRow("F10 in the build without the game menu") << "FABRO" << QStringList{} << "F10";
        QTest::newRow("Enter in the name box") << "PROJECTFABRO2" << QStringList{"key:=F2", "keys:TXTNAZWAFIRMY=Abc"}
                                               << "Return";
        QTest::newRow("Ctrl+Enter in the order window's boxes")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE",
                           "keys:txtilejest=12"}
            << "Ctrl+Return";
        QTest::newRow("Escape in the main window") << "PROJECTFABRO2" << QStringList{"tab:CMDBANK"} << "Escape";
        QTest::newRow("Escape in the main window's name box")
            << "PROJECTFABRO2" << QStringList{"key:=F2", "keys:TXTNAZWAFIRMY=Abc"} << "Escape";
        QTest::newRow("F2 in the order window")
            << "PROJECTFABRO2"
            << QStringList{"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA", "pick:LISTMENUZAM=1. SPODNIE"}
            << "F2";
    }

    void keysWithNothingToDo()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, before);
        QFETCH(QString, keys);
        const QStringList seen = playAll(program, before);
        QVERIFY2(!seen.first().startsWith("cannot"), qPrintable(seen.first()));
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(press(*m_program, keys));
        QCOMPARE(screen(*m_program), seen);
        QCOMPARE(QApplication::focusWidget(), focus);
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_Keys)
#include "tst_keys.moc"
