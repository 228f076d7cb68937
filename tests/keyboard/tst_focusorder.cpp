// The focus order of every window of every program, walked with Tab and with
// Shift+Tab the way a player without a mouse goes round a window: from the
// control that has the focus when the window comes up, over every shown
// control that takes the focus, and round to the first again. Labels, the
// progress bar and hidden controls are passed over.
#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "playerinput.h"
#include "programs.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace fabro;
using namespace fabro::test;

namespace {

QStringList without(QStringList order, const QStringList &names)
{
    for (const QString &n : names)
        order.removeAll(n);
    return order;
}

// The order the game gives each window, by program.
QStringList statedOrder(const QString &program, const QString &window)
{
    const QStringList main = {Form1Names::cmdsklep, Form1Names::CMDSZKOLA, Form1Names::CMDBANK, Form1Names::CMDFIRMA, Form1Names::LISTMENUSKLEP,
                              Form1Names::LIMENUSZKOŁA, Form1Names::LISTMENUBANK, Form1Names::CMDREKLAMA, Form1Names::LISTMENUREKLAMA, Form1Names::LISTMENUFIRMA,
                              Form1Names::LISTMAGAZYN1, Form1Names::COMPRODUKT, Form1Names::COMKOLOR, Form1Names::COMSTYL, Form1Names::CMDDODAJ,
                              Form1Names::COMDODATKI, Form1Names::COMJEANS, Form1Names::TXTNAZWAFIRMY, Form1Names::LISTMENUZAM};
    const QStringList order = {frmzamowienieNames::listwmagazynie, frmzamowienieNames::txttowzam, frmzamowienieNames::txtilejest, frmzamowienieNames::txtzamowic, frmzamowienieNames::txtzapotrz,
                               frmzamowienieNames::CMDDODAJDOLISTY, frmzamowienieNames::CMDWROC, frmzamowienieNames::TXTJEANSWMAG, frmzamowienieNames::TXTJEANSZAMOWIC, frmzamowienieNames::Command1};
    const QStringList files = {Form2Names::Drive1, Form2Names::Dir1, Form2Names::File1, Form2Names::Text1};
    const QString key = program + '/' + window;
    if (key == "PROJECTFABRO2/Form1" || key == "fabro2/Form1")
        return main;
    if (key == "PROJECTFABRO/Form1")
        return without(main, {Form1Names::LISTMENUZAM});
    if (key == "FABRO/Form1")
        return without(main, {Form1Names::TXTNAZWAFIRMY, Form1Names::LISTMENUZAM});
    if (key == "PROJECTFABRO2/frmzamowienie")
        return order;
    if (key == "PROJECTFABRO/frmzamowienie")
        return {frmzamowienieNames::listwmagazynie, frmzamowienieNames::txttowzam, frmzamowienieNames::txtilejest, frmzamowienieNames::txtzamowic};
    if (key == "PROJECTFABRO2/Form2" || key == "PROJECTFABRO/Form2")
        return files;
    return {};
}

// The round that Tab makes: every control once, then the first again.
QStringList round(const QStringList &order)
{
    return order.isEmpty() ? order : order + QStringList{order.first()};
}

QStringList roundBack(const QStringList &order)
{
    QStringList back = round(order);
    std::reverse(back.begin(), back.end());
    return back;
}

} // namespace

class tst_FocusOrder : public QObject {
    Q_OBJECT

private:
    // The program started and the window brought up the way the game does:
    // the start-up window by the start, any other in place of it.
    FormWindow *bringUp(const QString &programName, const QString &windowName)
    {
        m_program = std::make_unique<Program>();
        findProgram(programName)->build(*m_program);
        m_program->start();
        Form *form = m_program->form(windowName);
        if (form != &m_program->startupForm()) {
            form->setVisible(true);
            m_program->startupForm().setVisible(false);
        }
        FormWindow *window = form->window();
        return activate(window) ? window : nullptr;
    }

    // The row's window brought up, and the focus order the game states for
    // it; nullptr when it states none or the window did not come up.
    FormWindow *bringUpRow(QStringList &stated)
    {
        QFETCH(QString, program);
        QFETCH(QString, window);
        stated = statedOrder(program, window);
        return stated.isEmpty() ? nullptr : bringUp(program, window);
    }

    // The stated order with what is not on screen left out.
    QStringList shownOrder(FormWindow *window, const QStringList &order)
    {
        QStringList shown;
        for (const QString &name : order) {
            if (auto *w = window->findChild<QWidget *>(name); w && w->isVisible())
                shown.append(name);
        }
        return shown;
    }

    void eachWindowOfEachProgram()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        for (const ProgramEntry &entry : allPrograms()) {
            Program program;
            entry.build(program);
            for (Form *f : program.forms())
                QTest::newRow(qPrintable(entry.name + '/' + f->name())) << entry.name << f->name();
        }
    }

private slots:
    void cleanup() { m_program.reset(); }

    void asTheWindowComesUp_data() { eachWindowOfEachProgram(); }
    void asTheWindowComesUp()
    {
        QStringList stated;
        FormWindow *w = bringUpRow(stated);
        QVERIFY2(!stated.isEmpty(), "the game gives no focus order for this window");
        QVERIFY(w);
        const QStringList order = shownOrder(w, stated);
        QVERIFY(!order.isEmpty());

        QCOMPARE(focusedControl(w), order.first());
        QCOMPARE(walk(w, Qt::Key_Tab, order.size()), round(order));
        QCOMPARE(walk(w, Qt::Key_Backtab, order.size()), roundBack(order));
    }

    // Every control that the window can show, shown at once: none is left out
    // of the order and none is visited out of turn.
    void withEveryControlShown_data() { eachWindowOfEachProgram(); }
    void withEveryControlShown()
    {
        QStringList stated;
        FormWindow *w = bringUpRow(stated);
        QVERIFY2(!stated.isEmpty(), "the game gives no focus order for this window");
        QVERIFY(w);
        Form *form = m_program->form(w->objectName());
        for (const ControlSpec &c : form->spec().controls) {
            if (c.kind != ControlKind::Timer)
                form->setControlVisible(c.name, true);
        }
        QCOMPARE(shownOrder(w, stated), stated);

        w->findChild<QWidget *>(stated.first())->setFocus(Qt::TabFocusReason);
        QCOMPARE(walk(w, Qt::Key_Tab, stated.size()), round(stated));
        QCOMPARE(walk(w, Qt::Key_Backtab, stated.size()), roundBack(stated));
    }

private:
    std::unique_ptr<Program> m_program;
};

QTEST_MAIN(tst_FocusOrder)
#include "tst_focusorder.moc"
