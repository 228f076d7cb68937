/*
 * Tells which groups of controls are on show in a main window, working only from a fixed table of
 * control names. shownGroups() looks up each name among the window's children, and fault() builds
 * on it to report two groups at once or an editor that is only partly shown. The table is also the
 * source of the button list and of the editor's entry.
 */
#include "workingarea.h"

#include <QWidget>

namespace fabro::test {

namespace {

enum class Shown { Yes, No, Absent };

// isHidden() is asked rather than isVisible(), so a control still counts as shown while its whole
// window is off the screen.
Shown shown(const QWidget *window, const QString &name)
{
    const QWidget *w = window->findChild<QWidget *>(name);
    return !w ? Shown::Absent : w->isHidden() ? Shown::No : Shown::Yes;
}

} // namespace

const QList<WorkingArea::Group> &WorkingArea::groups()
{
    static const QList<Group> all = {
        {"LISTMENUSKLEP", {"LISTMENUSKLEP"}, "cmdsklep"},
        {"LIMENUSZKOŁA", {"LIMENUSZKOŁA"}, "CMDSZKOLA"},
        {"LISTMENUREKLAMA", {"LISTMENUREKLAMA"}, "CMDREKLAMA"},
        {"LISTMENUBANK", {"LISTMENUBANK"}, "CMDBANK"},
        {"LISTMENUFIRMA", {"LISTMENUFIRMA"}, "CMDFIRMA"},
        {"LISTMAGAZYN1", {"LISTMAGAZYN1"}, {}},
        {"LISTMENUZAM", {"LISTMENUZAM"}, {}},
        {"editor",
         {"LBLPROC", "LBLKOLORC", "LBLSTYLC", "COMPRODUKT", "COMKOLOR", "COMSTYL", "LBLKOSZTS", "LBLDODATKIC",
          "LBLJEANSC", "COMDODATKI", "COMJEANS", "LBLNAZWAC", "LBLNAZWA", "CMDDODAJ"},
         {}},
    };
    return all;
}

const WorkingArea::Group &WorkingArea::editor()
{
    // Relies on the editor being the last entry of the table, so a new group has to go before it.
    return groups().last();
}

const QStringList &WorkingArea::editorBoxes()
{
    static const QStringList boxes = {"COMPRODUKT", "COMKOLOR", "COMSTYL", "COMDODATKI", "COMJEANS"};
    return boxes;
}

const QStringList &WorkingArea::categoryButtons()
{
    static const QStringList buttons = [] {
        QStringList b;
        for (const Group &g : groups()) {
            if (!g.button.isEmpty())
                b << g.button;
        }
        return b;
    }();
    return buttons;
}

QStringList WorkingArea::shownGroups(const QWidget *window)
{
    QStringList result;
    for (const Group &g : groups()) {
        for (const QString &c : g.controls) {
            if (shown(window, c) == Shown::Yes) {
                result << g.name;
                // One shown control is enough, and stopping here keeps a group from being listed
                // twice.
                break;
            }
        }
    }
    return result;
}

QString WorkingArea::fault(const QWidget *window)
{
    const QStringList on = shownGroups(window);
    // An empty result means no fault; several groups are reported before the editor is looked at.
    if (on.size() > 1)
        return QStringLiteral("several groups shown: ") + on.join(", ");
    if (on.contains(editor().name)) {
        QStringList hidden;
        for (const QString &c : editor().controls) {
            if (shown(window, c) == Shown::No)
                hidden << c;
        }
        if (!hidden.isEmpty())
            return QStringLiteral("product editor shown in part; hidden: ") + hidden.join(", ");
    }
    return QString();
}

} // namespace fabro::test
