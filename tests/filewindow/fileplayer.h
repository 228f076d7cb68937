#pragma once

// What a player does on the file window and the main window's game menu,
// through the mouse and the keyboard on the real controls, and what the
// player sees. Each action returns false, with a test warning, when the
// control does not let the player do it (hidden, no such item).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QMessageBox;
class QWidget;

namespace fabro::fileplay {

// Opens the window's menu through its menu bar and clicks the entry.
bool chooseMenu(QWidget *window, const QString &entry);
// A left click in the middle of the control.
bool click(QWidget *control);
bool doubleClick(QWidget *control);
// Selects all the box holds and types text over it, key by key.
void typeOver(QWidget *box, const QString &text);

// The text of every item of a list as shown, without the indentation of a
// folder list.
QStringList items(const QListWidget *list);
// A click on the item shown with that text (indentation left aside).
bool clickItem(QListWidget *list, const QString &text);
bool doubleClickItem(QListWidget *list, const QString &text);
// Focus in the list, the arrow keys to the item, then Enter.
bool enterOnItem(QListWidget *list, const QString &text);
// Opens the drop-down with F4 and clicks the entry.
bool chooseEntry(QComboBox *combo, const QString &entry);

// The message boxes the window shows now.
QList<QMessageBox *> shownMessages(QWidget *window);
// Clicks OK on every message box the window shows.
void dismissMessages(QWidget *window);

// What the player sees of a window's named controls: for each, whether it
// is shown, its text or caption, and a list's items and selection.
QStringList look(QWidget *window);

// Everything of a folder tree that a read or a write could change: each
// entry's path (as bytes), kind, link target, size, modification time and
// contents. Links are not followed.
QList<QByteArray> fingerprint(const QString &root);

} // namespace fabro::fileplay
