#pragma once

// What a player does with the mouse, and what a player sees, for tests that
// drive whole programs.
#include "program.h"

#include <QAbstractItemView>
#include <QMenuBar>
#include <QTest>

namespace fabro::test {

template<class T = QWidget>
T *widget(Form &form, const QString &name)
{
    T *w = form.window()->findChild<T *>(name);
    if (!w)
        qWarning("no %s named %s in %s", T::staticMetaObject.className(), qPrintable(name), qPrintable(form.name()));
    return w;
}

inline void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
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

inline void doubleClick(QWidget *w)
{
    doubleClick(w, w->rect().center());
}

// Clicks the list's item with that text; false when the list has none.
inline bool pick(ListBox *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty() || !list->isVisible())
        return false;
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    return true;
}

// Chooses the combo box's entry with that text from its open list.
inline bool choose(ComboBox *combo, const QString &text)
{
    const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 || !combo->isVisible())
        return false;
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QModelIndex index = view->model()->index(i, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return true;
}

// Triggers a menu entry the way the menu bar does.
inline bool chooseMenu(Form &form, const QString &entry)
{
    QAction *a = form.window()->findChild<QAction *>(entry);
    if (!a || !form.isShown())
        return false;
    a->trigger();
    return true;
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

// The declared controls of a loaded window that are not hidden, in declaration order.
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

} // namespace fabro::test
