// What each control does for the player: which events a pick, a click or
// typing raises, and what the control reads afterwards.
#include "kernel/form.h"
#include "kernel/program.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QStyleHints>
#include <QSignalSpy>
#include <QTest>

#include "playerinput.h"

using namespace fabro;
using fabro::test::typeText;

namespace {

// Places are left, top, width and height in twips, fifteen to a pixel: {120, 120, 1500, 300}
// becomes a label at 8, 8 of 100 by 20 pixels. The client area of 7500 by 6000 becomes 500 by 400.
FormSpec controlsDeclaration()
{
    FormSpec f;
    f.name = "Controls";
    f.caption = "Kontrolki";
    f.clientWidth = 7500;
    f.clientHeight = 6000;
    // txtUnder and lblOver share one place, with the box hidden at first, for the double click
    // test. The index 3 of cmdGo comes back as the argument of its Click. tmrTick names no
    // interval and so stands still at the start.
    f.controls = {
        {.name = "lblName", .kind = ControlKind::Label, .text = "ŻÓŁW", .place = {120, 120, 1500, 300},
         .font = {13.5, true, true}, .background = Colour::of(255, 192, 255), .align = Align::Right},
        {.name = "txtName", .kind = ControlKind::TextBox, .text = "", .place = {120, 600, 1500, 300}, .tabIndex = 0},
        {.name = "cmdGo", .kind = ControlKind::CommandButton, .text = "DALEJ", .place = {1800, 120, 1200, 400},
         .tabIndex = 1, .index = 3},
        {.name = "lstItems", .kind = ControlKind::ListBox, .items = {"Alfa", "Beta", "Gamma"},
         .place = {120, 1000, 1500, 900}, .tabIndex = 2},
        {.name = "cboPick", .kind = ControlKind::ComboBox, .text = "WYBIERZ", .items = {"Alfa", "Beta", "Gamma"},
         .place = {1800, 1000, 1500, 315}, .tabIndex = 3},
        {.name = "tmrTick", .kind = ControlKind::Timer},
        {.name = "barProgress", .kind = ControlKind::ProgressBar, .place = {1800, 2000, 1500, 300}},
        // A box that a click on the label above it may uncover.
        {.name = "txtUnder", .kind = ControlKind::TextBox, .text = "pod spodem", .place = {3300, 2600, 1500, 300},
         .visible = false},
        {.name = "lblOver", .kind = ControlKind::Label, .text = "NAZWA", .place = {3300, 2600, 1500, 300}},
    };
    return f;
}

// For clicks sent to the window as a whole, where Qt itself picks the control under the point. A
// click sent straight to a control would reach it even when another one lay on top.
QPoint centreInWindow(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

void clickItem(ListBox *list, int row)
{
    // A list view takes its mouse events on its viewport, and visualItemRect() answers in the
    // viewport's coordinates, so no mapping is needed. The row must exist: item() gives null
    // beyond the end.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Picks as a player does, through the popup. The popup is a window of its own, and a click sent
// before it is exposed could miss the row, hence the wait.
void chooseEntry(ComboBox *combo, int row)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
}

} // namespace

// Each test and each data row gets a fresh Program with one form, so picks, typed text and
// intervals from one test never show in another. The style hints belong to the whole application,
// and the test that changes one puts it back itself.
class tst_Controls : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<Program>();
        // The pointer is borrowed: it is good until cleanup() drops the Program.
        m_form = &m_program->add<Form>(controlsDeclaration());
        m_program->start();
        QVERIFY(QTest::qWaitForWindowActive(m_form->window()));
    }
    void cleanup() { m_program.reset(); }

    void placesAreTwipsOverFifteen()
    {
        QCOMPARE(twipsToPixels(120), 8);
        QCOMPARE(twipsToPixels(3615), 241);
        QCOMPARE(m_form->label("lblName").geometry(), QRect(8, 8, 100, 20));
        QCOMPARE(m_form->window()->clientArea()->size(), QSize(500, 400));
    }

    void labelShowsItsCaptionAsPlainOpaqueText()
    {
        Label &l = m_form->label("lblName");
        QCOMPARE(l.text(), QString("ŻÓŁW"));
        QVERIFY(l.autoFillBackground());
        QCOMPARE(l.palette().color(QPalette::Window), QColor(255, 192, 255));
        QCOMPARE(l.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(l.font().bold() && l.font().italic());
        QCOMPARE(l.font().pointSizeF(), 13.5);
        // Markup in a caption is to be shown letter by letter: the format is plain text, and the
        // accessible name follows the new caption unchanged.
        l.setCaption("<b>firma</b>");
        QCOMPARE(l.textFormat(), Qt::PlainText);
        QCOMPARE(l.accessibleName(), QString("<b>firma</b>"));
    }

    void labelClickComesForAClickInsideIt()
    {
        Label &l = m_form->label("lblName");
        QSignalSpy clicks(&l, &Label::Click);
        QTest::mouseClick(&l, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(&l, Qt::RightButton);
        QCOMPARE(clicks.count(), 1);
        // Pressed inside, released outside: no click.
        QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(2, 2));
        // The label still gets this release, ten pixels left of and above its corner, and has to
        // judge by the point alone.
        QTest::mouseRelease(&l, Qt::LeftButton, {}, QPoint(-10, -10));
        QCOMPARE(clicks.count(), 1);
    }

    void buttonClickPassesItsIndex()
    {
        CommandButton &b = m_form->button("cmdGo");
        QSignalSpy clicks(&b, &CommandButton::Click);
        QTest::mouseClick(&b, Qt::LeftButton);
        b.setFocus();
        QTest::keyClick(&b, Qt::Key_Space);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks.at(0).at(0).toInt(), 3);
        QCOMPARE(b.accessibleName(), QString("DALEJ"));
    }

    void buttonPressedWithEnter()
    {
        CommandButton &b = m_form->button("cmdGo");
        QSignalSpy clicks(&b, &CommandButton::Click);
        b.setFocus();
        QTest::keyClick(&b, Qt::Key_Return);
        // The Click comes only after the key event has returned, while the button is held down, so
        // the count is waited for.
        QTRY_COMPARE(clicks.count(), 1);
    }

    // Enter holds the button down for a moment; a player who leaves the
    // window meanwhile does not get its click afterwards.
    void buttonPressedWithEnterDoesNothingOnceItsWindowIsGone()
    {
        CommandButton &b = m_form->button("cmdGo");
        QSignalSpy clicks(&b, &CommandButton::Click);
        // Qt's own clicked() tells when the button comes up. Without waiting for it, the count of
        // no Click could merely mean that the check came too early.
        QSignalSpy comesUp(&b, &QPushButton::clicked);
        b.setFocus();
        QTest::keyClick(&b, Qt::Key_Return);
        QVERIFY(b.isDown());
        m_form->setVisible(false);
        QTRY_COMPARE(comesUp.count(), 1);
        QCOMPARE(clicks.count(), 0);
        m_form->setVisible(true);
        QVERIFY(b.isVisible());
    }

    void textBoxDoubleClick()
    {
        TextBox &t = m_form->textBox("txtName");
        QSignalSpy dbl(&t, &TextBox::DblClick);
        typeText(&t, "Łódź");
        QTest::mouseDClick(m_form->window()->windowHandle(), Qt::LeftButton, {}, centreInWindow(&t));
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(t.text(), QString("Łódź"));
    }

    // A double click on a label is one Click; when that Click uncovers a box in
    // the label's place, the second press is only a press in the box.
    void doubleClickOnALabelThatUncoversABox()
    {
        Label &l = m_form->label("lblOver");
        TextBox &t = m_form->textBox("txtUnder");
        QSignalSpy clicks(&l, &Label::Click);
        QSignalSpy dbl(&t, &TextBox::DblClick);
        const QPoint at = centreInWindow(&l);

        QTest::mouseDClick(m_form->window()->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(dbl.count(), 0);

        // Runs inside the first release of the next double click, so by the second press the box
        // is what lies under the point.
        connect(&l, &Label::Click, &t, [&] {
            t.show();
            l.hide();
        });
        QTest::mouseDClick(m_form->window()->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 2);
        QVERIFY(t.isVisible());
        QVERIFY(l.isHidden());
        QCOMPARE(dbl.count(), 0);
        QCOMPARE(t.text(), QString("pod spodem"));

        // Once uncovered, the box takes a double click of its own.
        QTest::mouseDClick(m_form->window()->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(dbl.count(), 1);
    }

    void listTextCountAndAppend()
    {
        ListBox &l = m_form->listBox("lstItems");
        QCOMPARE(l.text(), QString());
        QCOMPARE(l.listCount(), 3);
        QCOMPARE(l.list(2), QString("Gamma"));
        QSignalSpy clicks(&l, &ListBox::Click);
        // The index one past the end appends; index 0 below replaces what stands there, and the
        // count stays at four. Changing entries from code raises no Click.
        l.setList(3, "Delta");
        QCOMPARE(l.listCount(), 4);
        QCOMPARE(l.list(3), QString("Delta"));
        l.setList(0, "Zero");
        QCOMPARE(l.list(0), QString("Zero"));
        QCOMPARE(l.listCount(), 4);
        QCOMPARE(clicks.count(), 0);
    }

    void listClickComesOncePerPickWithMouseOrKeyboard()
    {
        ListBox &l = m_form->listBox("lstItems");
        QSignalSpy clicks(&l, &ListBox::Click);
        QStringList seen;
        connect(&l, &ListBox::Click, this, [&] { seen.append(l.text()); });

        clickItem(&l, 1);
        QCOMPARE(seen, QStringList{"Beta"});
        QTest::keyClick(l.viewport(), Qt::Key_Down);
        // Gamma is the last row, so of the two Downs from Beta just one can move, whichever way
        // the key sent to the viewport goes.
        QTest::keyClick(&l, Qt::Key_Down);
        QCOMPARE(seen, (QStringList{"Beta", "Gamma"}));
        QTest::keyClick(&l, Qt::Key_Up);
        QTest::keyClick(&l, Qt::Key_Home);
        QCOMPARE(seen, (QStringList{"Beta", "Gamma", "Beta", "Alfa"}));
        // Moving past the end picks nothing new.
        QTest::keyClick(&l, Qt::Key_Up);
        QCOMPARE(clicks.count(), 4);
        // Picking the selected item again is a pick too.
        clickItem(&l, 0);
        QCOMPARE(seen.last(), QString("Alfa"));
        QCOMPARE(clicks.count(), 5);
        // A click on the empty part of the list picks nothing.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, QPoint(5, l.viewport()->height() - 2));
        // The point clicked lies two pixels above the bottom edge, so the list has to stay taller
        // than its three rows for this check to hold.
        QCOMPARE(clicks.count(), 5);
        QCOMPARE(l.text(), QString("Alfa"));
        // In a Qt single selection list, Ctrl and a click on the selected item would take the
        // selection away; here it stays.
        QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::ControlModifier, l.visualItemRect(l.item(0)).center());
        QCOMPARE(l.text(), QString("Alfa"));
    }

    // Space and Enter pick the item with the focus frame, once each, also
    // when it is already selected, as a click on it does.
    void listPickedWithSpaceOrEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // The keypad's Enter is a key of its own in Qt and comes with the keypad modifier; a
        // handler that accepts a key only without modifiers would miss it.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void listPickedWithSpaceOrEnter()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ListBox &l = m_form->listBox("lstItems");
        QStringList seen;
        connect(&l, &ListBox::Click, this, [&] { seen.append(l.text()); });

        // Tabbed to, the focus frame stands on the first item, not selected.
        l.setFocus(Qt::TabFocusReason);
        QCOMPARE(l.text(), QString());
        QTest::keyClick(&l, Qt::Key(key), modifiers);
        QCOMPARE(seen, QStringList{"Alfa"});
        QTest::keyClick(&l, Qt::Key(key), modifiers);
        QCOMPARE(seen, (QStringList{"Alfa", "Alfa"}));

        clickItem(&l, 2);
        QTest::keyClick(&l, Qt::Key(key), modifiers);
        QCOMPARE(seen, (QStringList{"Alfa", "Alfa", "Gamma", "Gamma"}));
        QCOMPARE(l.text(), QString("Gamma"));
    }

    // One pick, one Click, also in a double click. Its second press picks
    // only when it lands on another item than the first: here a pixel
    // below, across the border of the two items.
    void listDoubleClickPicksOncePerItem()
    {
        ListBox &l = m_form->listBox("lstItems");
        QStringList seen;
        connect(&l, &ListBox::Click, this, [&] { seen.append(l.text()); });
        QWindow *window = m_form->window()->windowHandle();
        // The clicks go to the window, so that Qt pairs them into a double click itself; points in
        // the list must first be mapped to it.
        const auto inWindow = [&](QPoint inList) { return l.viewport()->mapTo(m_form->window(), inList); };
        const int x = l.visualItemRect(l.item(0)).center().x();
        // QRect::bottom() is the last row of pixels inside the rectangle, so this point and the
        // next lie one pixel apart, on either side of the border.
        const QPoint lastOfAlfa = inWindow({x, l.visualItemRect(l.item(0)).bottom()});
        const QPoint firstOfBeta = inWindow({x, l.visualItemRect(l.item(1)).top()});

        // QTest pauses as long as a double click may take after each
        // release; a slower double click lets two clicks at two points make
        // one, as a player's hand does.
        QStyleHints *hints = QGuiApplication::styleHints();
        const int interval = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(4 * QTest::mouseDoubleClickInterval);
        QTest::mouseClick(window, Qt::LeftButton, {}, lastOfAlfa);
        QTest::mouseClick(window, Qt::LeftButton, {}, firstOfBeta);
        // Put back before the checks: a failed QCOMPARE leaves the function at once, and the
        // longer interval would stay for later tests.
        hints->setMouseDoubleClickInterval(interval);
        QCOMPARE(seen, (QStringList{"Alfa", "Beta"}));
        QCOMPARE(l.text(), QString("Beta"));

        // Both presses on one item: one pick.
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow(l.visualItemRect(l.item(2)).center()));
        QCOMPARE(seen, (QStringList{"Alfa", "Beta", "Gamma"}));
    }

    void listClickHandlerMayHideTheList()
    {
        ListBox &l = m_form->listBox("lstItems");
        int clicks = 0;
        // The list is hidden while it is still handling the mouse event that raised Click. It must
        // raise no second one and keep its selection for when it is shown again.
        connect(&l, &ListBox::Click, this, [&] {
            ++clicks;
            l.hide();
        });
        clickItem(&l, 2);
        QCOMPARE(clicks, 1);
        QVERIFY(l.isHidden());
        l.show();
        QCOMPARE(l.text(), QString("Gamma"));
    }

    void comboStartsWithItsStoredTextAndNoEntryChosen()
    {
        ComboBox &c = m_form->comboBox("cboPick");
        QCOMPARE(c.text(), QString("WYBIERZ"));
        // WYBIERZ is none of the three entries; it stands in the edit field while no row is
        // current.
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(c.count(), 3);
    }

    void comboClickComesWithTheChosenEntryAlreadyInItsText()
    {
        ComboBox &c = m_form->comboBox("cboPick");
        QStringList seen;
        connect(&c, &ComboBox::Click, this, [&] { seen.append(c.text()); });
        chooseEntry(&c, 1);
        QCOMPARE(seen, QStringList{"Beta"});
        // The same entry again is a pick, and it puts back the entry's text.
        c.lineEdit()->selectAll();
        QTest::keyClicks(c.lineEdit(), "xyz");
        // The row is the same as before, so Qt sees no change of index; Click has to come from the
        // pick itself, and xyz gives way to Beta.
        chooseEntry(&c, 1);
        QCOMPARE(seen, (QStringList{"Beta", "Beta"}));
        // The keyboard picks too.
        QTest::keyClick(&c, Qt::Key_Down);
        QCOMPARE(seen, (QStringList{"Beta", "Beta", "Gamma"}));
    }

    // The rows tempt the combo to alter the text or choose an entry: be could be completed to
    // Beta, beta matched without regard to case, Gamma taken as the entry itself.
    void typingIntoAComboRaisesNothingAndStaysAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("prefix of an entry") << "be";
        QTest::newRow("an entry in other case") << "beta";
        QTest::newRow("an entry exactly") << "Gamma";
        QTest::newRow("something else") << "Żółty";
        QTest::newRow("nothing") << "";
    }
    void typingIntoAComboRaisesNothingAndStaysAsTyped()
    {
        QFETCH(QString, typed);
        ComboBox &c = m_form->comboBox("cboPick");
        QSignalSpy clicks(&c, &ComboBox::Click);
        c.setFocus();
        c.lineEdit()->selectAll();
        // Deletes WYBIERZ explicitly; in the row that types nothing, the selected text would
        // otherwise remain.
        QTest::keyClick(c.lineEdit(), Qt::Key_Delete);
        typeText(c.lineEdit(), typed);
        QTest::keyClick(c.lineEdit(), Qt::Key_Return);
        // Leaving the box finishes the edit too.
        m_form->textBox("txtName").setFocus();
        QCOMPARE(c.text(), typed);
        // By default an editable QComboBox adds typed text as a new entry on Enter; three entries
        // mean that it did not.
        QCOMPARE(c.count(), 3);
        QCOMPARE(clicks.count(), 0);
    }

    void timerRunsOnlyWithAnInterval()
    {
        Timer &t = m_form->timer("tmrTick");
        QVERIFY(!t.isRunning());
        QSignalSpy ticks(&t, &Timer::Tick);
        t.setInterval(1);
        QVERIFY(t.isRunning());
        QVERIFY(ticks.wait(1000));
        t.setInterval(0);
        QVERIFY(!t.isRunning());
    }

    void timerWithNoOneListeningDoesNotWakeTheProgram()
    {
        Timer &t = m_form->timer("tmrTick");
        t.setInterval(1);
        QVERIFY(t.isRunning());
        QCOMPARE(t.interval(), 1);
        // isRunning() and interval() answer as for a running timer while the QTimer underneath
        // stands still. That child is looked at directly because it is the one that would wake the
        // program.
        QTimer *clock = t.findChild<QTimer *>();
        QVERIFY(clock);
        QVERIFY(!clock->isActive());
        // The spy's connection to Tick is the first listener. The clock need not start within this
        // line, so its start is waited for.
        QSignalSpy ticks(&t, &Timer::Tick);
        QTRY_VERIFY(clock->isActive());
        QVERIFY(ticks.wait(1000));
    }

    void progressBarHasNoText()
    {
        ProgressBar &p = m_form->progressBar("barProgress");
        QCOMPARE(p.value(), 0);
        QCOMPARE(p.maximum(), 100);
        QVERIFY(!p.isTextVisible());
    }

    void everyControlHasAnAccessibleName()
    {
        for (const ControlSpec &c : m_form->spec().controls) {
            // Not every declared control need have a widget, hence the test for null; the hidden
            // txtUnder is found and checked all the same.
            if (auto *w = m_form->window()->findChild<QWidget *>(c.name))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(c.name));
        }
        QCOMPARE(m_form->label("lblName").accessibleName(), QString("ŻÓŁW"));
    }

private:
    std::unique_ptr<Program> m_program;
    Form *m_form = nullptr;
};

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
