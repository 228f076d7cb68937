/*
 * Compares live controls with the rows of a test's table and puts the differences into words. Each
 * check adds to a list and joins it at the end, so one failed test shows all that is wrong with a
 * control, and an empty string means a match.
 */
#include "layoutcheck.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace fabro::test {

namespace {

QString rect(const QRect &r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// A QColor in the variant is taken as it is. Otherwise it is read as a string, and one that is
// neither "face" nor "menu" gives an invalid colour. The system colours come from the palette in
// use, so they follow the style of the machine.
QColor ExpectedControl::backgroundColour() const
{
    if (background.typeId() == QMetaType::QColor)
        return background.value<QColor>();
    const QString system = background.toString();
    if (system == QLatin1String("face"))
        return QApplication::palette().color(QPalette::Active, QPalette::Button);
    if (system == QLatin1String("menu"))
        return QApplication::palette().color(QPalette::Active, QPalette::Window);
    return QColor();
}

QStringList namesOf(const QList<ExpectedControl> &table)
{
    QStringList names;
    for (const ExpectedControl &r : table)
        names << QString::fromUtf8(r.name);
    names.sort();
    return names;
}

// The data row holds only an index, so the test function must look it up in the same table.
void addRowColumn(const QList<ExpectedControl> &table)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].name) << i;
}

QString placeAndFontMismatch(const QWidget *control, const ExpectedControl &row)
{
    return placeAndFontMismatch(control, row.twips(), row.points, row.bold, row.italic);
}

QString placeAndFontMismatch(const QWidget *control, const QRect &twips, double points, bool bold, bool italic)
{
    QStringList wrong;
    if (!control->parentWidget() || control->parentWidget()->objectName() != QLatin1String("clientArea"))
        wrong << QStringLiteral("not in the client area");
    // Whole-number division drops the rest: 1500 twips make 100 pixels, and 1250 make 83.
    const QRect place(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    if (control->geometry() != place)
        wrong << QStringLiteral("at %1 instead of %2").arg(rect(control->geometry()), rect(place));
    const QFont &f = control->font();
    // Sizes are compared with a tolerance, being floating point. A font sized in pixels has a
    // point size of -1 and is reported as different.
    if (qAbs(f.pointSizeF() - points) >= 0.01)
        wrong << QStringLiteral("%1 pt instead of %2").arg(f.pointSizeF()).arg(points);
    if (f.bold() != bold)
        wrong << (bold ? QStringLiteral("not bold") : QStringLiteral("bold"));
    if (f.italic() != italic)
        wrong << (italic ? QStringLiteral("not italic") : QStringLiteral("italic"));
    return wrong.join(QStringLiteral("; "));
}

QString labelMismatch(const QWidget *control, const QString &caption, Qt::Alignment align, const QColor &background)
{
    auto *l = qobject_cast<const QLabel *>(control);
    if (!l)
        return QStringLiteral("not a label");
    QStringList wrong;
    if (l->text() != caption)
        wrong << QStringLiteral("caption \"%1\" instead of \"%2\"").arg(l->text(), caption);
    // The vertical part is masked out first: a label aligned left and centred vertically compares
    // as left. The alignment given must therefore hold horizontal flags only.
    if ((l->alignment() & Qt::AlignHorizontal_Mask) != align)
        wrong << QStringLiteral("aligned %1 instead of %2")
                     .arg(int(l->alignment() & Qt::AlignHorizontal_Mask))
                     .arg(int(align));
    if (!l->autoFillBackground())
        wrong << QStringLiteral("transparent");
    // Read through the label's own background role, since that is the palette entry it fills
    // itself with.
    const QColor shown = l->palette().color(l->backgroundRole());
    if (shown != background)
        wrong << QStringLiteral("background %1 instead of %2").arg(shown.name(), background.name());
    if (l->focusPolicy() != Qt::NoFocus)
        wrong << QStringLiteral("takes the focus");
    return wrong.join(QStringLiteral("; "));
}

} // namespace fabro::test
