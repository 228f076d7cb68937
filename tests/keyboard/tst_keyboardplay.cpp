// Buttons and list items used with the keyboard alone: Space on a button and
// a pick with the arrow keys, or with an item's first character, do what a
// click does. Each row is played once with the mouse and once with the
// keyboard, each in a fresh run of the program, and both runs must leave the
// player looking at the same screen, the one the row expects.
#include "player.h"
#include "playerinput.h"
#include "playerstep.h"
#include "programs.h"
#include "workingarea.h"

#include <QMessageBox>
#include <QTest>

#include <memory>

using namespace fabro;
using namespace fabro::test;

namespace {

// Plays scripted steps against several programs and compares text snapshots of what is then on
// screen. The data slot fills a table of step lists and expected lines; the test slot hands each
// row to playAll once per value of this enum. There a Program is built and started, play turns
// each step into clicks or key presses, and screen flattens the shown windows into strings. A step
// that fails replaces the snapshot with a single "cannot" line, so failures travel the same path
// as results.
enum class Hands { Mouse, Keyboard };

// One step: "press:BUTTON", "arrows:LIST=ITEM" or "jump:LIST=ITEM".
[[nodiscard]] bool play(Program &program, const QString &step, Hands hands)
{
    const std::optional<PlayerStep> parsed = PlayerStep::parse(step);
    if (!parsed)
        return false;
    // "arrows:LISTMENUFIRMA=2. MAGAZYN" splits into the verb arrows, the control LISTMENUFIRMA and
    // the item "2. MAGAZYN".
    const auto &[verb, target, item] = *parsed;
    QWidget *control = shownControl(program, target);
    if (!control) {
        qWarning("%s is not on screen", qPrintable(target));
        return false;
    }
    // Returns before the cast below, so the target of a press need not be a ListBox.
    if (verb == "press") {
        return hands == Hands::Keyboard ? pressWithKeyboard(control) : click(control);
    }
    auto *list = qobject_cast<ListBox *>(control);
    if (!list)
        return false;
    // The mouse has one way to pick, so arrows and jump steps play alike here and differ only for
    // the keyboard.
    if (hands == Hands::Mouse)
        return pick(list, item);
    // The list needs the focus before it gets keys; if tabTo fails, nothing is picked and the step
    // fails. A verb other than arrows that gets this far is played as a jump.
    return tabTo(list) && (verb == "arrows" ? pickWithKeyboard(list, item) : jumpWithKeyboard(list, item));
}

// What the player sees: the windows on screen, their shown controls with
// their texts (a list's selected item), and any message.
QStringList screen(Program &program)
{
    QStringList seen;
    for (Form *f : program.forms()) {
        if (!f->isShown())
            continue;
        seen.append("window:" + f->name() + "=" + f->caption());
        // Following the spec's order gives both runs their lines in the same order, which the list
        // comparison in the test relies on.
        for (const ControlSpec &c : f->spec().controls) {
            auto *w = f->window()->findChild<QWidget *>(c.name);
            if (!w || !w->isVisible())
                continue;
            // Stays empty for a control of another type, which still gets its line, so its being
            // shown is compared even without a text.
            QString text;
            if (auto *l = qobject_cast<Label *>(w))
                text = l->caption();
            else if (auto *t = qobject_cast<TextBox *>(w))
                text = t->text();
            else if (auto *cb = qobject_cast<ComboBox *>(w))
                text = cb->text();
            else if (auto *l = qobject_cast<ListBox *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<CommandButton *>(w))
                text = b->caption();
            seen.append(f->name() + "/" + c.name + "=" + text);
        }
        // A closed box can remain a child of the window, hence the visibility check.
        for (auto *box : f->window()->findChildren<QMessageBox *>()) {
            if (box->isVisible())
                seen.append("message:" + box->text());
        }
    }
    return seen;
}

} // namespace

class tst_KeyboardPlay : public QObject {
    Q_OBJECT

private:
    QStringList playAll(const QString &programName, const QStringList &steps, Hands hands)
    {
        // Replaces the program of the previous run, so nothing the mouse run selected or typed
        // carries over to the keyboard run.
        m_program = std::make_unique<Program>();
        findProgram(programName)->build(*m_program);
        m_program->start();
        // Stops at the first step that fails, since later steps depend on the screen it should
        // have led to.
        for (const QString &step : steps) {
            if (!play(*m_program, step, hands))
                return {"cannot " + step};
        }
        return screen(*m_program);
    }

private slots:
    // Qt Test calls this after each row, also a failed one, so no window stays open into the next
    // row.
    void cleanup() { m_program.reset(); }

    void keyboardDoesWhatTheMouseDoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected"); // part of what the screen shows afterwards

        for (const ProgramEntry &p : allPrograms()) {
            const QString name = p.name;
            for (const WorkingArea::Group &g : WorkingArea::groups()) {
                // A group without a button has nothing to press and gets no row.
                if (!g.button.isEmpty())
                    QTest::newRow(qPrintable(name + ": " + g.button))
                        << name << QStringList{"press:" + g.button} << QStringList{"Form1/" + g.name + "="};
            }
            QTest::newRow(qPrintable(name + ": company menu, product editor"))
                << name << QStringList{"press:CMDFIRMA", "arrows:LISTMENUFIRMA=1. EDYTOR PRODUKTÓW"}
                << QStringList{"Form1/COMPRODUKT=PRODUKT", "Form1/COMJEANS=JEANS"};
            // Expected lines must match whole, so "Form1/LISTMAGAZYN1=" asks for the list to be
            // shown with an empty text.
            QTest::newRow(qPrintable(name + ": company menu, warehouse"))
                << name << QStringList{"press:CMDFIRMA", "arrows:LISTMENUFIRMA=2. MAGAZYN"}
                << QStringList{"Form1/LISTMAGAZYN1="};
            // Walking down from a category button's list back up the menu.
            QTest::newRow(qPrintable(name + ": shop list, arrows down and up"))
                << name << QStringList{"press:cmdsklep", "arrows:LISTMENUSKLEP=3. SPRZEDAŻ MATERIAŁÓW",
                                       "arrows:LISTMENUSKLEP=2. ZAKUP USŁUG"}
                << QStringList{"Form1/LISTMENUSKLEP=2. ZAKUP USŁUG"};
        }

        // The last step's list is looked up in the order window, which the pick of "2. KOSZULE"
        // has to open first.
        QTest::newRow("PROJECTFABRO2: orders, shirts, the order window and back")
            << "PROJECTFABRO2"
            << QStringList{"press:CMDFIRMA", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA", "arrows:LISTMENUZAM=2. KOSZULE",
                           "arrows:listwmagazynie=3. JEANS"}
            << QStringList{"window:frmzamowienie=Zamówienie", "frmzamowienie/lblnazwzam=KOSZULE",
                           "frmzamowienie/listwmagazynie=3. JEANS", "frmzamowienie/txttowzam=3. JEANS"};
        QTest::newRow("PROJECTFABRO2: orders, trousers, WRÓĆ")
            << "PROJECTFABRO2"
            << QStringList{"press:CMDFIRMA", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA", "arrows:LISTMENUZAM=1. SPODNIE",
                           "press:CMDWROC"}
            << QStringList{"window:Form1=FABRO", "Form1/LISTMENUZAM=1. SPODNIE"};
        // The same picks as in the row above, but without CMDWROC: here Form1 is expected to stay
        // on screen after the pick.
        QTest::newRow("fabro2: orders, trousers")
            << "fabro2"
            << QStringList{"press:CMDFIRMA", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA", "arrows:LISTMENUZAM=1. SPODNIE"}
            << QStringList{"window:Form1=FABRO", "Form1/LISTMENUZAM=1. SPODNIE"};
        // No LISTMENUZAM step here: the jump itself must bring up the window that holds
        // listwmagazynie.
        QTest::newRow("PROJECTFABRO: orders open the order window")
            << "PROJECTFABRO"
            << QStringList{"press:CMDFIRMA", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA", "arrows:listwmagazynie=2. KOSZULE"}
            << QStringList{"window:frmzamowienie=Zamówienie", "frmzamowienie/lblnazwzam=spodnie",
                           "frmzamowienie/txttowzam=2. KOSZULE"};
        QTest::newRow("FABRO: orders change nothing")
            << "FABRO" << QStringList{"press:CMDFIRMA", "jump:LISTMENUFIRMA=6. ZAMÓWIENIA"}
            << QStringList{"window:Form1=FABRO", "Form1/LISTMENUFIRMA=6. ZAMÓWIENIA"};
    }

    void keyboardDoesWhatTheMouseDoes()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);

        // Checked against the expected lines before it serves as the reference; otherwise two runs
        // failing at the same step would both return the same "cannot" line and compare equal.
        const QStringList byMouse = playAll(program, steps, Hands::Mouse);
        for (const QString &e : expected)
            QVERIFY2(byMouse.contains(e), qPrintable("with the mouse, not on screen: " + e));
        const QStringList byKeyboard = playAll(program, steps, Hands::Keyboard);
        // Compares the full snapshots, so a difference in a control the row does not list fails
        // too.
        QCOMPARE(byKeyboard, byMouse);
    }

private:
    // Kept as a member so that the windows outlive playAll, until the next run or cleanup.
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_KeyboardPlay)
#include "tst_keyboardplay.moc"
