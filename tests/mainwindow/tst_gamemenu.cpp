// The main window's game menu and the firm's name edited in place: "nowa
// gra" in every state of the name, the name label and box swapping places,
// and what does not end an edit.
#include "form1.h"
#include "kernel/form.h"
#include "kernel/program.h"
#include "player.h"
#include "playerinput.h"
#include "projectfabro2.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace fabro;

// Each test starts from a fresh program, since a name typed in one would otherwise still be in the
// box in the next. The tests reach the label and the box through the helpers at the end, which
// look them up by object name.
class tst_GameMenu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<Program>();
        // The forms have to be in the program before it starts, and the main form is looked up
        // after that.
        buildPROJECTFABRO2(*m_program);
        m_program->start();
        m_main = m_program->form("Form1");
        // Clicks sent to the native window need it on screen. If this fails, the test function is
        // skipped.
        QVERIFY(QTest::qWaitForWindowExposed(m_main->window()));
    }
    void cleanup() { m_program.reset(); }

    void newGameInEachStateOfTheName_data()
    {
        // Steps: "click" the name label, "type:…" into the box, "commit" with
        // a double click on the box, "menu" to open the company menu.
        QTest::addColumn<QStringList>("before");
        // The first group of columns is the state right after "nowa gra"; next is one more step,
        // and the last group is the state after that.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<bool>("editingAfter");
        QTest::addColumn<QString>("boxTextAfter");

        QTest::newRow("right after start, chosen twice")
            << QStringList{} << "DODIV IVOV" << false << "" << "nowa gra" << "DODIV IVOV" << false << "";
        // The new game puts the label back to its starting name but leaves the box alone. So the
        // next click opens the box with "Krawiec i Syn" still in it while the label's text stays
        // "DODIV IVOV".
        QTest::newRow("after a name was committed")
            << QStringList{"click", "type:Krawiec i Syn", "commit"} << "DODIV IVOV" << false << "Krawiec i Syn"
            << "click" << "DODIV IVOV" << true << "Krawiec i Syn";
        // The edit stays open through the new game, and the commit afterwards still writes the
        // typed name into the label.
        QTest::newRow("while the name is edited")
            << QStringList{"click", "type:Szwalnia Żółć"} << "DODIV IVOV" << true << "Szwalnia Żółć" << "commit"
            << "Szwalnia Żółć" << false << "Szwalnia Żółć";
        QTest::newRow("after an empty name was committed")
            << QStringList{"click", "commit"} << "DODIV IVOV" << false << "" << "click" << "DODIV IVOV" << true << "";
        QTest::newRow("with the company menu open")
            << QStringList{"menu", "click", "type:Abc", "commit"} << "DODIV IVOV" << false << "Abc" << "nowa gra"
            << "DODIV IVOV" << false << "Abc";
    }
    void newGameInEachStateOfTheName()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, caption);
        QFETCH(bool, editing);
        QFETCH(QString, boxText);
        QFETCH(QString, next);
        QFETCH(QString, captionAfter);
        QFETCH(bool, editingAfter);
        QFETCH(QString, boxTextAfter);
        for (const QString &step : before)
            QVERIFY(act(step));
        // Everything but the name and the cash stays as it was.
        const QStringList rest = lookWithout({Form1Names::LBLNAZWAFIRMY, Form1Names::LBLKASA2});

        QVERIFY(act("nowa gra"));

        QCOMPARE(nameLabel()->text(), caption);
        QCOMPARE(test::widget(*m_main, Form1Names::LBLKASA2)->property("text").toString(), QString("0"));
        // Label and box are checked as a pair: exactly one of them is hidden, depending on whether
        // an edit is open.
        QCOMPARE(nameLabel()->isHidden(), editing);
        QCOMPARE(nameBox()->isHidden(), !editing);
        QCOMPARE(nameBox()->text(), boxText);
        QCOMPARE(lookWithout({Form1Names::LBLNAZWAFIRMY, Form1Names::LBLKASA2}), rest);

        QVERIFY(act(next));
        QCOMPARE(nameLabel()->text(), captionAfter);
        QCOMPARE(nameLabel()->isHidden(), editingAfter);
        QCOMPARE(nameBox()->isHidden(), !editingAfter);
        QCOMPARE(nameBox()->text(), boxTextAfter);
    }

    void firstClickOnTheNameShowsAnEmptyBoxInItsPlace()
    {
        // Read before the click, because the test wants to see that opening the box does not take
        // the focus.
        QWidget *focusBefore = m_main->window()->focusWidget();
        QVERIFY(test::click(nameLabel()));
        QVERIFY(nameBox()->isVisible());
        QCOMPARE(nameBox()->text(), QString());
        QVERIFY(nameLabel()->isHidden());
        QVERIFY(nameLabel()->geometry().contains(nameBox()->geometry()));
        QCOMPARE(m_main->window()->focusWidget(), focusBefore);
    }

    // The player double-clicks the name: the first click opens the box in its
    // place, and the second lands in the box without committing anything.
    void doubleClickOnTheNameOnlyOpensTheBox()
    {
        QWidget *window = m_main->window();
        // Worked out while the label is visible and kept in window coordinates, so the same point
        // can be used again after the label and the box have changed places.
        const QPoint at = nameLabel()->mapTo(window, nameLabel()->rect().center());
        // Sent to the native window, not to a widget, so that Qt finds the receiver for each press
        // anew. The second click can then land in the box that the first one opened; sent to the
        // label, both would go to the label.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(nameBox()->isVisible());
        QVERIFY(nameLabel()->isHidden());
        QCOMPARE(nameLabel()->text(), QString("DODIV IVOV"));

        // Committed and double-clicked again: the name stays what was typed.
        test::typeOver(nameBox(), "Szwalnia");
        QVERIFY(test::doubleClick(nameBox()));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(nameBox()->isVisible());
        QCOMPARE(nameLabel()->text(), QString("Szwalnia"));
        QCOMPARE(nameBox()->text(), QString("Szwalnia"));
    }

    void emptyNameLeavesTheLabelClickable()
    {
        QVERIFY(test::click(nameLabel()));
        QVERIFY(test::doubleClick(nameBox()));
        // An empty name is accepted as it is. The label then shows no text but has to keep its
        // area, or the next click would have nothing to hit.
        QCOMPARE(nameLabel()->text(), QString());
        QVERIFY(nameLabel()->isVisible());
        QVERIFY(nameBox()->isHidden());

        QVERIFY(test::click(nameLabel()));
        QVERIFY(nameBox()->isVisible());
        QVERIFY(nameLabel()->isHidden());
    }

    void nameIsTakenUnchanged_data()
    {
        QTest::addColumn<QString>("typed");
        // Nothing may be trimmed from the ends, replaced or cut off: the 200 characters have to
        // arrive in the label and stay in the box.
        QTest::newRow("spaces around") << "  Firma  ";
        QTest::newRow("Polish letters") << "Łódzka Szwalnia Żółć";
        QTest::newRow("long") << QString(200, 'X');
    }
    void nameIsTakenUnchanged()
    {
        QFETCH(QString, typed);
        QVERIFY(test::click(nameLabel()));
        test::typeOver(nameBox(), typed);
        QVERIFY(test::doubleClick(nameBox()));
        QCOMPARE(nameLabel()->text(), typed);
        QCOMPARE(nameBox()->text(), typed);
    }

    void onlyADoubleClickEndsTheEdit()
    {
        QVERIFY(test::click(nameLabel()));
        test::typeOver(nameBox(), "Nowa nazwa");
        // Return, a single click, Tab and a new game follow one another in one edit, so the box
        // has to stay open through all of them together. The keys go straight to the box.
        QTest::keyClick(nameBox(), Qt::Key_Return);
        QVERIFY(test::click(nameBox()));
        QTest::keyClick(nameBox(), Qt::Key_Tab);
        QVERIFY(test::clickMenu(m_main->window(), Form1Names::mnnowa));

        QVERIFY(nameBox()->isVisible());
        QVERIFY(nameLabel()->isHidden());
        QCOMPARE(nameLabel()->text(), QString("DODIV IVOV"));
        QCOMPARE(nameBox()->text(), QString("Nowa nazwa"));

        // Shows that the edit was still alive and not merely left visible: the double click
        // commits the text typed before all those steps.
        QVERIFY(test::doubleClick(nameBox()));
        QCOMPARE(nameLabel()->text(), QString("Nowa nazwa"));
        QVERIFY(nameLabel()->isVisible());
    }

private:
    QLabel *nameLabel() { return m_main->window()->findChild<QLabel *>(Form1Names::LBLNAZWAFIRMY); }
    QLineEdit *nameBox() { return m_main->window()->findChild<QLineEdit *>(Form1Names::TXTNAZWAFIRMY); }

    // Turns one word of the data table into an action. An unknown step gives false, so a misspelt
    // word fails the row instead of being skipped.
    bool act(const QString &step)
    {
        if (step == "click")
            return test::click(nameLabel());
        if (step.startsWith("type:")) {
            // "type:" is five characters long, so "type:Abc" types "Abc", and any further colon
            // belongs to the name.
            test::typeOver(nameBox(), step.mid(5));
            return true;
        }
        if (step == "commit")
            return test::doubleClick(nameBox());
        if (step == "menu")
            return test::click(test::widget(*m_main, Form1Names::CMDFIRMA));
        if (step == "nowa gra")
            return test::clickMenu(m_main->window(), Form1Names::mnnowa);
        qWarning("no step %s", qPrintable(step));
        return false;
    }

    QStringList lookWithout(const QStringList &names)
    {
        QStringList seen = test::look(m_main->window());
        // Each line of the look is matched by its first word, up to the first space, and the whole
        // line goes when that word is one of the names.
        seen.removeIf([&](const QString &line) { return names.contains(line.section(' ', 0, 0)); });
        return seen;
    }

    std::unique_ptr<Program> m_program;
    // Belongs to the program and is set again by each init; after cleanup it must not be used.
    Form *m_main = nullptr;
};

QTEST_MAIN(tst_GameMenu)
#include "tst_gamemenu.moc"
