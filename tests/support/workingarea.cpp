/*
 * Judges the main window's working area by which of its named controls are hidden. One table,
 * groups(), is the source for the editor, the category buttons and the shown groups. Each check
 * gathers the window's widgets into a hash by name and looks the groups' controls up there;
 * fault() uses one such hash for both of its rules.
 */
#include "workingarea.h"
#include "form1.h"

#include <QHash>
#include <QWidget>

namespace fabro::test {

namespace {

// Absent is kept apart from No so that fault() does not report a control the window lacks as
// hidden.
enum class Shown { Yes, No, Absent };

// The window's widgets by name, gathered in one walk: the groups ask for
// some thirty controls, and a search by name walks the window each time.
using Named = QHash<QString, const QWidget *>;

Named widgetsOf(const QWidget *window)
{
    Named named;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // Of widgets that share a name the first found stays; a plain insert would replace it with
        // the last.
        if (!name.isEmpty() && !named.contains(name))
            named.insert(name, w);
    }
    return named;
}

Shown shown(const Named &widgets, const QString &name)
{
    const QWidget *w = widgets.value(name);
    // isHidden() reads the control's own state, so a control inside a hidden parent still counts
    // as shown.
    return !w ? Shown::Absent : w->isHidden() ? Shown::No : Shown::Yes;
}

QStringList shownGroupsOf(const Named &widgets)
{
    QStringList result;
    for (const WorkingArea::Group &g : WorkingArea::groups()) {
        for (const QString &c : g.controls) {
            if (shown(widgets, c) == Shown::Yes) {
                result << g.name;
                // One shown control is enough; going on would add the name again, and fault()
                // would take the editor alone for several groups.
                break;
            }
        }
    }
    return result;
}

} // namespace

const QList<WorkingArea::Group> &WorkingArea::groups()
{
    static const QList<Group> all = {
        {Form1Names::LISTMENUSKLEP, {Form1Names::LISTMENUSKLEP}, Form1Names::cmdsklep},
        {Form1Names::LIMENUSZKOŁA, {Form1Names::LIMENUSZKOŁA}, Form1Names::CMDSZKOLA},
        {Form1Names::LISTMENUREKLAMA, {Form1Names::LISTMENUREKLAMA}, Form1Names::CMDREKLAMA},
        {Form1Names::LISTMENUBANK, {Form1Names::LISTMENUBANK}, Form1Names::CMDBANK},
        {Form1Names::LISTMENUFIRMA, {Form1Names::LISTMENUFIRMA}, Form1Names::CMDFIRMA},
        {Form1Names::LISTMAGAZYN1, {Form1Names::LISTMAGAZYN1}, {}},
        {Form1Names::LISTMENUZAM, {Form1Names::LISTMENUZAM}, {}},
        {"editor",
         {Form1Names::LBLPROC, Form1Names::LBLKOLORC, Form1Names::LBLSTYLC, Form1Names::COMPRODUKT, Form1Names::COMKOLOR, Form1Names::COMSTYL, Form1Names::LBLKOSZTS, Form1Names::LBLDODATKIC,
          Form1Names::LBLJEANSC, Form1Names::COMDODATKI, Form1Names::COMJEANS, Form1Names::LBLNAZWAC, Form1Names::LBLNAZWA, Form1Names::CMDDODAJ},
         {}},
    };
    return all;
}

const WorkingArea::Group &WorkingArea::editor()
{
    // Relies on the editor being the last entry of the table: a new group goes before it.
    return groups().last();
}

const QStringList &WorkingArea::editorBoxes()
{
    static const QStringList boxes = {Form1Names::COMPRODUKT, Form1Names::COMKOLOR, Form1Names::COMSTYL, Form1Names::COMDODATKI, Form1Names::COMJEANS};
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
    return shownGroupsOf(widgetsOf(window));
}

QString WorkingArea::fault(const QWidget *window)
{
    const Named widgets = widgetsOf(window);
    const QStringList on = shownGroupsOf(widgets);
    if (on.size() > 1)
        return QStringLiteral("several groups shown: ") + on.join(", ");
    // The editor is listed here even if 1 of its 14 controls is shown; the other 13, if hidden,
    // are then named.
    if (on.contains(editor().name)) {
        QStringList hidden;
        for (const QString &c : editor().controls) {
            if (shown(widgets, c) == Shown::No)
                hidden << c;
        }
        if (!hidden.isEmpty())
            return QStringLiteral("product editor shown in part; hidden: ") + hidden.join(", ");
    }
    return QString();
}

} // namespace fabro::test
