#pragma once

// What the layout test of a window checks of each control. The test holds a
// table with an ExpectedControl for each control.
#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QVariant>

class QWidget;

namespace fabro::test {

// Where the game puts a control, in twips, and how it looks when the window
// first shows; the window's test says which of these it checks of each kind.
struct ExpectedControl {
    const char *name;
    const char *kind; // "label", "button", "text", "list", "combo", …
    QString text;
    QStringList items; // a list's or combo box's entries, where the test checks them
    int left, top, width, height;
    double points;
    bool bold, italic;
    // A colour; "face" for the system button face, "menu" for the system
    // menu colour; "" for the kind's own look.
    QVariant background;
    Qt::Alignment align;
    bool visible = true;

    QRect twips() const { return QRect(left, top, width, height); }
    // The background as a colour; invalid for the kind's own look.
    QColor backgroundColour() const;
};

// The names of the table's controls, sorted as clientControls gives them.
QStringList namesOf(const QList<ExpectedControl> &table);

// A data column "row" with the index of each row of the table, the data row
// named after its control.
void addRowColumn(const QList<ExpectedControl> &table);

// How the control stands and writes differs from this: in the window's
// client area at `twips` (left, top, width × height, 15 twips a pixel),
// with a font of that size and style. Empty when nothing differs.
QString placeAndFontMismatch(const QWidget *control, const QRect &twips, double points, bool bold,
                             bool italic = false);
// The same, against the row's place and font.
QString placeAndFontMismatch(const QWidget *control, const ExpectedControl &row);

// How a label differs from one with that caption and horizontal alignment,
// opaque on that background colour and taking no focus. Empty when it is
// such a label.
QString labelMismatch(const QWidget *control, const QString &caption, Qt::Alignment align, const QColor &background);

} // namespace fabro::test
