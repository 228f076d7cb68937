#pragma once

#include "declaration/formspec.h"

#include <QHash>
#include <QString>

class QObject;
class QWidget;

namespace fabro {

class FormWindow;

// Makes a window and its controls from their declaration: what the player
// sees, and the keys and menus that work on it. It does not know when a
// window loads, shows or goes away: that is Form's.
namespace formbuilder {

struct BuiltWindow {
    FormWindow *window = nullptr;
    // The menus and their entries, by name.
    QHash<QString, QObject *> menus;
};

// The window with its caption, font, colour, picture and menus; no
// controls yet, nor size.
BuiltWindow makeWindow(const FormSpec &spec);

// Gives the window, its controls made, its size and place; true when it is
// to be centred once shown, where its frame could not be known before.
bool placeWindow(FormWindow *window, const FormSpec &spec);

// One control under parent (the window's client area), with its kind's
// properties (controlkinds.h) and those every control shares: name, place,
// font, colour, alignment, what a screen reader says, its key, and whether
// it is shown.
QObject *makeControl(const ControlSpec &c, QWidget *parent);

} // namespace formbuilder

} // namespace fabro
