#pragma once

// What a player does with the mouse, and what a player sees, on the real
// controls. An action returns false, with a test warning, when the control
// does not let the player do it (hidden, disabled, no such item). Header
// only: the benchmarks include it without linking fabroplayer.
#include "program.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>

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
inline bool usable(QWidget *control, const char *what)
{
    if (!control) {
        qWarning("%s: no such control", what);
        return false;
    }
    if (!control->isVisible() || !control->isEnabled()) {
        qWarning("%s: %s is not shown", what, qPrintable(control->objectName()));
        return false;
    }
    return true;
}

// The list's item shown with that text (the indentation of a folder list
// left aside), or nullptr with a test warning.
inline QListWidgetItem *itemShownAs(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    }
    qWarning("%s has no item \"%s\"", qPrintable(list->objectName()), qPrintable(text));
    return nullptr;
}

// Where a click on the item lands, the item scrolled into view first.
inline QPoint centreOf(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// A left click in the middle of the control.
inline bool click(QWidget *control)
{
    if (!usable(control, "click"))
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

// A double click as the system delivers it: press, release, then the second
// press as a double-click event, and its release.
inline void doubleClick(QWidget *w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

inline bool doubleClick(QWidget *control)
{
    if (!usable(control, "doubleClick"))
        return false;
    doubleClick(control, control->rect().center());
    return true;
}

// A click on the list's item shown with that text (the indentation of a
// folder list left aside).
inline bool pick(QListWidget *list, const QString &item)
{
    QListWidgetItem *it = usable(list, "pick") ? itemShownAs(list, item) : nullptr;
    if (!it)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, it));
    return true;
}

inline bool doubleClickItem(QListWidget *list, const QString &item)
{
    QListWidgetItem *it = usable(list, "doubleClickItem") ? itemShownAs(list, item) : nullptr;
    if (!it)
        return false;
    doubleClick(list->viewport(), centreOf(list, it));
    return true;
}

// Opens the drop-down with its arrow button and clicks the entry.
inline bool choose(QComboBox *combo, const QString &entry)
{
    if (!usable(combo, "choose"))
        return false;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    // The pointer goes to the arrow first, as a player's would.
    QTest::mouseMove(combo, arrow.center());
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = combo->view();
    if (!view->isVisible()) {
        qWarning("%s: the drop-down did not open", qPrintable(combo->objectName()));
        return false;
    }
    // Looked for in the open list: a drive list reads its entries afresh as
    // it opens.
    const int i = combo->findText(entry, Qt::MatchExactly);
    if (i < 0) {
        qWarning("%s has no entry \"%s\"", qPrintable(combo->objectName()), qPrintable(entry));
        combo->hidePopup();
        return false;
    }
    const QModelIndex index = combo->model()->index(i, combo->modelColumn());
    view->scrollTo(index);
    // The pointer travels down to the entry before the click: a release too
    // close to the opening press would count as part of the opening click.
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (view->isVisible()) {
        qWarning("%s: the drop-down stayed open", qPrintable(combo->objectName()));
        return false;
    }
    return true;
}

// Triggers a menu entry of a shown window, as the menu bar does.
inline bool chooseMenu(Form &form, const QString &entry)
{
    QAction *a = form.window()->findChild<QAction *>(entry);
    if (!a || !form.isShown())
        return false;
    a->trigger();
    return true;
}

// Opens the window's menu through its menu bar and clicks the entry.
inline bool clickMenu(QWidget *window, const QString &entry)
{
    auto *action = window->findChild<QAction *>(entry);
    QMenuBar *bar = window->findChild<QMenuBar *>();
    if (!action || !bar) {
        qWarning("no menu entry %s", qPrintable(entry));
        return false;
    }
    for (QMenu *menu : bar->findChildren<QMenu *>()) {
        if (!menu->actions().contains(action))
            continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); })) {
            qWarning("menu %s did not open", qPrintable(menu->objectName()));
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return true;
    }
    qWarning("entry %s is in no menu of the bar", qPrintable(entry));
    return false;
}

// The windows on screen, by name.
inline QStringList shownWindows(const Program &program)
{
    QStringList shown;
    for (Form *f : program.forms()) {
        if (f->isShown())
            shown.append(f->name());
    }
    return shown;
}

// The declared controls of a loaded window that are not hidden, in
// declaration order.
inline QStringList shownControls(Form &form)
{
    QStringList shown;
    for (const ControlSpec &c : form.spec().controls) {
        auto *w = form.window()->findChild<QWidget *>(c.name);
        if (w && !w->isHidden())
            shown.append(c.name);
    }
    return shown;
}

// A shown control of any window on screen, or nullptr.
inline QWidget *shownControl(const Program &program, const QString &name)
{
    for (Form *f : program.forms()) {
        if (f->isShown()) {
            if (auto *w = f->window()->findChild<QWidget *>(name); w && w->isVisible())
                return w;
        }
    }
    return nullptr;
}

// The text of every item of a list as shown, without the indentation of a
// folder list.
inline QStringList items(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text().trimmed());
    return all;
}

// The message boxes the window shows now.
inline QList<QMessageBox *> shownMessages(QWidget *window)
{
    QList<QMessageBox *> shown;
    for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            shown.append(box);
    }
    return shown;
}

// Clicks OK on every message box the window shows.
inline void dismissMessages(QWidget *window)
{
    for (QMessageBox *box : shownMessages(window))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the player sees of a window's named controls: for each, whether it
// is shown, its text or caption, and a list's items and selection.
inline QStringList look(QWidget *window)
{
    QStringList seen;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *w : controls) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        QString what = w->objectName() + (w->isHidden() ? " hidden" : " shown");
        if (auto *l = qobject_cast<QLabel *>(w))
            what += " caption=" + l->text();
        else if (auto *t = qobject_cast<QLineEdit *>(w))
            what += " text=" + t->text();
        else if (auto *b = qobject_cast<QPushButton *>(w))
            what += " caption=" + b->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            what += " text=" + c->currentText();
        else if (auto *p = qobject_cast<QProgressBar *>(w))
            what += " value=" + QString::number(p->value());
        else if (auto *list = qobject_cast<QListWidget *>(w))
            what += " items=" + items(list).join('|') + " selected=" + QString::number(list->currentRow());
        seen.append(what);
    }
    return seen;
}

} // namespace fabro::test
