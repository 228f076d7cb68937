/*
 * Builds a product name from the starts of the chosen texts: SPODNIE, CZARNY, PROSTY, TANIE, DOBRY
 * give SPOCZAPROTANDOB.
 */
#include "productname.h"

#include <QTextBoundaryFinder>

namespace fabro {

QString firstCharacters(const QString &text, int n)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int end = 0;
    for (int taken = 0; taken < n; ++taken) {
        const qsizetype next = finder.toNextBoundary();
        // The finder is at the end: a text shorter than n is returned whole, an empty one empty.
        if (next < 0)
            break;
        end = int(next);
    }
    return text.left(end);
}

QString composeProductName(const QStringList &choices)
{
    QString name;
    for (const QString &choice : choices)
        name += firstCharacters(choice, 3);
    return name;
}

} // namespace fabro
