#pragma once

#include "formspec.h"

#include <QFont>
#include <QPixmap>

class QWidget;

namespace fabro {

// The window's default font: "MS Sans Serif" at 8.25 pt where the system has
// it, otherwise a sans-serif face with every Polish letter.
QFont defaultFont();
QFont controlFont(const FontSpec &spec);
QColor systemColour(Colour::Kind kind);
void applyBackground(QWidget *widget, const Colour &colour);
void applyAlignment(QWidget *widget, Align align);
// A picture from the resources, loaded once per run.
QPixmap cachedPicture(const QString &path);

} // namespace fabro
