#pragma once

// What a player does with the mouse, and what a player sees, on the real
// controls. An action returns false, with a test warning, when the control
// does not let the player do it (hidden, disabled, no such item).
#include "kernel/program.h"

// Tests that include this header use these as well.
#include <QAbstractItemView>
#include <QMenuBar>
#include <QTest>

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QMessageBox;
class QWidget;

namespace fabro::test {

// The window's control with that name, or nullptr with a test warning.
template<class T = QWidget>
T *widget(Form &form, const QString &name)
{
    T *w = form.window()->findChild<T *>(name);
    if (!w)
        qWarning("no %s named %s in %s", T::staticMetaObject.className(), qPrintable(name), qPrintable(form.name()));
    return w;
}

// Whether the player can use the control: there, shown and enabled; a test
// warning naming `what` when not.
[[nodiscard]] bool usable(QWidget *control, const char *what);

// The list's item shown with that text (the indentation of a folder list
// left aside), or nullptr with a test warning.
QListWidgetItem *itemShownAs(QListWidget *list, const QString &text);

// A left click in the middle of the control.
[[nodiscard]] bool click(QWidget *control);

// A double click as the system delivers it: press, release, then the second
// press as a double-click event, and its release.
void doubleClick(QWidget *w, QPoint at);
[[nodiscard]] bool doubleClick(QWidget *control);

// A click on the list's item shown with that text (the indentation of a
// folder list left aside).
[[nodiscard]] bool pick(QListWidget *list, const QString &item);
[[nodiscard]] bool doubleClickItem(QListWidget *list, const QString &item);

// Opens the drop-down with its arrow button and clicks the entry.
[[nodiscard]] bool choose(QComboBox *combo, const QString &entry);

// Triggers a menu entry of a shown window, as the menu bar does.
[[nodiscard]] bool chooseMenu(Form &form, const QString &entry);

// Opens the window's menu through its menu bar and clicks the entry.
[[nodiscard]] bool clickMenu(QWidget *window, const QString &entry);

// The windows on screen, by name.
QStringList shownWindows(const Program &program);

// The declared controls of a loaded window that are not hidden, in
// declaration order.
QStringList shownControls(Form &form);

// A shown control of any window on screen, or nullptr.
QWidget *shownControl(const Program &program, const QString &name);

// The names of the controls that stand directly in the window's client area,
// sorted.
QStringList clientControls(QWidget *window);

// Where each control that stands directly in the window's client area is,
// by name.
QHash<QString, QRect> clientPlaces(QWidget *window);

// The text of every item of a list as shown, without the indentation of a
// folder list.
QStringList items(const QListWidget *list);

// The message boxes the window shows now.
QList<QMessageBox *> shownMessages(QWidget *window);

// Clicks OK on every message box the window shows.
void dismissMessages(QWidget *window);

// What the player sees of a window's named controls: for each, whether it
// is shown, its text or caption, and a list's items and selection.
QStringList look(QWidget *window);

} // namespace fabro::test
