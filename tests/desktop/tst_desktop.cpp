// Each program as a player meets it on the desktop it runs on: the main
// window comes up on screen, the game moves between its windows with one on
// screen at a time, and the program ends when the player closes the main
// window through the desktop's close request. CTest runs it on the offscreen
// platform; tools/ci/15-wayland.sh runs it again natively under a Wayland
// compositor, where the client chooses its windows' sizes but not their
// places.
#include "form1.h"
#include "form2.h"
#include "player.h"
#include "programs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWindow>

#include <memory>

using namespace fabro;
using namespace fabro::test;

class tst_Desktop : public QObject {
    Q_OBJECT

private:
    // The window is on the desktop (the compositor shows it) and it is the
    // only window of the game there.
    bool onlyOnScreen(const QString &name)
    {
        Form *form = m_program->form(name);
        if (!form || !QTest::qWaitForWindowExposed(form->window())) {
            qWarning("%s is not on screen", qPrintable(name));
            return false;
        }
        for (Form *other : m_program->forms()) {
            if (other != form && other->isLoaded() && other->window()->windowHandle()
                && other->window()->windowHandle()->isExposed()
                && !QTest::qWaitFor([other] { return !other->window()->windowHandle()->isExposed(); })) {
                qWarning("%s is still on screen with %s", qPrintable(other->name()), qPrintable(name));
                return false;
            }
        }
        return shownWindows(*m_program) == QStringList{name};
    }

    // What the desktop sends when the player closes a window from its frame
    // or its title bar.
    static void closeRequest(QWidget *window)
    {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
    }

private slots:
    // The platform asked for, not a fallback.
    void initTestCase()
    {
        const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
        if (!asked.isEmpty())
            QCOMPARE(QGuiApplication::platformName(), asked);
        qInfo("on %s", qPrintable(QGuiApplication::platformName()));
    }
    void cleanup() { m_program.reset(); }

    void startSwitchAndClose_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("toOrderWindow"); // steps from the main window
        QTest::addColumn<QString>("back");              // back to the main window
        QTest::addColumn<bool>("fileWindow");
        const QStringList orders = {"click:CMDFIRMA", "pick:LISTMENUFIRMA=6. ZAMÓWIENIA"};
        QTest::newRow("PROJECTFABRO2") << "PROJECTFABRO2" << (orders + QStringList{"pick:LISTMENUZAM=1. SPODNIE"})
                                       << "click:CMDWROC" << true;
        QTest::newRow("fabro2") << "fabro2" << QStringList{} << QString() << false;
        // The earlier build's order window has no way back but its frame.
        QTest::newRow("PROJECTFABRO") << "PROJECTFABRO" << orders << "close" << true;
        QTest::newRow("FABRO") << "FABRO" << QStringList{} << QString() << false;
    }

    void startSwitchAndClose()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, toOrderWindow);
        QFETCH(QString, back);
        QFETCH(bool, fileWindow);

        m_program = std::make_unique<Program>();
        findProgram(program)->build(*m_program);
        QSignalSpy finished(m_program.get(), &Program::finished);
        m_program->start();
        Form &main = m_program->startupForm();
        QVERIFY(onlyOnScreen("Form1"));
        QCOMPARE(main.window()->windowTitle(), QString("FABRO"));
        // The client area's size is the client's to choose everywhere.
        QCOMPARE(main.window()->clientArea()->size(), QSize(512, 416));

        if (!toOrderWindow.isEmpty()) {
            for (const QString &step : toOrderWindow) {
                const QString verb = step.section(':', 0, 0);
                const QString target = step.section(':', 1).section('=', 0, 0);
                if (verb == "click")
                    QVERIFY(click(widget(main, target)));
                else
                    QVERIFY(pick(widget<ListBox>(main, target), step.section('=', 1)));
            }
            QVERIFY(onlyOnScreen("frmzamowienie"));
            Form *order = m_program->form("frmzamowienie");
            if (back == "close")
                closeRequest(order->window());
            else
                QVERIFY(click(widget(*order, back.section(':', 1))));
            QVERIFY(onlyOnScreen("Form1"));
        }
        if (fileWindow) {
            QVERIFY(clickMenu(main.window(), Form1Names::mnladuj));
            QVERIFY(onlyOnScreen("Form2"));
            QCOMPARE(m_program->form("Form2")->window()->windowTitle(), QString("FABRO ŁADOWANIE NAGRANEJ"));
            QVERIFY(click(widget(*m_program->form("Form2"), Form2Names::Lblplikoperacja)));
            QVERIFY(onlyOnScreen("Form1"));
        }

        closeRequest(main.window());
        QCOMPARE(finished.count(), 1);
        for (Form *f : m_program->forms())
            QVERIFY2(!f->isLoaded(), qPrintable(f->name() + " is still loaded"));
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_Desktop)
#include "tst_desktop.moc"
