// fabro-render: plays a few actions on a program's windows and saves a window
// as a PNG, without a display.
//
//   fabro-render PROGRAM [ACTION...]
//   ACTION: click:CONTROL        a click on a shown control of any shown window
//           pick:LIST=TEXT       the list's item with that text
//           choose:COMBO=TEXT    the combo box's entry with that text
//           type:BOX=TEXT        types into a text box or combo box
//           menu:ENTRY           a menu entry of the shown window
//           shot:WINDOW=FILE     saves that window (it must be loaded) as a PNG
#include "programs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <cstdio>

using namespace fabro;

namespace {

QWidget *shownControl(Program &program, const QString &name)
{
    for (Form *f : program.forms()) {
        if (f->isShown()) {
            if (auto *w = f->window()->findChild<QWidget *>(name); w && w->isVisible())
                return w;
        }
    }
    return nullptr;
}

bool act(Program &program, const QString &action)
{
    const QString verb = action.section(':', 0, 0);
    const QString rest = action.section(':', 1);
    const QString target = rest.section('=', 0, 0);
    const QString value = rest.section('=', 1);
    if (verb == "shot") {
        Form *f = program.form(target);
        if (!f || !f->isLoaded())
            return false;
        return f->window()->grab().save(value);
    }
    if (verb == "menu") {
        for (Form *f : program.forms()) {
            if (f->isShown()) {
                if (auto *a = f->window()->findChild<QAction *>(target)) {
                    a->trigger();
                    return true;
                }
            }
        }
        return false;
    }
    QWidget *w = shownControl(program, target);
    if (!w)
        return false;
    if (verb == "click") {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    } else if (verb == "pick") {
        auto *list = qobject_cast<QAbstractItemView *>(w);
        const QModelIndexList found = list ? list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, value, 1,
                                                                  Qt::MatchExactly)
                                           : QModelIndexList();
        if (found.isEmpty())
            return false;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
    } else if (verb == "choose") {
        auto *combo = qobject_cast<ComboBox *>(w);
        const int i = combo ? combo->findText(value, Qt::MatchExactly) : -1;
        if (i < 0)
            return false;
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(i, 0)).center());
    } else if (verb == "type") {
        w->setFocus();
        QTest::keyClicks(w, value);
    } else {
        return false;
    }
    QApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments().mid(1);
    const ProgramEntry *entry = args.isEmpty() ? nullptr : findProgram(args.first());
    if (!entry) {
        std::fprintf(stderr, "usage: fabro-render PROGRAM [click:C | pick:L=T | choose:C=T | type:B=T | menu:E | "
                             "shot:WINDOW=FILE]...\n");
        return 2;
    }
    Program program;
    entry->build(program);
    program.start();
    QApplication::processEvents();
    for (const QString &action : args.mid(1)) {
        if (!act(program, action)) {
            std::fprintf(stderr, "fabro-render: cannot do %s\n", qPrintable(action));
            return 1;
        }
    }
    return 0;
}
