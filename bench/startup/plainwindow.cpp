/*
 * Builds the whole window in one constructor and leaves no work for later but painting. Small
 * helpers each create one child widget, set its place, font and colours, and return it; the parent
 * given to them owns it. The controls lie on a widget that paints a picture, in coordinates
 * counted from that widget's corner. Hidden controls are created in full as well, so their
 * construction is part of the time taken while their painting is not. No signal is connected here.
 */
#include "plainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// The area under the menu bar, with the photograph drawn unscaled.
class Photograph : public QWidget {
public:
    // The picture is decoded once, here, so a repaint only draws it. A QPixmap needs the
    // QApplication to exist, which is why main creates that first.
    explicit Photograph(QWidget *parent)
        : QWidget(parent)
        , m_picture(QStringLiteral(":/fabro/photograph.jpg"))
    {
    }

protected:
    // The painter is a temporary and ends with the statement, before the event handler returns, as
    // Qt requires. Whatever part of the picture is larger than the widget is clipped.
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_picture); }

private:
    QPixmap m_picture;
};

const QColor LightBlue(192, 192, 255);
const QColor LightPink(255, 192, 255);
const QColor LightCyan(192, 255, 255);

// Sizes are fractions of a point because they come out as whole pixels at 96 dots per inch: 8.25 *
// 96 / 72 = 11, and 17.25 gives 23.
QFont sansSerif(double points, bool bold = false, bool italic = false)
{
    QFont f;
    // Qt takes the first family that is installed, so the order is the order of preference. The
    // style hint below matters only when none of them is found.
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Different widgets fill themselves from different palette roles: a label from Window, a list or
// an edit field from Base, a button from Button. Setting all three lets one function serve every
// kind used here.
void paint(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // A label does not fill its background by default; without this the picture would show through
    // behind the text.
    w->setAutoFillBackground(true);
}

QLabel *label(QWidget *parent, const QString &text, QRect place, const QFont &f, const QColor &background,
              Qt::Alignment align, bool shown = true)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(f);
    l->setWordWrap(true);
    // Callers pass the horizontal part only; the vertical part is fixed here.
    l->setAlignment(align | Qt::AlignTop);
    paint(l, background);
    // A child hidden explicitly stays hidden when its parent is shown. One merely left alone would
    // appear together with the window.
    l->setVisible(shown);
    return l;
}

QPushButton *button(QWidget *parent, const QString &text, QRect place, const QFont &f, bool shown = true)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setFont(f);
    b->setVisible(shown);
    return b;
}

// Lists start hidden, and several share the same area, so showing two at once would lay one over
// the other.
QListWidget *list(QWidget *parent, const QStringList &items, QRect place)
{
    auto *l = new QListWidget(parent);
    l->addItems(items);
    l->setGeometry(place);
    l->setFont(sansSerif(13.5));
    paint(l, LightBlue);
    l->hide();
    return l;
}

// The order matters: the combo must be editable before it can take a text of its own, and that
// text must come after the items.
QComboBox *combo(QWidget *parent, const QString &text, const QStringList &items, QRect place)
{
    auto *c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Adding items to an empty combo selects the first one. Clearing the selection also clears the
    // edit field, so the text is set afterwards: the first combo shows "PRODUKT", not "SPODNIE".
    c->setCurrentIndex(-1);
    c->setEditText(text);
    c->setGeometry(place);
    paint(c, LightBlue);
    c->hide();
    return c;
}

} // namespace

PlainWindow::PlainWindow()
{
    setWindowTitle(QStringLiteral("FABRO"));
    // Children without a font of their own inherit this one, among them the combos, whose helper
    // sets none.
    setFont(sansSerif(8.25));
    QMenu *menu = menuBar()->addMenu(QStringLiteral("menu"));
    menu->addAction(QStringLiteral("nowa gra"));
    menu->addAction(QStringLiteral("ładuj"));
    menu->addAction(QStringLiteral("zapisz jako"));

    auto *area = new Photograph(this);
    // The main window takes ownership and lays the area out below the menu bar, so y = 0 in the
    // places below is the bar's lower edge.
    setCentralWidget(area);
    // Taken from the current palette rather than fixed, so these labels follow the platform's
    // button colour.
    const QColor face = palette().color(QPalette::Button);
    const Qt::Alignment centre = Qt::AlignHCenter, right = Qt::AlignRight;

    // Shown at start.
    label(area, QStringLiteral("DODIV IVOV"), {8, 0, 241, 45}, sansSerif(17.25, true, true), face, centre);
    label(area, QStringLiteral("1-02-2006"), {304, 8, 169, 25}, sansSerif(13.5, true), LightPink, centre);
    label(area, QStringLiteral("KASA:"), {8, 384, 153, 25}, sansSerif(17.25, true, true), face, right);
    label(area, QStringLiteral("0"), {176, 384, 329, 25}, sansSerif(17.25, true), LightCyan, centre);
    const QFont standard = sansSerif(8.25);
    button(area, QStringLiteral("SKLEP"), {8, 336, 89, 41}, standard);
    button(area, QStringLiteral("SZKOŁA"), {104, 336, 97, 41}, standard);
    button(area, QStringLiteral("REKLAMA"), {208, 336, 89, 41}, standard);
    button(area, QStringLiteral("BANK"), {304, 336, 89, 41}, standard);
    button(area, QStringLiteral("FIRMA"), {400, 336, 105, 41}, standard);

    // The working area and the name editor, hidden.
    auto *name = new QLineEdit(area);
    name->setGeometry(16, 0, 225, 41);
    name->setFont(sansSerif(17.25));
    name->setAlignment(Qt::AlignCenter);
    name->hide();
    // List heights follow the number of items, 24 pixels a row and 4 over: three items give 76,
    // one gives 28, and nine give 220. A changed item count needs a changed height.
    list(area, {"1. ZAKUP MATERIAŁÓW", "2. ZAKUP USŁUG", "3. SPRZEDAŻ MATERIAŁÓW"}, {128, 184, 265, 76});
    list(area, {"1. SZKOLENIE PRACOWNIKÓW"}, {120, 184, 289, 28});
    list(area, {"1. ZAKUP REKLAMY", "2. ZAKUP EMISJII OGŁOSZEŃ", "3. BADANIE RYNKU"}, {128, 184, 265, 76});
    list(area, {"1. LOKATY", "2. KREDYTY"}, {152, 184, 217, 52});
    list(area,
         {"1. EDYTOR PRODUKTÓW", "2. MAGAZYN", "3. ZATRUDNIENIE", "4. BILANS", "5. KALKULATOR", "6. ZAMÓWIENIA",
          "7. STATYSTYKA", "8. ŚRODKI TRWAŁE", "9. KONIEC DNIA"},
         {112, 104, 289, 220});
    list(area, {"1. SPODNIE", "2. KOSZULE", "3. JEANS", "4. DODATKI"}, {104, 152, 289, 100});
    list(area, {"1. SPODNIE", "2. KOSZULE"}, {112, 152, 289, 52});
    const QFont heading = sansSerif(9.75, true);
    label(area, QStringLiteral("PRODUKT"), {32, 48, 113, 17}, heading, LightBlue, centre, false);
    label(area, QStringLiteral("KOLOR"), {192, 48, 121, 17}, heading, LightBlue, centre, false);
    label(area, QStringLiteral("STYL"), {360, 48, 113, 17}, heading, LightBlue, centre, false);
    // Each combo has the left edge and width of its heading and starts 24 pixels below the
    // heading's top: 48 and 72 here, 136 and 160 in the lower pair.
    combo(area, QStringLiteral("PRODUKT"), {"SPODNIE", "KOSZULE"}, {32, 72, 113, 21});
    combo(area, QStringLiteral("KOLOR"),
          {"NIEBIESKI", "CZARNY", "ZIELONY", "CZERWONY", "BIAŁY", "RÓŻOWY", "ŻÓŁTY", "BRĄZOWY"}, {192, 72, 121, 21});
    combo(area, QStringLiteral("STYL"), {"KLASYCZNY", "NOWOCZESNY", "PROSTY", "LUKSUSOWY"}, {360, 72, 113, 21});
    label(area, QStringLiteral("KOSZT SUROWCÓW"), {192, 104, 121, 49}, sansSerif(12, true), face, centre, false);
    label(area, QStringLiteral("DODATKI"), {32, 136, 113, 17}, heading, LightBlue, centre, false);
    label(area, QStringLiteral("JEANS"), {360, 136, 113, 17}, heading, LightBlue, centre, false);
    combo(area, QStringLiteral("DODATKI"), {"TANIE", "DOBRE", "STANDARTOWE", "LUKSUSOWE"}, {32, 160, 113, 21});
    combo(area, QStringLiteral("JEANS"), {"TANI", "DOBRY", "STANDART", "PRESTIŻ"}, {360, 160, 113, 21});
    label(area, QStringLiteral("NAZWA"), {32, 240, 161, 33}, sansSerif(12), face, right, false);
    label(area, QString(), {216, 240, 257, 25}, sansSerif(12, true), LightBlue, right, false);
    button(area, QStringLiteral("DODAJ DO OFERTY"), {144, 272, 217, 57}, sansSerif(13.5), false);

    // The menu bar takes its height from the main window, so it is added to leave the area its 512
    // by 416. The size hint serves because nothing has been laid out before the first show.
    resize(512, 416 + menuBar()->sizeHint().height());
    const QRect screen = this->screen()->availableGeometry();
    // Needs the size set just above. On a free area of 1920 by 1080 at the origin the centre is
    // (959, 539), so a window 512 by 438 goes to (703, 320).
    move(screen.center() - QPoint(width() / 2, height() / 2));
}
