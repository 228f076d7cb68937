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
#include "game.h"
#include "player.h"
#include "playerinput.h"
#include "playerstep.h"
#include "programs.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <cstdio>

using namespace fabro;
using namespace fabro::test;

namespace {

bool act(Program &program, const QString &action)
{
    const std::optional<PlayerStep> step = PlayerStep::parse(action);
    if (!step)
        return false;
    const auto &[verb, target, value] = *step;
    if (verb == "shot") {
        Form *f = program.form(target);
        if (!f || !f->isLoaded())
            return false;
        return f->window()->grab().save(value);
    }
    if (verb == "menu") {
        for (Form *f : program.forms()) {
            if (f->isShown() && chooseMenu(*f, target))
                return true;
        }
        return false;
    }
    QWidget *w = shownControl(program, target);
    if (!w)
        return false;
    if (verb == "type") {
        // Key events that carry their text: Polish letters type as any other.
        type(w, value);
    } else {
        const bool done = verb == "click" ? click(w)
            : verb == "pick"              ? pick(qobject_cast<QListWidget *>(w), value)
            : verb == "choose"            ? choose(qobject_cast<QComboBox *>(w), value)
                                          : false;
        if (!done)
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
        std::fprintf(stderr,
                     "usage: fabro-render PROGRAM [click:C | pick:L=T | choose:C=T | type:B=T | menu:E | "
                     "shot:WINDOW=FILE]...\n");
        return 2;
    }
    Program program(game::words());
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
