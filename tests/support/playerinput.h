#pragma once

// What a player does with the keyboard: typing, Tab and Shift+Tab moving the
// focus, Space on a button, the arrow keys and an item's first character in
// a list, F4 and the arrows in a drop-down. An action returns false, with a
// test warning, when the keyboard does not let the player do it.
#include <QString>
#include <QStringList>
#include <Qt>

class QComboBox;
class QListWidget;
class QWidget;

namespace fabro::test {

// Key events to the widget, character by character. QTest::keyClicks only
// takes ASCII; Polish letters, letters with combining marks and emoji come
// as one key event each that carries their text.
void typeText(QWidget *widget, const QString &text);
// Focus in the box, then the text typed.
void type(QWidget *box, const QString &text);
// Focus in the box as a click gives it, everything in it selected with
// Ctrl+A and the text typed over it; an empty text deletes the selection.
void typeOver(QWidget *box, const QString &text);
// typeOver with nothing: everything in the box selected and deleted.
void clearByKeyboard(QWidget *box);
// One key to where the focus is within the widget.
void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The control that has the keyboard focus, named as its window names it (a
// combo box's own edit field counts as the combo box); empty when the focus
// is not in that window.
QString focusedControl(QWidget *window);
// Makes the window the active one, as the desktop does when it comes up.
[[nodiscard]] bool activate(QWidget *window);
// The controls that the focus visits, starting with the one that has it:
// the key pressed `presses` times.
QStringList walk(QWidget *window, Qt::Key key, int presses);

// Tab pressed until the focus is on the control.
[[nodiscard]] bool tabTo(QWidget *control);
// Tab to the button, then Space, the way a player presses it without a mouse.
[[nodiscard]] bool pressWithKeyboard(QWidget *button);

// Focus in the list, then the arrow keys to the item (or Space when the
// focus frame already stands on it, which picks it again if it is selected).
// Each step picks the item it reaches.
[[nodiscard]] bool pickWithKeyboard(QListWidget *list, const QString &item);
// Focus in the list, then the item's first character typed: the list jumps
// to the first item that starts with it. Typed again within a moment, the
// characters would add up to one search: use it once per list.
[[nodiscard]] bool jumpWithKeyboard(QListWidget *list, const QString &item);
// Focus in the list, the arrow keys to the item shown with that text, then
// Enter.
[[nodiscard]] bool enterOnItem(QListWidget *list, const QString &item);

// Opens the drop-down with F4, walks to the entry with the arrow keys and
// takes it with Enter.
[[nodiscard]] bool chooseWithKeyboard(QComboBox *combo, const QString &entry);

} // namespace fabro::test
