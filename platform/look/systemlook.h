#pragma once

#include "declaration/formspec.h"

#include <QFont>
#include <QImage>

class QWidget;

namespace fabro {

// The window's default font: "MS Sans Serif" at 8.25 pt where the system has
// it, otherwise a sans-serif face with every Polish letter.
QFont defaultFont();
// The face of defaultFont(): the first of its families that the system has,
// looked up once per run.
QString defaultFamily(const QStringList &installed);
QFont controlFont(const FontSpec &spec);
QColor systemColour(Colour::Kind kind);
void applyBackground(QWidget *widget, const Colour &colour);
void applyAlignment(QWidget *widget, Align align);
// A picture from the resources, loaded once per run. One stored as raw
// pixels (see rawpicture.h) is drawn from where it lies, undecoded.
QImage picture(const QString &path);

} // namespace fabro
