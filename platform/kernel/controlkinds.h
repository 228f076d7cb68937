#pragma once

#include "declaration/formspec.h"

#include <QObject>

#include <functional>

class QWidget;

namespace fabro {

// A handler of a control's event; a command button's Click passes its index
// in the control array, every other event -1.
using EventHandler = std::function<void(int)>;
// Connects one event of a made control to a handler for as long as context
// lives.
using EventConnector = void (*)(QObject *control, QObject *context, EventHandler handler);

// What the runtime knows of one kind of control: how it is made from its
// declaration and which events it raises. Adding a kind of control is a row
// in controlkinds.cpp and the control itself.
struct ControlKindRow {
    ControlKind kind;
    // Makes the control, under parent, with its kind's own properties taken
    // from the declaration. The properties every control shares are the
    // builder's (formbuilder.h).
    QObject *(*make)(const ControlSpec &c, QWidget *parent);
    // A screen reader names the control by its caption, when it has one;
    // otherwise, or where the text is what the player edits, by its name.
    bool namedByCaption;
    EventConnector click;
    EventConnector dblClick;
    EventConnector change;
};

const ControlKindRow &controlKind(ControlKind kind);

} // namespace fabro
