#include "playerinput.h"

#include "player.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTextBoundaryFinder>

namespace fabro::test {

namespace {

bool focusIn(QWidget *w)
{
    w->activateWindow();
    w->setFocus(Qt::TabFocusReason);
    if (!w->hasFocus() && !w->isAncestorOf(QApplication::focusWidget()))
        QApplication::processEvents();
    return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget());
}

// Key events go where the player's keyboard sends them: to the focus.
QWidget *keyTarget(QWidget *w)
{
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f)) ? f : w;
}

// The list's item shown with that text, once the list has the focus; nullptr
// when the player cannot get there.
QListWidgetItem *focusOnItem(QListWidget *list, const QString &item, const char *what)
{
    QListWidgetItem *it = usable(list, what) ? itemShownAs(list, item) : nullptr;
    return it && focusIn(list) ? it : nullptr;
}

// The arrow keys from the item with the focus frame until it stands on the
// row; a pick on the way may hide the list, and the keys then go nowhere.
void arrowsTo(QListWidget *list, int row)
{
    for (int guard = 0; guard <= list->count() && list->currentRow() != row && list->isVisible(); ++guard)
        QTest::keyClick(list, list->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

void typeText(QWidget *widget, const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        start = end;
        if (character.size() == 1 && character.at(0).unicode() < 128 && character.at(0).isPrint()) {
            QTest::keyClick(widget, character.at(0).toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

void type(QWidget *box, const QString &text)
{
    focusIn(box);
    typeText(keyTarget(box), text);
}

void typeOver(QWidget *box, const QString &text)
{
    // The focus as a click into the box gives it, without making its window
    // the active one again: that would change where the focus returns to
    // when another window closes.
    box->setFocus(Qt::MouseFocusReason);
    QWidget *target = keyTarget(box);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    typeText(target, text);
}

void clearByKeyboard(QWidget *box)
{
    typeOver(box, QString());
}

void key(QWidget *widget, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(widget), k, modifiers);
}

QString focusedControl(QWidget *window)
{
    QWidget *f = QApplication::focusWidget();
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
    QStringList seen{focusedControl(window)};
    for (int i = 0; i < presses && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        seen.append(focusedControl(window));
    }
    return seen;
}

bool tabTo(QWidget *control)
{
    if (!usable(control, "tabTo") || !activate(control->window()))
        return false;
    QWidget *window = control->window();
    for (int presses = 0; presses < 64; ++presses) {
        QWidget *f = QApplication::focusWidget();
        if (!f || f->window() != window)
            break;
        if (f == control || control->isAncestorOf(f))
            return true;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    qWarning("Tab does not reach %s", qPrintable(control->objectName()));
    return false;
}

bool pressWithKeyboard(QWidget *button)
{
    if (!tabTo(button))
        return false;
    QTest::keyClick(button, Qt::Key_Space);
    return true;
}

bool pickWithKeyboard(QListWidget *list, const QString &item)
{
    QListWidgetItem *it = focusOnItem(list, item, "pickWithKeyboard");
    if (!it)
        return false;
    const int target = list->row(it);
    // The arrows walk from the item with the focus frame; Space takes that
    // item itself, again if it is selected already.
    if (list->currentRow() == target)
        QTest::keyClick(list, Qt::Key_Space);
    arrowsTo(list, target);
    if (!it->isSelected()) {
        qWarning("%s: the keyboard did not reach \"%s\"", qPrintable(list->objectName()), qPrintable(item));
        return false;
    }
    return true;
}

bool jumpWithKeyboard(QListWidget *list, const QString &item)
{
    if (!focusOnItem(list, item, "jumpWithKeyboard"))
        return false;
    typeText(list, item.left(1));
    return true;
}

bool enterOnItem(QListWidget *list, const QString &item)
{
    QListWidgetItem *it = focusOnItem(list, item, "enterOnItem");
    if (!it)
        return false;
    const int target = list->row(it);
    arrowsTo(list, target);
    if (list->currentRow() != target) {
        qWarning("%s: the arrow keys did not reach \"%s\"", qPrintable(list->objectName()), qPrintable(item));
        return false;
    }
    QTest::keyClick(list, Qt::Key_Return);
    return true;
}

bool chooseWithKeyboard(QComboBox *combo, const QString &entry)
{
    if (!usable(combo, "chooseWithKeyboard") || !focusIn(combo))
        return false;
    const int target = combo->findText(entry, Qt::MatchExactly);
    if (target < 0) {
        qWarning("%s has no entry \"%s\"", qPrintable(combo->objectName()), qPrintable(entry));
        return false;
    }
    QTest::keyClick(keyTarget(combo), Qt::Key_F4);
    QAbstractItemView *view = combo->view();
    if (!view->isVisible()) {
        qWarning("%s: F4 did not open the drop-down", qPrintable(combo->objectName()));
        return false;
    }
    // Walk from wherever the drop-down starts; every step is one key press.
    for (int guard = 0; guard < 2 * combo->count() + 2 && view->currentIndex().row() != target; ++guard) {
        const int row = view->currentIndex().row();
        QTest::keyClick(view, row < target ? Qt::Key_Down : Qt::Key_Up);
    }
    if (view->currentIndex().row() != target) {
        qWarning("%s: the arrow keys did not reach \"%s\"", qPrintable(combo->objectName()), qPrintable(entry));
        return false;
    }
    QTest::keyClick(view, Qt::Key_Return);
    return true;
}

} // namespace fabro::test
