/*
 * Plays the part of the player: sends mouse events to controls and reads back what the windows
 * show. An action on a control first asks usable, then finds its target, scrolls it into view and
 * clicks at its centre; where that fails it returns false, mostly with a warning that says why.
 * True means that the input was sent, not that the game did what the test expects of it.
 */
#include "player.h"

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

namespace {

// Where a click on the item lands, the item scrolled into view first.
QPoint centreOf(QListWidget *list, QListWidgetItem *item)
{
    // Scrolling comes first because the rectangle is measured in the viewport as it now stands.
    // The point is in viewport coordinates, so the callers click on list->viewport() and not on
    // the list.
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

} // namespace

// isVisible is also false when a parent is hidden, so a control in a window that is not on screen
// is refused. A disabled one is refused too, as it would not react to the mouse.
bool usable(QWidget *control, const char *what)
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

// Only the item's text is trimmed, so text must come without outer blanks: "Abc" finds "  Abc ",
// but " Abc" finds nothing. Of equal items the first is taken.
QListWidgetItem *itemShownAs(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    }
    qWarning("%s has no item \"%s\"", qPrintable(list->objectName()), qPrintable(text));
    return nullptr;
}

bool click(QWidget *control)
{
    if (!usable(control, "click"))
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

// The order in which a widget gets a real double click: the double-click event takes the place of
// the second press, so what a single click does happens first. Nothing is checked here; the
// callers have done so.
void doubleClick(QWidget *w, QPoint at)
{
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

bool doubleClick(QWidget *control)
{
    if (!usable(control, "doubleClick"))
        return false;
    doubleClick(control, control->rect().center());
    return true;
}

bool pick(QListWidget *list, const QString &item)
{
    // usable is asked first, so a null list never reaches itemShownAs.
    QListWidgetItem *it = usable(list, "pick") ? itemShownAs(list, item) : nullptr;
    if (!it)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, it));
    return true;
}

bool doubleClickItem(QListWidget *list, const QString &item)
{
    QListWidgetItem *it = usable(list, "doubleClickItem") ? itemShownAs(list, item) : nullptr;
    if (!it)
        return false;
    doubleClick(list->viewport(), centreOf(list, it));
    return true;
}

bool choose(QComboBox *combo, const QString &entry)
{
    if (!usable(combo, "choose"))
        return false;
    // The style works out where the arrow is from this option. An editable combo box opens only at
    // its arrow, while a click on its text would just place the cursor.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    // The pointer goes to the arrow first, as a player's would.
    QTest::mouseMove(combo, arrow.center());
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView *view = combo->view();
    // Nothing waits for the drop-down: it has to be open by the time the click returns.
    if (!view->isVisible()) {
        qWarning("%s: the drop-down did not open", qPrintable(combo->objectName()));
        return false;
    }
    // Looked for in the open list: a drive list reads its entries afresh as
    // it opens.
    const int i = combo->findText(entry, Qt::MatchExactly);
    if (i < 0) {
        qWarning("%s has no entry \"%s\"", qPrintable(combo->objectName()), qPrintable(entry));
        // Closed again, so that an open drop-down does not catch the clicks that follow.
        combo->hidePopup();
        return false;
    }
    // The entry is matched whole, blanks included, unlike in itemShownAs.
    const QModelIndex index = combo->model()->index(i, combo->modelColumn());
    view->scrollTo(index);
    // The pointer travels down to the entry before the click: a release too
    // close to the opening press would count as part of the opening click.
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    // An entry that was really chosen closes the drop-down, so one still open means that the click
    // was not taken.
    if (view->isVisible()) {
        qWarning("%s: the drop-down stayed open", qPrintable(combo->objectName()));
        return false;
    }
    return true;
}

// Triggers the action directly, without opening its menu; clickMenu goes the player's way with the
// mouse. A disabled action does nothing when triggered, yet the result is still true.
bool chooseMenu(Form &form, const QString &entry)
{
    QAction *a = form.window()->findChild<QAction *>(entry);
    if (!a || !form.isShown())
        return false;
    a->trigger();
    return true;
}

bool clickMenu(QWidget *window, const QString &entry)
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
        // The place of an entry is asked for only once its menu is open and laid out.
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

QStringList shownWindows(const Program &program)
{
    QStringList shown;
    for (Form *f : program.forms()) {
        if (f->isShown())
            shown.append(f->name());
    }
    return shown;
}

// Goes by each control's own hidden flag and keeps the order of the form's spec, so the answer is
// the same while the window itself is hidden.
QStringList shownControls(Form &form)
{
    QStringList shown;
    for (const ControlSpec &c : form.spec().controls) {
        auto *w = form.window()->findChild<QWidget *>(c.name);
        if (w && !w->isHidden())
            shown.append(c.name);
    }
    return shown;
}

// Unlike shownControls, this wants the control really on screen. If two shown windows have a
// visible control of that name, the first in the order of forms() is taken.
QWidget *shownControl(const Program &program, const QString &name)
{
    for (Form *f : program.forms()) {
        if (f->isShown()) {
            if (auto *w = f->window()->findChild<QWidget *>(name); w && w->isVisible())
                return w;
        }
    }
    return nullptr;
}

QStringList clientControls(QWidget *window)
{
    QStringList names;
    if (auto *client = window->findChild<QWidget *>(QStringLiteral("clientArea"))) {
        // Direct children only, which leaves out the inner parts of a control, such as the
        // viewport of a list.
        for (QWidget *c : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            names << c->objectName();
    }
    names.sort();
    return names;
}

// Places are relative to the client area. Of children with the same name the last one stays in the
// hash.
QHash<QString, QRect> clientPlaces(QWidget *window)
{
    QHash<QString, QRect> places;
    if (auto *client = window->findChild<QWidget *>(QStringLiteral("clientArea"))) {
        for (QWidget *c : client->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            places.insert(c->objectName(), c->geometry());
    }
    return places;
}

// Trimmed as in itemShownAs, so a text from here can be given back to pick.
QStringList items(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text().trimmed());
    return all;
}

QList<QMessageBox *> shownMessages(QWidget *window)
{
    QList<QMessageBox *> shown;
    for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
        if (box->isVisible())
            shown.append(box);
    }
    return shown;
}

void dismissMessages(QWidget *window)
{
    // Each box must have an Ok button, since button() gives null for one it lacks.
    for (QMessageBox *box : shownMessages(window))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // Boxes that wait for deletion go now and not at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList look(QWidget *window)
{
    QStringList seen;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    // Sorted by name, so that the order in which the controls were created does not matter when
    // two looks are compared.
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *w : controls) {
        // Left out are unnamed widgets, the inner parts that Qt names with "qt_", and windows of
        // their own such as message boxes.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        // A list with the items A and B, the second one current, ends its line with items=A|B
        // selected=1; without a current row it says -1.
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
