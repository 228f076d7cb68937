#pragma once

// What a player does with the mouse and the keyboard, on the real controls.
// Each returns false, with a test warning, when the control does not let the
// player do it (hidden, no such item).
#include <QString>
#include <Qt>

class QComboBox;
class QListWidget;
class QWidget;

namespace fabro::play {

// A left click in the middle of the control.
bool click(QWidget *control);
// Tab pressed until the focus is on the control.
bool tabTo(QWidget *control);
// Tab to the button, then Space, the way a player presses it without a mouse.
bool pressWithKeyboard(QWidget *button);

// A click on the list's item with that text.
bool pickWithMouse(QListWidget *list, const QString &item);
// Focus in the list, then the arrow keys to the item (or Space when the
// focus frame already stands on it). Each step picks the item it reaches.
bool pickWithKeyboard(QListWidget *list, const QString &item);
// Focus in the list, then the item's first character typed: the list jumps
// to the first item that starts with it. Typed again within a moment, the
// characters would add up to one search: use it once per list.
bool jumpWithKeyboard(QListWidget *list, const QString &item);

// Opens the drop-down with its arrow button and clicks the entry.
bool chooseWithMouse(QComboBox *combo, const QString &entry);
// Opens the drop-down with F4, walks to the entry with the arrow keys and
// takes it with Enter.
bool chooseWithKeyboard(QComboBox *combo, const QString &entry);

// Focus in the box, then the text typed character by character; a character
// that is a letter with combining marks or an emoji comes as one key event.
void type(QWidget *box, const QString &text);
// Selects everything in the box and deletes it.
void clearByKeyboard(QWidget *box);
void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The control that has the keyboard focus, named as the window names it
// (a combo box's own edit field counts as the combo box).
QString focusedControl(QWidget *window);

} // namespace fabro::play
