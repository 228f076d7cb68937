/*
 * Checks, between the actions of random play, that the game's windows still obey their rules, and
 * names the screen the player is on. watch() connects to the clicks that may change the product
 * name; the flags set by such clicks tell the next check() which changes were allowed. check()
 * goes from the windows as a whole to the main, order and file windows and returns the first rule
 * found broken. The flags are spent by the check that reads them, so a check is needed after each
 * action to tie a fault to its cause.
 */
#include "gamerules.h"

#include "form1.h"
#include "form2.h"
#include "frmzamowienie.h"
#include "productname.h"
#include "randomplayer.h"
#include "workingarea.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

namespace fabro::test {

namespace {

const QString MessageScreen = QStringLiteral("message box");

// Captions that handlers set, per window; every other label and button keeps
// the caption it was declared with.
const QStringList SetByHandlers = {"Form1.LBLKASA2", "Form1.LBLNAZWAFIRMY", "Form1.LBLNAZWA",
                                   "frmzamowienie.lblnazwzam", "Form2.Lblplikoperacja"};

// The texts of the main window that nothing changes, whatever the build.
const QList<std::pair<QString, QString>> FixedTexts = {
    {Form1Names::LBLDATA, "1-02-2006"}, {Form1Names::Label1, "KASA:"},   {Form1Names::LBLKASA2, "0"},      {Form1Names::cmdsklep, "SKLEP"},
    {Form1Names::CMDSZKOLA, "SZKOŁA"},  {Form1Names::CMDREKLAMA, "REKLAMA"}, {Form1Names::CMDBANK, "BANK"}, {Form1Names::CMDFIRMA, "FIRMA"},
};

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

QStringList entriesOf(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

QString quoted(const QStringList &texts)
{
    return QLatin1Char('"') + texts.join(QStringLiteral("\", \"")) + QLatin1Char('"');
}

RuleBreak broken(const char *rule, const QString &detail)
{
    return {QString::fromLatin1(rule), detail};
}

// A control's caption as the player reads it.
std::optional<QString> captionOf(QWidget *w)
{
    if (auto *l = qobject_cast<Label *>(w))
        return l->text();
    if (auto *b = qobject_cast<CommandButton *>(w))
        return b->text();
    // Neither a label nor a button. checkDeclaredTexts() then skips the control, while the fixed
    // texts of the main window count a missing caption as a break.
    return std::nullopt;
}

} // namespace

// Looks a control up by name and type in m_named, an index of the window's named children that is
// built at the first request for that window. Gives null when the form isn't loaded or when no
// child of that name has the type T. The index holds bare pointers, so it is good only as long as
// no control is made or destroyed.
template<class T>
T *GameRules::find(Form &form, const QString &name) const
{
    if (!form.isLoaded())
        return nullptr;
    QWidget *window = form.window();
    auto named = m_named.find(window);
    if (named == m_named.end()) {
        named = m_named.insert(window, {});
        for (QObject *o : window->findChildren<QObject *>()) {
            if (const QString n = o->objectName(); !n.isEmpty())
                (*named)[n].append(o);
        }
    }
    // Several objects may bear the same name; the first one of the wanted type is taken.
    for (QObject *o : named->value(name)) {
        if (auto *t = qobject_cast<T *>(o))
            return t;
    }
    return nullptr;
}

std::optional<RuleBreak> GameRules::checkDeclaredTexts(Form &form) const
{
    if (!form.isLoaded())
        return std::nullopt;
    for (const ControlSpec &c : form.spec().controls) {
        // Asks for a plain QObject first, since a declared control need not be a widget. One that
        // exists but isn't a widget has no text to compare and is skipped just below.
        if (!find<QObject>(form, c.name))
            return broken("declared controls", QStringLiteral("%1 has no control %2").arg(form.name(), c.name));
        QWidget *w = find(form, c.name);
        if (!w)
            continue;
        // The list of the order window is left out because its lines are a copy of the
        // warehouse's; checkOrderWindow() compares those two.
        if (auto *list = qobject_cast<ListBox *>(w); list && c.kind == ControlKind::ListBox
                                                      && form.name() != QLatin1String("frmzamowienie")) {
            if (itemsOf(list) != c.items)
                return broken("fixed texts", QStringLiteral("%1.%2 lists %3").arg(form.name(), c.name,
                                                                                  quoted(itemsOf(list))));
        } else if (auto *combo = qobject_cast<ComboBox *>(w)) {
            if (entriesOf(combo) != c.items)
                return broken("fixed texts", QStringLiteral("%1.%2 offers %3").arg(form.name(), c.name,
                                                                                   quoted(entriesOf(combo))));
        }
        if (SetByHandlers.contains(form.name() + QLatin1Char('.') + c.name))
            continue;
        if (const std::optional<QString> caption = captionOf(w); caption && *caption != c.text)
            return broken("fixed texts",
                          QStringLiteral("%1.%2 reads \"%3\", not \"%4\"").arg(form.name(), c.name, *caption, c.text));
    }
    return std::nullopt;
}

GameRules::GameRules(Program &program)
    : m_program(program)
    , m_main(program.startupForm())
{
}

// Must run while the main window is loaded and before the first check(), which compares the
// product name with the one stored here. In a build without that label there is nothing to follow,
// and the method returns at once.
void GameRules::watch()
{
    if (!m_main.has(QString(Form1Names::LBLNAZWA)))
        return;
    for (const QString &box : WorkingArea::editorBoxes())
        connect(find<ComboBox>(m_main, box), &ComboBox::Click, this, [this] { m_nameRecomposed = true; });
    auto *companyMenu = find<ListBox>(m_main, QString(Form1Names::LISTMENUFIRMA));
    // Opening the editor composes the name anew as well, so this item counts as a choice although
    // no box was touched.
    connect(companyMenu, &ListBox::Click, this, [this, companyMenu] {
        if (companyMenu->text() == u"1. EDYTOR PRODUKTÓW")
            m_nameRecomposed = true;
    });
    m_productName = find<Label>(m_main, QString(Form1Names::LBLNAZWA))->text();
}

std::optional<RuleBreak> GameRules::check()
{
    // The action may have made or taken down controls.
    m_named.clear();
    // Comes first because it makes sure that the main window is loaded; the later checks look up
    // that window's controls and use them without a test for null.
    if (auto b = checkWindows())
        return b;
    if (auto b = checkMainWindow())
        return b;
    if (auto b = checkOrderWindow())
        return b;
    return checkFileWindow();
}

std::optional<RuleBreak> GameRules::checkWindows() const
{
    QStringList shown;
    QList<QWidget *> windows;
    for (Form *f : m_program.forms()) {
        if (f->isShown())
            shown.append(f->name());
        if (f->isLoaded())
            windows.append(f->window());
    }
    if (shown.size() != 1)
        return broken("one window on screen", QStringLiteral("windows shown: %1").arg(quoted(shown)));
    if (!m_main.isLoaded())
        return broken("one window on screen", QStringLiteral("the main window is not loaded"));
    // Nothing else stays open: no drop-down list, no stray window. A menu or
    // drop-down that a player without a mouse has just opened in the window
    // on screen waits for the next key.
    QWidget *open = QApplication::activePopupWidget();
    QWidget *onScreen = m_program.form(shown.first())->window();
    // Climbs from the open popup through its parents. Only if it belongs to the window on screen
    // does it join the windows allowed; one left over from another window is still reported below.
    for (QWidget *owner = open ? open->parentWidget() : nullptr; owner; owner = owner->parentWidget()) {
        if (owner == onScreen) {
            windows.append(open);
            break;
        }
    }
    // Loaded windows are in the list even when hidden, and message boxes pass by their type, as
    // one may stand over the window until it is answered.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !windows.contains(w) && !qobject_cast<QMessageBox *>(w))
            return broken("one window on screen",
                          QStringLiteral("also on screen: a %1 \"%2\"").arg(w->metaObject()->className(), w->objectName()));
    }
    return std::nullopt;
}

QStringList GameRules::shownGroups() const
{
    return WorkingArea::shownGroups(m_main.window());
}

std::optional<RuleBreak> GameRules::checkMainWindow()
{
    Form &main = m_main;
    if (const QString fault = WorkingArea::fault(main.window()); !fault.isEmpty())
        return broken("one group in the working area", fault);

    if (main.has(QString(Form1Names::LBLNAZWAFIRMY))) {
        // isHidden() tells the control's own state, so the rule can be checked while the main
        // window is off the screen; isVisible() would then be false for both. Exactly one of the
        // two has to show, so equal values are a break.
        const bool label = !find(main, QString(Form1Names::LBLNAZWAFIRMY))->isHidden();
        const bool box = !find(main, QString(Form1Names::TXTNAZWAFIRMY))->isHidden();
        if (label == box)
            return broken("firm's name shown once", label ? QStringLiteral("both the label and its edit box shown")
                                                          : QStringLiteral("neither the label nor its edit box shown"));
    }

    if (main.has(QString(Form1Names::LBLNAZWA))) {
        const QString shown = find<Label>(main, QString(Form1Names::LBLNAZWA))->text();
        QStringList choices;
        for (const QString &box : WorkingArea::editorBoxes())
            choices.append(find<ComboBox>(main, box)->text());
        // After a choice the name must follow from the texts of the boxes; without one it must be
        // what the last check saw.
        const QString expected = m_nameRecomposed ? composeProductName(choices) : m_productName;
        const bool recomposed = m_nameRecomposed;
        // Flag and stored name are renewed before the comparison, so a wrong name is reported once
        // and the next check starts from what is shown now. The copy of the flag is kept for the
        // wording of the report.
        m_nameRecomposed = false;
        m_productName = shown;
        if (shown != expected) {
            return broken("product name",
                          recomposed ? QStringLiteral("name \"%1\" after a choice, boxes %2 make \"%3\"")
                                           .arg(shown, quoted(choices), expected)
                                     : QStringLiteral("name changed from \"%1\" to \"%2\" with no choice in the editor")
                                           .arg(expected, shown));
        }
    }

    for (const auto &[name, text] : FixedTexts) {
        // The table serves builds with different controls, FABRO for one having no date label, so
        // a name that this build lacks is passed over.
        if (!main.has(name))
            continue;
        const std::optional<QString> caption = captionOf(find(main, name));
        if (caption != text)
            return broken("fixed texts", QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(name, caption.value_or("?"), text));
    }
    if (!main.spec().menus.empty()) {
        QStringList menu;
        if (auto *bar = main.window()->findChild<QMenuBar *>()) {
            // Titles and entries go into one flat list, each title before its own entries: one
            // menu with three entries gives four texts.
            for (QAction *m : bar->actions()) {
                menu.append(m->text());
                if (m->menu()) {
                    for (QAction *e : m->menu()->actions())
                        menu.append(e->text());
                }
            }
        }
        const QStringList expected = {"menu", "nowa gra", "ładuj", "zapisz jako"};
        if (menu != expected)
            return broken("fixed texts", QStringLiteral("the menu reads %1").arg(quoted(menu)));
    }
    return checkDeclaredTexts(main);
}

std::optional<RuleBreak> GameRules::checkOrderWindow() const
{
    Form *order = m_program.form(QStringLiteral("frmzamowienie"));
    // The pointer is null in a build without this window. While the window is unloaded there is no
    // copy to compare.
    if (!order || !order->isLoaded())
        return std::nullopt;
    const QStringList copy = itemsOf(find<ListBox>(*order, QString(frmzamowienieNames::listwmagazynie)));
    const QStringList warehouse = itemsOf(find<ListBox>(m_main, QString(Form1Names::LISTMAGAZYN1)));
    if (copy != warehouse)
        return broken("order list copies the warehouse",
                      QStringLiteral("order window lists %1, the warehouse %2").arg(quoted(copy), quoted(warehouse)));
    const QString line = find<Label>(*order, QString(frmzamowienieNames::lblnazwzam))->text();
    // The comparison minds capitals, so both spellings of the trousers are listed; PROJECTFABRO
    // opens this window with the small one. The line counts only while the window is shown.
    if (order->isShown() && !QStringList({"SPODNIE", "KOSZULE", "spodnie"}).contains(line))
        return broken("order window's product line", QStringLiteral("it reads \"%1\"").arg(line));
    return checkDeclaredTexts(*order);
}

std::optional<RuleBreak> GameRules::checkFileWindow()
{
    Form *files = m_program.form(QStringLiteral("Form2"));
    if (!files || !files->isLoaded()) {
        // A pick that no check has looked at is dropped together with the window, so it can't be
        // held against the next one.
        m_filePicked = false;
        return std::nullopt;
    }
    auto *fileList = find<FileList>(*files, QString(Form2Names::File1));
    auto *nameBox = find<TextBox>(*files, QString(Form2Names::Text1));
    // Connects only when the list differs from the one watched last, so repeated checks don't pile
    // up connections on the same list.
    if (fileList != m_watchedFileList) {
        m_watchedFileList = fileList;
        connect(fileList, &FileList::Click, this, [this] { m_filePicked = true; });
    }
    // exchange() reads the flag and clears it in one step. The name box has to match only in the
    // check that follows a pick, since the player may type another name later.
    if (std::exchange(m_filePicked, false) && nameBox->text() != fileList->fileName())
        return broken("picked file named",
                      QStringLiteral("file \"%1\" picked, name box reads \"%2\"").arg(fileList->fileName(), nameBox->text()));
    const QString folders = find<DirList>(*files, QString(Form2Names::Dir1))->path();
    if (fileList->path() != folders)
        return broken("file lists in step",
                      QStringLiteral("folder list at \"%1\", file list at \"%2\"").arg(folders, fileList->path()));
    if (files->isShown()) {
        const QString title = files->window()->windowTitle();
        const QString operation = find<Label>(*files, QString(Form2Names::Lblplikoperacja))->text();
        // Title and operation must belong together: a loading title over ZAPISZ is a break, though
        // each text is right by itself. The u literals are needed for the letter Ł, which Latin-1
        // doesn't have.
        const bool load = title == u"FABRO ŁADOWANIE NAGRANEJ" && operation == u"ŁADUJ";
        const bool save = title == QLatin1String("FABRO ZAPIS GRY") && operation == QLatin1String("ZAPISZ");
        if (!load && !save)
            return broken("file window set up",
                          QStringLiteral("title \"%1\" with operation \"%2\"").arg(title, operation));
    }
    return checkDeclaredTexts(*files);
}

QString GameRules::screen() const
{
    // A message box comes before whatever window lies under it. Otherwise the window shown gives
    // the name, and the main window adds the groups in its working area, joined by a plus sign if
    // there are several.
    if (RandomPlayer::shownMessage())
        return MessageScreen;
    for (Form *f : m_program.forms()) {
        if (!f->isShown())
            continue;
        if (f != &m_main)
            return f->name();
        const QStringList groups = shownGroups();
        return groups.isEmpty() ? f->name() : f->name() + QLatin1Char(' ') + groups.join(QLatin1Char('+'));
    }
    return QStringLiteral("nothing");
}

// Puts its names together from the same parts as screen(), so that the two can be compared
// directly.
QStringList GameRules::screens() const
{
    // The main window with nothing in its working area is where a program
    // starts; only some builds can come back to it.
    QStringList all;
    for (const WorkingArea::Group &g : WorkingArea::groups()) {
        // The editor is counted without asking the form for a control of that name. It is
        // recognised by its address, so groups() has to hold the very object that editor()
        // returns.
        if (&g == &WorkingArea::editor() || m_main.has(g.name))
            all.append(m_main.name() + QLatin1Char(' ') + g.name);
    }
    for (Form *f : m_program.forms()) {
        if (f != &m_main)
            all.append(f->name());
    }
    // The game menu leads to the file window, where a drive with no medium
    // is reported, or, in a build without that window, to a message.
    if (!m_main.spec().menus.empty())
        all.append(MessageScreen);
    return all;
}

} // namespace fabro::test
