#pragma once

// A player without a mouse: Tab and Shift+Tab move the focus, Space presses
// the button that has it, the arrow keys and the first character of an item
// pick in the list that has it. Each returns false, with a test warning, when
// the keyboard alone cannot do it.
#include "program.h"

#include <QString>
#include <QStringList>

namespace fabro::test::keyboard {

// The control with the keyboard focus, named as its window names it (the
// edit field of a combo box counts as the combo box); empty when the focus
// is not in that window.
QString focusedControl(QWidget *window);

// Makes the window the active one, as the desktop does when it comes up.
bool activate(QWidget *window);

// The controls that the focus visits, starting with the one that has it:
// the key pressed `presses` times.
QStringList walk(QWidget *window, Qt::Key key, int presses);

// Tab until the control has the focus.
bool tabTo(QWidget *control);
// Tab to the button, then Space.
bool press(QWidget *button);
// Tab into the list, then the arrow keys to the item, or Space when the
// focus frame already stands on it; every step is a pick.
bool arrowTo(ListBox *list, const QString &item);
// Tab into the list, then the item's first character.
bool jumpTo(ListBox *list, const QString &item);

} // namespace fabro::test::keyboard
