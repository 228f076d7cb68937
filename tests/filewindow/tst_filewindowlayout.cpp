// The load and save window as it opens: every control where the game puts
// it, with its font, colours and texts, the window around them, the progress
// bar that the operation brings out, and the stored texts that the player
// never sees.
#include "firstsight.h"
#include "form1.h"
#include "form2.h"
#include "gamerun.h"
#include "kernel/form.h"
#include "kernel/formwindow.h"
#include "layoutcheck.h"
#include "look/systemlook.h"
#include "player.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>

using namespace fabro;
using namespace fabro::test;

namespace {

const QColor Teal(0, 128, 128);
const Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, None = {};

// The texts after "ładuj" opened the window for the first time.
const QList<ExpectedControl> &controls()
{
    static const QList<ExpectedControl> all = {
        {Form2Names::Lblplikoperacja, "label", "ŁADUJ", {}, 360, 120, 4455, 615, 13.5, true, false, "face", C, true},
        {Form2Names::ProgressBar1, "progress", "", {}, 4800, 120, 2415, 495, 8.25, false, false, "", None, false},
        {Form2Names::lbldysk, "label", "DYSK", {}, 240, 960, 495, 255, 8.25, false, false, "face", L, true},
        {Form2Names::Drive1, "drives", "", {}, 960, 960, 2175, 315, 8.25, false, false, Teal, None, true},
        {Form2Names::Dir1, "folders", "", {}, 240, 1440, 2895, 2790, 8.25, false, false, Teal, None, true},
        {Form2Names::File1, "files", "", {}, 3240, 1440, 4695, 2730, 9.75, true, false, Teal, None, true},
        {Form2Names::Text1, "text", "fabromojagra", {}, 240, 4320, 7695, 435, 13.5, true, false, Teal, L, true},
    };
    return all;
}

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// The part of the control's pixels on screen that have the colour.
double share(QWidget *control, QColor colour)
{
    const QImage shot = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int alike = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            alike += near(QColor(shot.pixel(x, y)), colour) ? 1 : 0;
    }
    return shot.isNull() ? 0 : double(alike) / (shot.width() * shot.height());
}

} // namespace

class tst_FileWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void init() { game = std::make_unique<GameRun>(); }
    void cleanup() { game.reset(); }

    void window();
    void everyControlDeclared();
    void control_data();
    void control();
    void coloursOnScreen();
    void progressBarAfterTheOperation();
    void storedTextsNeverSeen_data();
    void storedTextsNeverSeen();
    void resizing_data();
    void resizing();

private:
    // The file window opened through the game menu's entry.
    FormWindow *open(const QString &entry);
    FormWindow *files() { return game->form("Form2").window(); }
    std::unique_ptr<GameRun> game;
};

FormWindow *tst_FileWindowLayout::open(const QString &entry)
{
    if (!clickMenu(game->main().window(), entry) || !QTest::qWaitForWindowExposed(files()))
        return nullptr;
    return files();
}

void tst_FileWindowLayout::window()
{
    FormWindow *w = open(Form1Names::mnladuj);
    QVERIFY(w);
    QCOMPARE(w->clientArea()->size(), QSize(545, 413));
    // No menu bar: the client area is the whole inside of the frame.
    QVERIFY(!w->findChild<QMenuBar *>() || !w->findChild<QMenuBar *>()->isVisible());
    QCOMPARE(w->clientArea()->mapTo(w, QPoint(0, 0)), QPoint(0, 0));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(qAbs(w->font().pointSizeF() - 8.25) < 0.01);
    QVERIFY(!w->font().bold());
    // The desktop's colour for an inactive window border.
    QCOMPARE(w->palette().color(QPalette::Window), systemColour(Colour::Kind::InactiveBorder));
    // The game gave no place of its own: the desktop put the window where
    // it puts new windows.
    QVERIFY(!w->testAttribute(Qt::WA_Moved));
}

void tst_FileWindowLayout::everyControlDeclared()
{
    QVERIFY(open(Form1Names::mnladuj));
    QCOMPARE(clientControls(files()), namesOf(controls()));
}

void tst_FileWindowLayout::control_data()
{
    addRowColumn(controls());
}

void tst_FileWindowLayout::control()
{
    QFETCH(int, row);
    const ExpectedControl &e = controls()[row];
    QVERIFY(open(Form1Names::mnladuj));
    QWidget *w = files()->findChild<QWidget *>(e.name);
    QVERIFY(w);
    QCOMPARE(placeAndFontMismatch(w, e), QString());
    QCOMPARE(w->isVisible(), e.visible);

    const QString kind = e.kind;
    const QColor background = e.backgroundColour();
    if (kind == "label") {
        QCOMPARE(labelMismatch(w, e.text, e.align, background), QString());
    } else if (kind == "progress") {
        auto *p = qobject_cast<QProgressBar *>(w);
        QVERIFY(p);
        QCOMPARE(p->orientation(), Qt::Horizontal);
        QCOMPARE(p->minimum(), 0);
        QCOMPARE(p->maximum(), 100);
        QCOMPARE(p->value(), 0);
    } else if (kind == "drives") {
        auto *d = qobject_cast<QComboBox *>(w);
        QVERIFY(d);
        QCOMPARE(d->palette().color(QPalette::Button), background);
        QCOMPARE(d->palette().color(QPalette::Base), background);
    } else if (kind == "folders" || kind == "files") {
        auto *l = qobject_cast<QListWidget *>(w);
        QVERIFY(l);
        QCOMPARE(l->palette().color(QPalette::Base), background);
    } else if (kind == "text") {
        auto *t = qobject_cast<QLineEdit *>(w);
        QVERIFY(t);
        QCOMPARE(t->text(), e.text);
        QVERIFY(!t->isReadOnly());
        QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, e.align);
        QCOMPARE(t->palette().color(QPalette::Base), background);
    } else {
        QFAIL("unknown kind");
    }
}

void tst_FileWindowLayout::coloursOnScreen()
{
    FormWindow *w = open(Form1Names::mnladuj);
    QVERIFY(w);
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto at = [&](QPoint p) { return QColor(shot.pixel(p)); };
    // Where no control stands, the window's own colour.
    const QColor border = systemColour(Colour::Kind::InactiveBorder);
    for (const QPoint p : {QPoint(5, 5), QPoint(530, 60), QPoint(300, 380), QPoint(540, 408)})
        QVERIFY2(near(at(p), border), qPrintable(QString("at %1,%2: %3").arg(p.x()).arg(p.y()).arg(at(p).name())));
    // The teal controls are teal around what is written in them; of a list,
    // its field without the scroll bars.
    for (const ExpectedControl &e : controls()) {
        if (e.backgroundColour() != Teal)
            continue;
        QWidget *c = files()->findChild<QWidget *>(e.name);
        if (auto *list = qobject_cast<QListWidget *>(c))
            c = list->viewport();
        const double teal = share(c, Teal);
        QVERIFY2(teal > 0.5, qPrintable(QString("%1: %2 teal").arg(e.name).arg(teal)));
    }
}

void tst_FileWindowLayout::progressBarAfterTheOperation()
{
    QVERIFY(open(Form1Names::mnladuj));
    QVERIFY(click(files()->findChild<QWidget *>(Form2Names::Lblplikoperacja)));
    QVERIFY(open(Form1Names::mnzapisz));
    auto *bar = files()->findChild<QProgressBar *>(Form2Names::ProgressBar1);
    QVERIFY(bar->isVisible());
    // Beside the operation label, as declared, and empty.
    QCOMPARE(placeAndFontMismatch(bar, QRect(4800, 120, 2415, 495), 8.25, false), QString());
    QCOMPARE(bar->orientation(), Qt::Horizontal);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(share(bar, bar->palette().color(QPalette::Highlight)), 0.0);
}

void tst_FileWindowLayout::storedTextsNeverSeen_data()
{
    QTest::addColumn<bool>("closedBefore");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("operation");
    QTest::newRow("ładuj") << false << Form1Names::mnladuj << "FABRO ŁADOWANIE NAGRANEJ" << "ŁADUJ";
    QTest::newRow("zapisz jako") << false << Form1Names::mnzapisz << "FABRO ZAPIS GRY" << "ZAPISZ";
    // The close box unloads the window: the next opening loads it afresh.
    QTest::newRow("zapisz jako after the close box") << true << Form1Names::mnzapisz << "FABRO ZAPIS GRY" << "ZAPISZ";
}

void tst_FileWindowLayout::storedTextsNeverSeen()
{
    QFETCH(bool, closedBefore);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, operation);
    if (closedBefore) {
        QVERIFY(open(Form1Names::mnladuj));
        QVERIFY(files()->close());
        QVERIFY(QTest::qWaitForWindowExposed(game->main().window()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FirstSight seen;
    FormWindow *w = open(entry);
    QVERIFY(w);
    w->repaint();
    // Neither the stored title "inne", nor "Label1" on the operation label,
    // nor "Text1" in the name box.
    QCOMPARE(seen.titles.value("Form2"), title);
    QCOMPARE(seen.painted.value(Form2Names::Lblplikoperacja), operation);
    QCOMPARE(seen.painted.value(Form2Names::Text1), "fabromojagra");
    QCOMPARE(seen.painted.value(Form2Names::lbldysk), "DYSK");
}

void tst_FileWindowLayout::resizing_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("larger") << QSize(900, 700);
    QTest::newRow("smaller") << QSize(300, 200);
}

void tst_FileWindowLayout::resizing()
{
    QFETCH(QSize, client);
    // With the bar out, so that every control has been placed.
    QVERIFY(open(Form1Names::mnladuj));
    QVERIFY(click(files()->findChild<QWidget *>(Form2Names::Lblplikoperacja)));
    FormWindow *w = open(Form1Names::mnladuj);
    QVERIFY(w);
    const QHash<QString, QRect> places = clientPlaces(w);
    QCOMPARE(places.size(), controls().size());
    w->resize(client);
    QTRY_COMPARE(w->clientArea()->size(), client);
    QCOMPARE(clientPlaces(w), places);
}

QTEST_MAIN(tst_FileWindowLayout)
#include "tst_filewindowlayout.moc"
