#pragma once

// What the layout test of a window checks of each control. The test holds a
// table with a row for each control, each row with the control's name in
// `name`.
#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTest>

class QWidget;

namespace fabro::test {

// The names of the table's controls, sorted as clientControls gives them.
template<class Row>
QStringList namesOf(const QList<Row> &table)
{
    QStringList names;
    for (const Row &r : table)
        names << r.name;
    names.sort();
    return names;
}

// A data column "row" with the index of each row of the table, the data row
// named after its control.
template<class Row>
void addRowColumn(const QList<Row> &table)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].name) << i;
}

// How the control stands and writes differs from this: in the window's
// client area at `twips` (left, top, width × height, 15 twips a pixel),
// with a font of that size and style. Empty when nothing differs.
QString placeAndFontMismatch(const QWidget *control, const QRect &twips, double points, bool bold,
                             bool italic = false);

// How a label differs from one with that caption and horizontal alignment,
// opaque on that background colour and taking no focus. Empty when it is
// such a label.
QString labelMismatch(const QWidget *control, const QString &caption, Qt::Alignment align, const QColor &background);

} // namespace fabro::test
