/*
 * Drives real Qt widgets with simulated mouse and key events and checks, where it can, that they
 * took effect. The click, tab, pick and choose functions refuse a null, hidden or disabled control
 * first, then look up the target by its exact text and send events to it. The application's focus
 * widget is the state they share: keyTarget reads it to decide where keys go, so a caller has to
 * bring the focus in with focusIn or tabTo beforehand. Failures are warned about and returned, not
 * raised, so a test has to check the result.
 */
#include "playinput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBoundaryFinder>

namespace fabro::play {

namespace {

// Runs before anything dereferences the control, so callers rely on its short-circuit for null. A
// control also fails here when one of its parents is hidden or disabled, because Qt passes both
// states down to children.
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

// The match is exact and case-sensitive, and with duplicate texts the first row wins. The list
// must be non-null, so usable has to be asked first.
QListWidgetItem *itemWithText(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty()) {
        qWarning("%s has no item \"%s\"", qPrintable(list->objectName()), qPrintable(text));
        return nullptr;
    }
    return found.first();
}

// The window is activated first because focus set in an inactive window is only remembered until
// it becomes active. If focus has not arrived, one round of events gives the activation a chance
// to be handled. Focus in a child counts too, such as the edit field inside an editable combo box.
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
    // With the focus in a child of w, the child gets the keys; with the focus elsewhere or
    // nowhere, w gets them directly.
    QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f)) ? f : w;
}

} // namespace

bool click(QWidget *control)
{
    if (!usable(control, "click"))
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

bool tabTo(QWidget *control)
{
    if (!usable(control, "tabTo"))
        return false;
    // Waiting is needed only when the focus is not yet in this window. A wait that times out only
    // warns, and the loop below then ends if there is still no focus there.
    QWidget *window = control->window();
    window->activateWindow();
    if ((!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        && !QTest::qWaitForWindowActive(window))
        qWarning("%s is not active", qPrintable(window->objectName()));
    // Tab order is a ring, so without a limit a control that Tab skips would keep this loop going
    // forever. The check comes before each press: a control that already has the focus costs no
    // press, and one more than 63 presses away is reported as unreachable.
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

bool pickWithMouse(QListWidget *list, const QString &item)
{
    if (!usable(list, "pickWithMouse"))
        return false;
    QListWidgetItem *it = itemWithText(list, item);
    if (!it)
        return false;
    // Scroll before taking the rectangle, since it is in viewport coordinates and moves with the
    // scroll position. The click goes to the viewport for the same reason.
    list->scrollToItem(it);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
    return true;
}

bool pickWithKeyboard(QListWidget *list, const QString &item)
{
    // The usable test comes first so that a null list is not searched.
    QListWidgetItem *it = usable(list, "pickWithKeyboard") ? itemWithText(list, item) : nullptr;
    if (!it || !focusIn(list))
        return false;
    const int target = list->row(it);
    // The arrows walk from the item with the focus frame; Space takes that
    // item itself.
    if (list->currentRow() == target && !it->isSelected())
        QTest::keyClick(list, Qt::Key_Space);
    // Each press moves towards the target: from row 2 to row 0 it is Up twice. The guard allows
    // count() + 1 presses, so a list that ignores the arrows cannot hang the test.
    for (int guard = 0; guard <= list->count() && list->currentRow() != target; ++guard)
        QTest::keyClick(list, list->currentRow() < target ? Qt::Key_Down : Qt::Key_Up);
    // Selection is checked, not the current row, since the focus frame can stand on an item that
    // is not selected.
    if (!it->isSelected()) {
        qWarning("%s: the keyboard did not reach \"%s\"", qPrintable(list->objectName()), qPrintable(item));
        return false;
    }
    return true;
}

bool jumpWithKeyboard(QListWidget *list, const QString &item)
{
    if (!usable(list, "jumpWithKeyboard") || !itemWithText(list, item) || !focusIn(list))
        return false;
    // The item must begin with a Latin-1 character, as others turn into a zero byte here. True
    // means that the key was sent; where the jump landed is for the caller to check.
    QTest::keyClick(list, item.at(0).toLatin1());
    return true;
}

bool chooseWithMouse(QComboBox *combo, const QString &entry)
{
    if (!usable(combo, "chooseWithMouse"))
        return false;
    const int i = combo->findText(entry, Qt::MatchExactly);
    if (i < 0) {
        qWarning("%s has no entry \"%s\"", qPrintable(combo->objectName()), qPrintable(entry));
        return false;
    }
    // initFrom fills in only what every widget has, so the editable flag is set by hand before the
    // style computes where the arrow is.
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
    const QModelIndex index = combo->model()->index(i, combo->modelColumn());
    view->scrollTo(index);
    // The pointer travels down to the entry before the click: a release too
    // close to the opening press would count as part of the opening click.
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // A drop-down that has closed is the sign that the click was taken as a choice.
    if (view->isVisible()) {
        qWarning("%s: the drop-down stayed open", qPrintable(combo->objectName()));
        return false;
    }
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
        // With no current entry the row is -1, which is below any target, so the walk starts with
        // Down.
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

void type(QWidget *box, const QString &text)
{
    focusIn(box);
    QWidget *target = keyTarget(box);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary gives -1 after the last boundary, so an empty text sends nothing. For "a"
    // followed by "e" and a combining accent the boundaries are 1 and 3, which makes two
    // characters of one and two code units.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        start = end;
        // Printable ASCII goes as an ordinary key. Anything else, such as "Ł" or an emoji made of
        // two code units, carries its text in the event under an unknown key code.
        if (character.size() == 1 && character.at(0).unicode() < 128 && character.at(0).isPrint()) {
            QTest::keyClick(target, character.at(0).toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, character, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, character, Qt::NoModifier);
        }
    }
}

void clearByKeyboard(QWidget *box)
{
    focusIn(box);
    QWidget *target = keyTarget(box);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
}

// Does not move the focus: the caller has to place it first if a child of the widget should get
// the key.
void key(QWidget *widget, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyTarget(widget), k, modifiers);
}

QString focusedControl(QWidget *window)
{
    QWidget *f = QApplication::focusWidget();
    // The window itself having the focus also gives an empty name, since a widget is not its own
    // ancestor.
    if (!f || !window->isAncestorOf(f))
        return QString();
    // Controls stand directly in the client area; inner widgets belong to them.
    while (f->parentWidget() && f->parentWidget()->objectName() != QLatin1String("clientArea"))
        f = f->parentWidget();
    // For a combo box's edit field the climb stops at the combo box, whose parent is the client
    // area. Without a client area above it, the climb ends at the top-level widget and gives that
    // name.
    return f->objectName();
}

} // namespace fabro::play
