// The order window as it first opens: every control where the game puts
// it, with its font, colours, texts and focus order.
#include "form1.h"
#include "frmzamowienie.h"
#include "kernel/form.h"
#include "kernel/formwindow.h"
#include "layoutcheck.h"
#include "orderwindowrun.h"
#include "player.h"
#include "playerinput.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

const QColor LightBlue(192, 192, 255);
const Qt::Alignment C = Qt::AlignHCenter, R = Qt::AlignRight, None = {};

// In the order of the tab index; the texts after the window opened for
// trousers.
const QList<ExpectedControl> &controls()
{
    // Built once, on the first call, and handed out by reference, so a row number stays good for
    // the whole run. The order of the rows counts: focusOrder() takes the expected Tab chain from
    // it. control() itself asks for the background colour of labels alone; text boxes and the list
    // are held against LightBlue directly.
    static const QList<ExpectedControl> all = {
        {frmzamowienieNames::lblnazwzam, "label", "SPODNIE", {}, 480, 120, 4215, 615, 24, true, false, "face", C},
        {frmzamowienieNames::listwmagazynie, "list", "", {}, 360, 1320, 5295, 2460, 12, false, false, LightBlue, None},
        {frmzamowienieNames::txttowzam, "text", "1. SPODNIE", {}, 5760, 1320, 4095, 495, 13.5, true, false, LightBlue, None},
        {frmzamowienieNames::txtilejest, "text", "jest", {}, 7920, 1920, 1935, 285, 8.25, false, false, LightBlue, None},
        {frmzamowienieNames::txtzamowic, "text", "ilezamowic", {}, 7920, 2880, 1935, 285, 8.25, true, false, LightBlue, None},
        {frmzamowienieNames::txtzapotrz, "text", "Text1", {}, 5760, 2880, 2055, 285, 8.25, false, false, LightBlue, None},
        {frmzamowienieNames::Label1, "label", "W MAGAZYNIE: ", {}, 5760, 1920, 2055, 255, 9.75, true, false, "face", R},
        {frmzamowienieNames::Label2, "label", "OBLICZONE ZAPOTRZEBOWANIE", {}, 5760, 2280, 2055, 495, 8.25, true, false, "face", C},
        {frmzamowienieNames::Label3, "label", "TYLE ZAMÓWIĆ  ", {}, 8160, 2280, 1335, 495, 9.75, true, false, "face", C},
        {frmzamowienieNames::CMDDODAJDOLISTY, "button", "DODAJ DO LISTY", {}, 5760, 3240, 4095, 495, 12, true, false, "", None},
        {frmzamowienieNames::CMDWROC, "button", "WRÓĆ", {}, 6120, 120, 3495, 1095, 24, true, false, "", None},
        {frmzamowienieNames::Label4, "label", "JEANS", {}, 120, 4080, 1215, 255, 12, false, false, LightBlue, R},
        {frmzamowienieNames::LBLZAMJEANSKOLOR, "label", "JEANSKOLOR", {}, 1560, 4080, 2775, 255, 12, false, false, LightBlue, C},
        {frmzamowienieNames::TXTJEANSWMAG, "text", "TXTWMAGJEANS", {}, 4560, 4080, 2055, 285, 8.25, false, false, LightBlue, None},
        {frmzamowienieNames::TXTJEANSZAMOWIC, "text", "TXTILEZAM", {}, 6720, 4080, 1935, 285, 8.25, false, false, LightBlue, None},
        {frmzamowienieNames::Command1, "button", "DO LISTY", {}, 8760, 3960, 1095, 375, 8.25, false, false, "", None},
        {frmzamowienieNames::Label5, "label", "DODATKI", {}, 120, 4560, 1215, 255, 12, false, false, LightBlue, R},
        {frmzamowienieNames::LBLTYPDODATKI, "label", "LBLTYPDODATKI", {}, 1560, 4560, 2775, 255, 12, false, false, LightBlue, C},
    };
    return all;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each data row, so the
// eighteen rows of control() open eighteen games. A resize or a moved focus in one test therefore
// never reaches the next.
class tst_OrderWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { game.reset(); }

    void window();
    void everyControlDeclared();
    void control_data();
    void control();
    void focusOrder();
    void enlarging();

private:
    // Looked up afresh at each call and good only between init() and cleanup(). The static_cast
    // checks nothing: the form's window has to be a FormWindow.
    FormWindow *order() { return static_cast<FormWindow *>(game->form("frmzamowienie").window()); }
    // Declared before game and so destroyed after it, since the order window made for the run may
    // keep a reference to it.
    LoadWatch watch;
    std::unique_ptr<GameRun> game;
};

void tst_OrderWindowLayout::init()
{
    game = std::make_unique<GameRun>(watchedProgram(watch));
    QVERIFY(game->openCompanyItem("6. ZAMÓWIENIA"));
    // The texts in controls() hold for this choice: SPODNIE as the heading, 1. SPODNIE in
    // txttowzam, four lines in the list.
    QVERIFY(test::pick(game->main().list(Form1Names::LISTMENUZAM), "1. SPODNIE"));
    // Keyboard focus belongs to the active window, so focusOrder() could find no focused control
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(order()));
}

void tst_OrderWindowLayout::window()
{
    FormWindow *w = order();
    QCOMPARE(w->windowTitle(), "Zamówienie");
    QCOMPARE(w->clientArea()->size(), QSize(662, 503));
    // The client area starts in the very corner of the window, with no menu bar or margin pushing
    // the controls down. enlarging() leans on this when it expects a window of 900 by 700 to give
    // a client area of the same size.
    QCOMPARE(w->clientArea()->mapTo(w, QPoint(0, 0)), QPoint(0, 0));
    QVERIFY(!w->findChild<QMenuBar *>() || !w->findChild<QMenuBar *>()->isVisible());
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(qAbs(w->font().pointSizeF() - 8.25) < 0.01);
    QVERIFY(!w->font().bold());
}

void tst_OrderWindowLayout::everyControlDeclared()
{
    // control() looks up declared names only and would miss a surplus control; comparing the full
    // lists catches that.
    QCOMPARE(clientControls(order()), namesOf(controls()));
}

void tst_OrderWindowLayout::control_data()
{
    addRowColumn(controls());
}

void tst_OrderWindowLayout::control()
{
    QFETCH(int, row);
    const ExpectedControl &e = controls()[row];
    QWidget *w = order()->findChild<QWidget *>(e.name);
    QVERIFY(w);
    // The helpers answer with a description of the difference, or an empty string when all agrees,
    // so a failure prints what is wrong.
    QCOMPARE(placeAndFontMismatch(w, e), QString());
    QVERIFY(w->isVisible());

    const QString kind = e.kind;
    if (kind == "label") {
        QCOMPARE(labelMismatch(w, e.text, e.align, e.backgroundColour()), QString());
    } else if (kind == "text") {
        auto *t = qobject_cast<QLineEdit *>(w);
        QVERIFY(t);
        QCOMPARE(t->text(), e.text);
        QVERIFY(!t->isReadOnly());
        QCOMPARE(t->palette().color(QPalette::Base), LightBlue);
    } else if (kind == "list") {
        auto *l = qobject_cast<QListWidget *>(w);
        QVERIFY(l);
        QCOMPARE(l->palette().color(QPalette::Base), LightBlue);
        QCOMPARE(l->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(l->count(), 4);
    } else if (kind == "button") {
        auto *b = qobject_cast<QPushButton *>(w);
        QVERIFY(b);
        QCOMPARE(b->text(), e.text);
    } else {
        // A mistyped kind in the table fails here instead of passing with its text and colours
        // unchecked.
        QFAIL("unknown kind");
    }
}

void tst_OrderWindowLayout::focusOrder()
{
    // Labels take no focus; the rest follow their tab index, from the list.
    QStringList order;
    for (const ExpectedControl &e : controls()) {
        if (QString(e.kind) != "label")
            order << e.name;
    }
    QCOMPARE(test::focusedControl(this->order()), frmzamowienieNames::listwmagazynie);
    // The focus frame alone picks nothing.
    QVERIFY(this->order()->findChild<QListWidget *>(frmzamowienieNames::listwmagazynie)->selectedItems().isEmpty());
    // Ten controls take focus. Ten presses of Tab pass the nine others and come round to the list,
    // so with the starting point eleven names are expected, the list first and last. The local
    // order hides the method of that name, hence this->.
    QCOMPARE(test::walk(this->order(), Qt::Key_Tab, order.size()), order + QStringList{frmzamowienieNames::listwmagazynie});
}

void tst_OrderWindowLayout::enlarging()
{
    FormWindow *w = order();
    const QHash<QString, QRect> places = clientPlaces(w);
    w->resize(900, 700);
    // The resize may take effect only later; comparing the places before the new size has arrived
    // would prove nothing.
    QTRY_COMPARE(w->clientArea()->size(), QSize(900, 700));
    QCOMPARE(clientPlaces(w), places);
}

QTEST_MAIN(tst_OrderWindowLayout)
#include "tst_orderwindowlayout.moc"
