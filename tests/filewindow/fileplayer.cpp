/*
 * Plays a user on real widgets with synthesised mouse and key events, and reads back what they
 * show. Actions on a list or a drop-down check that it is visible, find the entry by its text,
 * scroll to it and only then take the point to click, so a hidden control is refused and not
 * driven. look and fingerprint give sorted snapshots, of a window and of a folder tree, so that
 * two taken at different times can be compared directly.
 */
#include "fileplayer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fabro::fileplay {

namespace {

// Accepts null, so a caller can hand over the result of a failed search. A control also counts as
// not shown when its window or another ancestor is hidden.
bool usable(QWidget *w, const char *what)
{
    if (!w) {
        qWarning("%s: no such control", what);
        return false;
    }
    if (!w->isVisible()) {
        qWarning("%s: %s is not shown", what, qPrintable(w->objectName()));
        return false;
    }
    return true;
}

// The item's text is trimmed but the text asked for is not, so that must come without outer
// spaces. Of several equal items the first is taken.
QListWidgetItem *findShown(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text)
            return list->item(i);
    }
    qWarning("%s has no item %s", qPrintable(list->objectName()), qPrintable(text));
    return nullptr;
}

// As the system delivers a double click: a click, then a second press that
// comes as a double click, then its release.
void doubleClickAt(QWidget *w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// Scrolling comes first, as the rectangle of an item out of view lies outside the viewport and a
// click there would miss. The point is in viewport coordinates, so clicks must go to the viewport,
// not the list.
QPoint centreOf(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

} // namespace

// The entry is the action's object name, not its caption. True says that the entry was clicked,
// not that it did anything: a disabled one gives true as well.
bool chooseMenu(QWidget *window, const QString &entry)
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
        // The entry's place is asked for only when the menu is open and laid out.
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

bool click(QWidget *control)
{
    if (!usable(control, "click"))
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

bool doubleClick(QWidget *control)
{
    if (!usable(control, "double click"))
        return false;
    doubleClickAt(control, control->rect().center());
    return true;
}

// With everything selected, the first key replaces the old text. An empty text has no first key,
// so Delete clears the box instead. Unlike the clicks, this does not check that the box exists or
// is shown.
void typeOver(QWidget *box, const QString &text)
{
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // QTest types Latin-1 only; a Polish letter comes as a key with its text,
    // as a keyboard layout delivers it.
    for (const QChar c : text) {
        // The limit is ASCII: "ó" (U+00F3) would fit Latin-1 but goes as text, just like "ł"
        // (U+0142).
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList items(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all.append(list->item(i)->text().trimmed());
    return all;
}

bool clickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = usable(list, "click item") ? findShown(list, text) : nullptr;
    if (!item)
        return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, item));
    return true;
}

bool doubleClickItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = usable(list, "double click item") ? findShown(list, text) : nullptr;
    if (!item)
        return false;
    // The point is worked out once, before the clicks, as a reaction to the first click may change
    // the list and make the item pointer stale.
    const QPoint at = centreOf(list, item);
    doubleClickAt(list->viewport(), at);
    return true;
}

bool enterOnItem(QListWidget *list, const QString &text)
{
    QListWidgetItem *item = usable(list, "enter on item") ? findShown(list, text) : nullptr;
    if (!item)
        return false;
    list->setFocus(Qt::TabFocusReason);
    const int target = list->row(item);
    // With no current row, currentRow is -1 and the walk starts downwards. From row 1 to row 4 it
    // takes three presses. The guard allows count + 1 presses, so a row the keys cannot reach does
    // not loop forever.
    for (int guard = 0; list->currentRow() != target && guard <= list->count(); ++guard)
        QTest::keyClick(list, list->currentRow() < target ? Qt::Key_Down : Qt::Key_Up);
    // Enter is held back here, as it would act on the wrong item.
    if (list->currentRow() != target)
        return false;
    QTest::keyClick(list, Qt::Key_Return);
    return true;
}

bool chooseEntry(QComboBox *combo, const QString &entry)
{
    if (!usable(combo, "choose entry"))
        return false;
    // Opened with F4: a drop-down opened by a mouse press ignores a release
    // that follows within the double-click time, as a press held and let go.
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_F4);
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); })) {
        qWarning("the drop-down of %s did not open", qPrintable(combo->objectName()));
        return false;
    }
    const int i = combo->findText(entry, Qt::MatchExactly);
    if (i < 0) {
        qWarning("%s has no entry %s", qPrintable(combo->objectName()), qPrintable(entry));
        // An open drop-down would catch the clicks that follow.
        combo->hidePopup();
        return false;
    }
    const QModelIndex index = view->model()->index(i, combo->modelColumn());
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return true;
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
    // The boxes are gathered before the first click, so closing one does not disturb the loop.
    // Each needs an OK button.
    for (QMessageBox *box : shownMessages(window))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    // Boxes closed with deleteLater would otherwise live on as children of the window until the
    // event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList look(QWidget *window)
{
    QStringList seen;
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *w : controls) {
        // Leaves out unnamed widgets, Qt's own inner parts, and windows such as menus and message
        // boxes.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        // isHidden asks about the control's own state, so a control of a window not on screen can
        // still read as shown.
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

QList<QByteArray> fingerprint(const QString &root)
{
    namespace fs = std::filesystem;
    QList<QByteArray> all;
    const fs::path top(QFile::encodeName(root).toStdString());
    for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry &e = *it;
        std::ostringstream line;
        line << e.path().native() << ' ';
        // Asked first because the calls below follow links: a link would be described by its
        // target, and a broken one would throw.
        if (e.is_symlink()) {
            line << "link " << fs::read_symlink(e.path()).native();
        } else {
            line << (e.is_directory() ? "folder " : "file ")
                 << e.last_write_time().time_since_epoch().count();
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                // The contents come last: an empty file puts the stream in a failed state, and
                // anything written after it would be lost.
                line << ' ' << e.file_size() << ' ' << in.rdbuf();
            }
        }
        all.append(QByteArray::fromStdString(line.str()));
    }
    // The directory iterator promises no order.
    std::sort(all.begin(), all.end());
    return all;
}

} // namespace fabro::fileplay
