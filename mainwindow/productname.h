#pragma once

#include <QString>
#include <QStringList>

namespace fabro {

// The first n characters of a text as a reader sees them: a letter with its
// combining marks or an emoji counts as one and is never cut in half.
QString firstCharacters(const QString &text, int n);

// The product name: the first three characters of each of the editor's five
// choices (product, colour, style, accessories, jeans), joined as they are.
QString composeProductName(const QStringList &choices);

} // namespace fabro
