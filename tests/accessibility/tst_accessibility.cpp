// What a screen reader gets of the game, read through Qt's accessibility
// interfaces as the desktop's screen reader bridge reads them: the firm's
// name label and the name box offer as actions what their click and double
// click do, and every change a player must notice (the product name, the
// firm's name, the cash, another window coming up) is told as an event.
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "player.h"
#include "playerinput.h"
#include "programs.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// The platform's side of accessibility, switched on here as a screen reader
// switches it on by connecting: not public API, as in Qt's own tests.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>

using namespace fabro;
using namespace fabro::test;

namespace {

// What the screen reader was told: the event, the object it is about and
// that object's name at the time.
struct Heard {
    QAccessible::Event event;
    // Empty when the event names no object.
    QString object;
    // Copied when the event arrives, so a later change of the widget cannot alter it.
    QString name;
};

// Only listen adds to this list. The tests empty it before the step they judge; otherwise an
// earlier event for the same object could satisfy wasTold.
QList<Heard> heard;

// Qt takes a plain function as its update handler, with no pointer to a test object, so what it
// hears goes to the list above.
void listen(QAccessibleEvent *e)
{
    QObject *o = e->object();
    QAccessibleInterface *iface = e->accessibleInterface();
    heard.append({e->type(), o ? o->objectName() : QString(), iface ? iface->text(QAccessible::Name) : QString()});
}

// A null name matches whatever name was told, which the focus rows rely on; an empty but non-null
// one matches only an empty name. Order and repeats do not count: one matching event is enough.
bool wasTold(QAccessible::Event event, const QString &object, const QString &name = QString())
{
    for (const Heard &h : heard) {
        if (h.event == event && h.object == object && (name.isNull() || h.name == name))
            return true;
    }
    return false;
}

// Builds the text of a failed check from all that was heard about the object, with the event in
// hexadecimal: the main window coming up reads Form1: 8002 "FABRO". Nothing after the colon means
// that no event came.
QString toldAbout(const QString &object)
{
    QStringList told;
    for (const Heard &h : heard) {
        if (h.object == object)
            told.append(QString("%1 \"%2\"").arg(int(h.event), 0, 16).arg(h.name));
    }
    return object + ": " + told.join(", ");
}

// Qt owns the interface and keeps it for the widget, so callers must not delete it or use it once
// the widget is gone. Null means that the widget has no interface or no action interface.
QAccessibleActionInterface *actions(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->actionInterface() : nullptr;
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private:
    // Builds and starts a program and brings its main window to the front. The form returned
    // belongs to m_program and is gone after cleanup.
    Form &start(const QString &programName = "PROJECTFABRO2")
    {
        // Emptied before the program is built, not after, so that the events of the start itself
        // stay in the list for the rows that judge them.
        heard.clear();
        m_program = std::make_unique<Program>();
        findProgram(programName)->build(*m_program);
        m_program->start();
        Form &main = m_program->startupForm();
        // QFAIL would return without a value, which this function cannot do. The function beneath
        // it only records the failure, and the caller still gets the form.
        if (!activate(main.window()))
            QTest::qFail("the main window did not become active", __FILE__, __LINE__);
        return main;
    }
    // Usable only after start, and only with the name of a form the running program has.
    Form &form(const QString &name) { return *m_program->form(name); }

private slots:
    void initTestCase()
    {
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY2(platform, "this platform has no accessibility");
        // Has to happen before any program is built: Qt reports updates only while accessibility
        // is active, and some rows look for events from the start itself.
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(listen);
    }
    // QTest calls this after every test function and every data row, failed ones too, so no window
    // of one row is left to take the focus from the next.
    void cleanup() { m_program.reset(); }

    // The label's action does what a click does, the box's what a double
    // click does, each offered only while its control is shown.
    void nameLabelAndBoxAct()
    {
        Form &main = start();
        auto *label = widget<Label>(main, Form1Names::LBLNAZWAFIRMY);
        auto *box = widget<TextBox>(main, Form1Names::TXTNAZWAFIRMY);
        QAccessibleActionInterface *labelActions = actions(label);
        QVERIFY(labelActions);
        QVERIFY(labelActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(labelActions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"F2"});
        QVERIFY(!actions(box)->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // One press swaps the two controls. The interface fetched before the press is asked again
        // below, so its list of actions has to follow the label's visibility at the time of the
        // call.
        labelActions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(box->isVisible());
        QVERIFY(label->isHidden());
        QVERIFY(!labelActions->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // Typed by the screen reader's editing of the text, as some readers do.
        QAccessibleInterface *boxIface = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(boxIface->role(), QAccessible::EditableText);
        QVERIFY(boxIface->state().editable);
        QVERIFY(boxIface->editableTextInterface());
        // Inserting at 0 gives exactly this text only if the box came up empty; an old text would
        // follow the new one.
        boxIface->editableTextInterface()->insertText(0, "Szwalnia Żółć");
        QCOMPARE(box->text(), QString("Szwalnia Żółć"));
        // "Szwalnia" takes offsets 0 to 7 and the space 8, so the second word runs from 9 to 12.
        // The end offset, 13, is exclusive and equals the character count.
        QCOMPARE(boxIface->textInterface()->text(9, 13), QString("Żółć"));
        QCOMPARE(boxIface->textInterface()->characterCount(), 13);
        QCOMPARE(boxIface->text(QAccessible::Value), QString("Szwalnia Żółć"));

        QAccessibleActionInterface *boxActions = actions(box);
        QVERIFY(boxActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(boxActions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{"Ctrl+Return"});
        // The press commits the typed text to the label and swaps the two controls back.
        boxActions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(label->text(), QString("Szwalnia Żółć"));
        QVERIFY(label->isVisible());
        QVERIFY(box->isHidden());
        QVERIFY(!boxActions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    // Only the controls that react to a click or a double click offer it.
    void otherControlsOfferNoPress_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("press");
        QTest::newRow("the date") << "Form1" << Form1Names::LBLDATA << false;
        QTest::newRow("the cash") << "Form1" << Form1Names::LBLKASA2 << false;
        QTest::newRow("the product name") << "Form1" << Form1Names::LBLNAZWA << false;
        // The one row that expects a press. Without it the test would also pass if no control
        // offered the action.
        QTest::newRow("the file window's operation") << "Form2" << Form2Names::Lblplikoperacja << true;
        QTest::newRow("the file window's name box") << "Form2" << Form2Names::Text1 << false;
        QTest::newRow("an order window's box") << "frmzamowienie" << frmzamowienieNames::txtilejest << false;
    }
    void otherControlsOfferNoPress()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, press);
        start();
        // Window and control are both shown first: a hidden control may withhold its press, and a
        // row expecting none would then pass for the wrong reason.
        form(window).setVisible(true);
        QWidget *w = widget(form(window), control);
        w->setVisible(true);
        QAccessibleActionInterface *a = actions(w);
        QVERIFY(a);
        QCOMPARE(a->actionNames().contains(QAccessibleActionInterface::pressAction()), press);
    }

    void whatThePlayerMustNotice_data()
    {
        QTest::addColumn<QString>("program");
        // Matched by its beginning and its end, so one value can run two steps: "rename, new game"
        // renames and then starts a new game, "order, back" opens the order window and then leaves
        // it.
        QTest::addColumn<QString>("doing");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("name");
        // QTest wants each value to have exactly the type of its column, so the enum values become
        // int here and are cast back at the check.
        const int nameChanged = QAccessible::NameChanged;
        const int shown = QAccessible::ObjectShow;
        const int focus = QAccessible::Focus;
        for (const QString p : {"PROJECTFABRO2", "fabro2", "PROJECTFABRO", "FABRO"})
            QTest::newRow(qPrintable(p + QString(": the cash at start")))
                << p << "start" << Form1Names::LBLKASA2 << nameChanged << "0";
        QTest::newRow("the firm's name at start") << "PROJECTFABRO2" << "start" << Form1Names::LBLNAZWAFIRMY << nameChanged
                                                  << "DODIV IVOV";
        QTest::newRow("the firm's name committed") << "PROJECTFABRO2" << "rename" << Form1Names::LBLNAZWAFIRMY << nameChanged
                                                   << "Szwalnia Żółć";
        // The rename comes first so that the new game has a changed name to put back.
        QTest::newRow("the firm's name back with nowa gra")
            << "PROJECTFABRO2" << "rename, new game" << Form1Names::LBLNAZWAFIRMY << nameChanged << "DODIV IVOV";
        // The name is read from the label once composed.
        QTest::newRow("the product name composed") << "PROJECTFABRO2" << "colour" << Form1Names::LBLNAZWA << nameChanged
                                                   << QString();
        QTest::newRow("PROJECTFABRO: the product name composed")
            << "PROJECTFABRO" << "colour" << Form1Names::LBLNAZWA << nameChanged << QString();
        QTest::newRow("the order window comes up") << "PROJECTFABRO2" << "order" << "frmzamowienie" << shown
                                                   << "Zamówienie";
        QTest::newRow("the order window's first box gets the focus")
            << "PROJECTFABRO2" << "order" << frmzamowienieNames::listwmagazynie << focus << QString();
        QTest::newRow("the main window comes back") << "PROJECTFABRO2" << "order, back" << "Form1" << shown
                                                    << "FABRO";
        QTest::newRow("the file window comes up") << "PROJECTFABRO2" << "files" << "Form2" << shown
                                                  << "FABRO ŁADOWANIE NAGRANEJ";
        QTest::newRow("the file window's drive list gets the focus")
            << "PROJECTFABRO2" << "files" << Form2Names::Drive1 << focus << QString();
    }

    // Runs the steps that "doing" names and then looks for the expected event. Each step clears
    // the list just before its deciding action. "start" matches no step, so the events of the
    // start are judged.
    void whatThePlayerMustNotice()
    {
        QFETCH(QString, program);
        QFETCH(QString, doing);
        QFETCH(QString, object);
        QFETCH(int, event);
        QFETCH(QString, name);
        Form &main = start(program);
        if (doing.startsWith("rename")) {
            heard.clear();
            QVERIFY(click(widget(main, Form1Names::LBLNAZWAFIRMY)));
            type(widget(main, Form1Names::TXTNAZWAFIRMY), "Szwalnia Żółć");
            QVERIFY(doubleClick(widget(main, Form1Names::TXTNAZWAFIRMY)));
        }
        if (doing.endsWith("new game")) {
            // Drops what the rename reported, so that only the new game can supply the event.
            heard.clear();
            QVERIFY(clickMenu(main.window(), Form1Names::mnnowa));
        }
        if (doing == "colour") {
            QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "1. EDYTOR PRODUKTÓW"));
            // Cleared after the product editor is open, so that the event must come from the
            // choice of colour.
            heard.clear();
            QVERIFY(choose(widget<ComboBox>(main, Form1Names::COMKOLOR), "RÓŻOWY"));
            // The expected name is whatever the label now shows, so the event must have carried
            // the finished text and not a stage on the way to it.
            name = widget<Label>(main, Form1Names::LBLNAZWA)->text();
            // Also keeps the check strict: a null name taken from an empty label would match any
            // name told.
            QVERIFY2(name.contains("RÓŻ"), qPrintable(name));
        }
        if (doing.startsWith("order")) {
            QVERIFY(click(widget(main, Form1Names::CMDFIRMA)));
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUFIRMA), "6. ZAMÓWIENIA"));
            heard.clear();
            QVERIFY(pick(widget<ListBox>(main, Form1Names::LISTMENUZAM), "1. SPODNIE"));
            // A widget gets the focus only once its window is active, so the focus row needs this
            // wait before the list is searched.
            QVERIFY(activate(form("frmzamowienie").window()));
        }
        if (doing.endsWith("back")) {
            // The main window was already reported as shown at the start; without clearing, that
            // event would pass for its return.
            heard.clear();
            QVERIFY(click(widget(form("frmzamowienie"), frmzamowienieNames::CMDWROC)));
            QVERIFY(activate(main.window()));
        }
        if (doing == "files") {
            heard.clear();
            QVERIFY(clickMenu(main.window(), Form1Names::mnladuj));
            QVERIFY(activate(form("Form2").window()));
        }
        QVERIFY2(wasTold(QAccessible::Event(event), object, name), qPrintable(toldAbout(object)));
    }

private:
    // Owns the forms and through them the widgets the tests point to; none of those pointers may
    // outlive a reset.
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
