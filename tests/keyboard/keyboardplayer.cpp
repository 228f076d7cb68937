/*
 * Plays a window by sending key events to whichever widget has the focus. tabTo makes the window
 * active and presses Tab until the control is reached; press, arrowTo and jumpTo go through it
 * before sending keys of their own. walk notes the name from focusedControl before the first press
 * and after each one. The focus is the state they share, so each call goes on from where the last
 * one left it.
 */
#include "keyboardplayer.h"

#include <QApplication>
#include <QTest>

namespace fabro::test::keyboard {

namespace {

// Key events go where the keyboard sends them: to the focus.
QWidget *focus()
{
    return QApplication::focusWidget();
}

bool usable(QWidget *w, const char *what)
{
    if (!w) {
        qWarning("%s: no such control", what);
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        qWarning("%s: %s is not shown", what, qPrintable(w->objectName()));
        return false;
    }
    return true;
}

} // namespace

// Climbs from the focused widget to the one directly inside clientArea. Without such a parent the
// climb ends at the top-level widget, whose name is returned.
QString focusedControl(QWidget *window)
{
    QWidget *f = focus();
    if (!f || !window->isAncestorOf(f))
        return QString();
    // Controls stand directly in the client area; inner widgets belong to them.
    while (f->parentWidget() && f->parentWidget()->objectName() != QLatin1String("clientArea"))
        f = f->parentWidget();
    return f->objectName();
}

bool activate(QWidget *window)
{
    window->activateWindow();
    if (QApplication::activeWindow() == window)
        return true;
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("%s does not become active", qPrintable(window->objectName()));
        return false;
    }
    return true;
}

QStringList walk(QWidget *window, Qt::Key key, int presses)
{
    // The result has one name more than the presses, so 3 presses give 4, or fewer if the focus is
    // lost on the way.
    QStringList seen{focusedControl(window)};
    for (int i = 0; i < presses && focus(); ++i) {
        QTest::keyClick(focus(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        seen.append(focusedControl(window));
    }
    return seen;
}

bool tabTo(QWidget *control)
{
    if (!usable(control, "tabTo") || !activate(control->window()))
        return false;
    QWidget *window = control->window();
    // The limit ends the round when Tab never gets there. The check comes before each press, so a
    // control up to 63 presses away is found.
    for (int presses = 0; presses < 64; ++presses) {
        QWidget *f = focus();
        if (!f || f->window() != window)
            break;
        // The focus may be on an inner widget, such as a combo box's edit field.
        if (f == control || control->isAncestorOf(f))
            return true;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    qWarning("Tab does not reach %s", qPrintable(control->objectName()));
    return false;
}

bool press(QWidget *button)
{
    if (!tabTo(button))
        return false;
    QTest::keyClick(focus(), Qt::Key_Space);
    return true;
}

bool arrowTo(ListBox *list, const QString &item)
{
    const QList<QListWidgetItem *> found = list ? list->findItems(item, Qt::MatchExactly) : QList<QListWidgetItem *>();
    if (found.isEmpty()) {
        qWarning("arrowTo: no item \"%s\"", qPrintable(item));
        return false;
    }
    if (!tabTo(list))
        return false;
    const int target = list->row(found.first());
    // The arrow loop below would send nothing for a row that is already current, so Space selects
    // it.
    if (list->currentRow() == target && !found.first()->isSelected())
        QTest::keyClick(list, Qt::Key_Space);
    // A pick on the way may hide the list; the player's keys then go nowhere.
    for (int guard = 0; guard <= list->count() && list->currentRow() != target && list->isVisible(); ++guard)
        QTest::keyClick(list, list->currentRow() < target ? Qt::Key_Down : Qt::Key_Up);
    if (list->currentRow() != target) {
        qWarning("%s: the arrow keys do not reach \"%s\"", qPrintable(list->objectName()), qPrintable(item));
        return false;
    }
    return true;
}

bool jumpTo(ListBox *list, const QString &item)
{
    if (!list || list->findItems(item, Qt::MatchExactly).isEmpty()) {
        qWarning("jumpTo: no item \"%s\"", qPrintable(item));
        return false;
    }
    if (!tabTo(list))
        return false;
    // True means that the key was sent; which item it picked is for the caller to check.
    QTest::keyClicks(list, item.left(1));
    return true;
}

} // namespace fabro::test::keyboard
