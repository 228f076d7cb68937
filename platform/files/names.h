#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fabro {

// Names as the program holds them. A name on disk is a string of bytes that
// need not be UTF-8; each byte that is not part of valid UTF-8 is kept as
// one of the 128 code points U+DC80 to U+DCFF, which valid UTF-8 never
// yields, so that the text leads back to exactly the same bytes.
QString nameFromBytes(const QByteArray &bytes);
QByteArray bytesOfName(const QString &name);
// The name for the eye: each kept byte shown as U+FFFD.
QString shownName(const QString &name);
QStringList shownNames(const QStringList &names);
// A path for a message: shown as the system writes it, and cut in the middle
// with an ellipsis when longer than maxChars characters as a reader counts
// them.
QString shortPath(const QString &path, int maxChars = 60);
// The path in full, as the system writes it, for a message's details.
QString shownPath(const QString &path);

} // namespace fabro
