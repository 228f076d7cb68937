// The window life cycle: load on first reference, hide keeping state, unload
// through the close box, and when a program ends.
#include "kernel/program.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "playerinput.h"

using namespace fabro;
using fabro::test::typeText;

namespace {

// Takes two windows of the same declaration, Main and Other, through loading, showing, hiding and
// closing inside one Program. Both append to a single string list, so a test can compare the exact
// order of what happened and count how often Load ran. A fresh Program and an empty list are made
// before each test, and the Program is destroyed after it. Tests about ending or returning call
// start() first; the others reach for a window directly and let that reference load it.
FormSpec sampleDeclaration(const QString &name)
{
    FormSpec f;
    f.name = name;
    f.caption = "stored caption";
    f.clientWidth = 4500;
    f.clientHeight = 3000;
    // Tab order differs from the order here on purpose of the focus test: lstItems is 0, txtName
    // 1, cmdHidden 2 and Dir1 3. The texts are what a freshly loaded window must show again.
    f.controls = {
        {.name = "lblInfo", .kind = ControlKind::Label, .text = "stored", .place = {120, 120, 1500, 300}},
        {.name = "txtName", .kind = ControlKind::TextBox, .text = "typed here", .place = {120, 600, 1500, 300},
         .tabIndex = 1},
        {.name = "lstItems", .kind = ControlKind::ListBox, .items = {"one", "two", "three"},
         .place = {120, 1000, 1500, 900}, .tabIndex = 0},
        {.name = "cmdHidden", .kind = ControlKind::CommandButton, .text = "HIDDEN", .place = {1800, 120, 1200, 400},
         .tabIndex = 2, .visible = false},
        {.name = "Dir1", .kind = ControlKind::DirList, .place = {1800, 600, 2500, 1500}, .tabIndex = 3},
    };
    return f;
}

// A window that records what happens to it, in order.
class SampleForm : public Form {
public:
    SampleForm(Program &program, const QString &name, QStringList *log)
        : Form(program, sampleDeclaration(name))
        , m_log(log)
    {
    }

protected:
    void Form_Load() override
    {
        // Caption and visibility are read while Load runs, so the entry shows the state at that
        // moment and not the one after the reference completes.
        m_log->append(name() + " Load, caption " + window()->windowTitle() + ", shown "
                      + (window()->isVisible() ? "yes" : "no"));
        label("lblInfo").setCaption("set by Load");
    }
    void bindHandlers() override { onChange("Dir1", &SampleForm::Dir1_Change); }

private:
    void Dir1_Change() { m_log->append("Dir1 Change to " + dirList("Dir1").path()); }
    // Not owned. It points at the test object's list, which outlives the forms because cleanup
    // destroys the Program first.
    QStringList *m_log;
};

} // namespace

class tst_FormRuntime : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest runs every test function on the same object, so entries would otherwise carry
        // over from the test before.
        m_log.clear();
        m_program = std::make_unique<Program>();
        m_program->add<SampleForm>("Main", &m_log);
        m_program->add<SampleForm>("Other", &m_log);
    }
    void cleanup() { m_program.reset(); }

    void firstReferenceLoadsBeforeItCompletes()
    {
        Form &other = *m_program->form("Other");
        QVERIFY(!other.isLoaded());
        // Setting a property is the first reference. Load finishes before the set takes effect:
        // the log still has the stored caption, while the window ends with the new one.
        other.setCaption("new caption");
        QCOMPARE(m_log, QStringList{"Other Load, caption stored caption, shown no"});
        QCOMPARE(other.caption(), QString("new caption"));
        QCOMPARE(other.label("lblInfo").caption(), QString("set by Load"));
        QVERIFY(!other.isShown());
    }

    void loadRunsOncePerLoad()
    {
        Form &other = *m_program->form("Other");
        other.setVisible(true);
        other.setVisible(false);
        other.setVisible(true);
        // Reaching for a control is a reference too, but the window is still loaded, so the log
        // stays at the one entry from the first setVisible.
        other.label("lblInfo");
        QCOMPARE(m_log.size(), 1);
    }

    void hidingKeepsEveryControlsState()
    {
        Form &other = *m_program->form("Other");
        other.setVisible(true);
        // Kept across the hide to show that the same widget comes back. The box and list pointers
        // below stay usable for the same reason.
        QWidget *window = other.window();
        auto *box = window->findChild<TextBox *>("txtName");
        auto *list = window->findChild<ListBox *>("lstItems");
        box->clear();
        typeText(box, "Zażółć");
        // Row 1 is "two". Item rectangles are in viewport coordinates, so the click has to go to
        // the viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

        other.setVisible(false);
        QVERIFY(!window->isVisible());
        other.setVisible(true);

        QCOMPARE(other.window(), window);
        QCOMPARE(box->text(), QString("Zażółć"));
        QCOMPARE(list->text(), QString("two"));
        QCOMPARE(list->listCount(), 3);
        QCOMPARE(m_log.size(), 1);
    }

    void closeBoxDiscardsStateAndNextReferenceLoadsAfresh()
    {
        Form &other = *m_program->form("Other");
        other.setVisible(true);
        // A guarded pointer, because the window is deleted during this test; it turns null when
        // that happens.
        QPointer<QWidget> window = other.window();
        auto *box = window->findChild<TextBox *>("txtName");
        QTest::keyClicks(box, " more");
        QSignalSpy unloaded(&other, &Form::unloaded);

        QVERIFY(window->close());
        QCOMPARE(unloaded.count(), 1);
        QVERIFY(!other.isLoaded());
        // No event loop runs here, so the pending deletion is carried out by hand before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());

        // This reference loads the window again, which gives the stored text without " more" and
        // the second Load entry counted below.
        QCOMPARE(other.textBox("txtName").text(), QString("typed here"));
        QCOMPARE(other.caption(), QString("stored caption"));
        QCOMPARE(m_log.filter("Other Load").size(), 2);
    }

    void propertySetRaisesItsEventInsideTheSet()
    {
        QTemporaryDir dir;
        Form &main = *m_program->form("Main");
        main.load();
        // Drops the Load entry, leaving only what the set itself causes.
        m_log.clear();
        m_log.append("before");
        QVERIFY(main.dirList("Dir1").setPath(dir.path()));
        m_log.append("after");
        // The handler reports the resolved path, which differs from dir.path() where the temporary
        // folder lies behind a symbolic link.
        QCOMPARE(m_log, (QStringList{"before", "Dir1 Change to " + QDir(dir.path()).canonicalPath(), "after"}));
    }

    void focusStartsOnTheFirstShownControlOfTheOrder()
    {
        Form &main = *m_program->form("Main");
        main.setVisible(true);
        // Qt reports a focus widget only for an active window.
        QVERIFY(QTest::qWaitForWindowActive(main.window()));
        QCOMPARE(QApplication::focusWidget(), main.window()->findChild<QWidget *>("lstItems"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main.window()->findChild<QWidget *>("txtName"));
        // The hidden button is skipped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main.window()->findChild<QWidget *>("Dir1"));
    }

    void closingTheStartupWindowEndsTheProgram()
    {
        m_program->start();
        // Other is left loaded but hidden, so the end of the program has to unload windows that
        // are not on screen as well.
        m_program->form("Other")->setVisible(true);
        m_program->form("Other")->setVisible(false);
        QSignalSpy finished(m_program.get(), &Program::finished);

        QVERIFY(m_program->startupForm().window()->close());

        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_program->form("Main")->isLoaded());
        QVERIFY(!m_program->form("Other")->isLoaded());
    }

    void closingAnotherWindowBringsTheStartupWindowBack()
    {
        m_program->start();
        Form &main = m_program->startupForm();
        main.textBox("txtName").setText("left like this");
        Form &other = *m_program->form("Other");
        other.setVisible(true);
        // With Main hidden, Other is the only window shown, and closing it would leave the screen
        // empty if Main did not return.
        main.setVisible(false);
        QSignalSpy finished(m_program.get(), &Program::finished);

        QVERIFY(other.window()->close());

        QCOMPARE(finished.count(), 0);
        QVERIFY(!other.isLoaded());
        QVERIFY(main.isShown());
        QCOMPARE(main.textBox("txtName").text(), QString("left like this"));
    }

    void closingAnotherWindowLeavesAShownStartupWindowAlone()
    {
        m_program->start();
        Form &other = *m_program->form("Other");
        other.setVisible(true);
        QVERIFY(other.window()->close());
        QVERIFY(m_program->startupForm().isShown());
        QVERIFY(!other.isLoaded());
    }

    void aProgramHasOnlyTheWindowsItWasGiven()
    {
        QCOMPARE(m_program->form("Main"), &m_program->startupForm());
        // An unknown name gives null rather than a new window, so callers can ask whether a
        // program has one.
        QCOMPARE(m_program->form("Form2"), nullptr);
    }

private:
    QStringList m_log;
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_FormRuntime)
#include "tst_formruntime.moc"
