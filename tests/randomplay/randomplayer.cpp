#include "randomplayer.h"

#include "form2.h"
#include "player.h"
#include "playerinput.h"
#include "threedrivetree.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace fabro::test {

namespace {

using Kind = PlayerAction::Kind;

// Weights of what a player does, per control; a list's weight is shared
// among its items. Picking items weighs most, so that the deeper screens
// (the orders list, the order window) are reached often.
constexpr double ButtonWeight = 2;
constexpr double LabelWeight = 1;
constexpr double PickWeight = 10;
constexpr double ListKeyWeight = 1;
constexpr double DoubleClickItemWeight = 1;
constexpr double ChooseWeight = 4;
constexpr double ComboKeyWeight = 1;
constexpr double TypeWeight = 2;
constexpr double TextKeyWeight = 0.5;
constexpr double DoubleClickWeight = 1;
constexpr double MenuWeight = 0.5;
constexpr double CloseWeight = 1;
constexpr double OpenFolderWeight = 4;

const int ListKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Return,
                        Qt::Key_Space};
const int ComboKeys[] = {Qt::Key_Up, Qt::Key_Down};
const int TextKeys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Delete};
const char *const DismissWays[] = {"ok", "enter", "escape", "close"};

// The keys of a player without a mouse, with their weights. Digits pick the
// list items that start with them; Alt alone is pressed and released.
struct WeightedKey {
    double weight;
    QKeyCombination key;
};
const WeightedKey Keys[] = {
    {6, Qt::Key_Tab},
    {3, Qt::SHIFT | Qt::Key_Backtab},
    {2, Qt::Key_Up},
    {3, Qt::Key_Down},
    {1, Qt::Key_Home},
    {0.5, Qt::Key_End},
    {0.5, Qt::Key_Left},
    {0.5, Qt::Key_Right},
    {2, Qt::Key_Return},
    {2, Qt::Key_Space},
    {1, Qt::Key_Escape},
    {0.5, Qt::Key_F2},
    {0.5, Qt::Key_F4},
    {0.5, Qt::Key_F10},
    {0.5, Qt::Key_Alt},
    {0.5, Qt::CTRL | Qt::Key_Return},
};
// What a player types besides digits: letters, Polish ones too, a space, a
// dot.
const QString Letters = QStringLiteral("abkxZOąćęłńóśźżĄŁŻ .");
constexpr double DigitWeight = 3;
constexpr double LetterWeight = 1;
constexpr double CloseKeyWeight = 0.3;
const QKeyCombination CloseKey = Qt::ALT | Qt::Key_F4;
const QKeyCombination DismissKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};

quint64 below(std::mt19937_64 &rng, quint64 n)
{
    return rng() % n;
}

template<class T, size_t N>
const T &oneOf(std::mt19937_64 &rng, const T (&items)[N])
{
    return items[below(rng, N)];
}

// What a player types: mostly short, sometimes long; Polish letters,
// spaces, a letter with a combining accent, an emoji, and now and then a
// word of the game.
QString randomText(std::mt19937_64 &rng)
{
    static const char16_t *const pieces[] = {
        u"a", u"b", u"k", u"x", u"Z", u"O", u" ", u"1", u"7", u"-", u".", u"ą", u"ć", u"ę", u"ł", u"ń",
        u"ó", u"ś", u"ź", u"ż", u"Ą", u"Ć", u"Ę", u"Ł", u"Ń", u"Ó", u"Ś", u"Ź", u"Ż", u"e\u0301", u"\U0001F44D",
    };
    static const char16_t *const words[] = {u"SPODNIE", u"ŻÓŁTY", u"ab", u"fabromojagra", u"1. SPODNIE", u""};
    if (below(rng, 8) == 0)
        return QString::fromUtf16(oneOf(rng, words));
    const quint64 roll = below(rng, 10);
    const quint64 length = roll < 6 ? below(rng, 4) : roll < 9 ? 4 + below(rng, 7) : 11 + below(rng, 30);
    QString text;
    for (quint64 i = 0; i < length; ++i)
        text += QString::fromUtf16(oneOf(rng, pieces));
    return text;
}

// The player clicks what can be seen: a point of the control that no other
// control covers.
bool reachable(QWidget *w, QPoint local)
{
    if (!w->isVisible() || !w->rect().contains(local))
        return false;
    QWidget *top = w->window();
    QWidget *hit = top->childAt(w->mapTo(top, local));
    return hit == w || w->isAncestorOf(hit);
}

bool reachable(QWidget *w)
{
    return reachable(w, w->rect().center());
}

void clickAt(QWidget *w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

QListWidgetItem *findItem(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return list->item(i);
    }
    return nullptr;
}

// The middle of the item in the list's viewport, scrolled into view; null
// when the item cannot be reached there.
QPoint itemPoint(QListWidget *list, QListWidgetItem *item)
{
    list->scrollToItem(item);
    const QRect r = list->visualItemRect(item).intersected(list->viewport()->rect());
    if (r.isEmpty() || !reachable(list->viewport(), r.center()))
        return {-1, -1};
    return r.center();
}

QMenuBar *menuBarOf(Form &form)
{
    QWidget *w = form.window();
    auto *main = qobject_cast<QMainWindow *>(w);
    return main && main->menuWidget() ? main->findChild<QMenuBar *>() : nullptr;
}

QList<QAction *> menuEntries(Form &form)
{
    QList<QAction *> entries;
    QMenuBar *bar = menuBarOf(form);
    if (!bar || !bar->isVisible())
        return entries;
    for (QAction *menu : bar->actions()) {
        if (!menu->isVisible() || !menu->isEnabled() || !menu->menu())
            continue;
        for (QAction *a : menu->menu()->actions()) {
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->objectName().isEmpty())
                entries.append(a);
        }
    }
    return entries;
}

} // namespace

RandomPlayer::RandomPlayer(Program &program, const ThreeDriveTree &tree, Hands hands)
    : m_program(program)
    , m_tree(tree)
    , m_hands(hands)
{
}

QMessageBox *RandomPlayer::shownMessage()
{
    // The one on top when there are several; the list of windows comes in
    // no fixed order.
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible())
        return box;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

PlayerAction RandomPlayer::next(std::mt19937_64 &rng)
{
    std::vector<Candidate> all = m_hands == Hands::KeyboardOnly ? keys() : candidates();
    // Half the time, only what the main window opened, when it opened
    // something: otherwise the category buttons would call the player away
    // from the product editor after a few choices.
    if (below(rng, 2) == 0 && std::any_of(all.cbegin(), all.cend(), [](const Candidate &c) { return c.opened; }))
        std::erase_if(all, [](const Candidate &c) { return !c.opened; });
    double total = 0;
    for (const Candidate &c : all)
        total += c.weight;
    if (all.empty() || total <= 0)
        return {Kind::Dismiss, QStringLiteral("nothing to do")};
    double r = double(rng() >> 11) * 0x1.0p-53 * total;
    const Candidate *chosen = &all.back();
    for (const Candidate &c : all) {
        if (r < c.weight) {
            chosen = &c;
            break;
        }
        r -= c.weight;
    }
    PlayerAction a = chosen->action;
    switch (a.kind) {
    case Kind::Type:
        a.text = randomText(rng);
        a.over = below(rng, 2) == 0;
        break;
    case Kind::ListKey:
        a.key = oneOf(rng, ListKeys);
        break;
    case Kind::ComboKey:
        a.key = oneOf(rng, ComboKeys);
        break;
    case Kind::TextKey:
        a.key = oneOf(rng, TextKeys);
        break;
    case Kind::Dismiss:
        a.window = QString::fromLatin1(oneOf(rng, DismissWays));
        break;
    case Kind::Key:
        if (a.text == QLatin1String("digit"))
            a.text = QString::number(1 + below(rng, 9));
        else if (a.text == QLatin1String("letter"))
            a.text = Letters.at(qsizetype(below(rng, quint64(Letters.size()))));
        if (!a.text.isEmpty())
            a.key = 0;
        break;
    default:
        break;
    }
    return a;
}

std::vector<RandomPlayer::Candidate> RandomPlayer::candidates() const
{
    std::vector<Candidate> out;
    if (shownMessage()) {
        out.push_back({1, {Kind::Dismiss}});
        return out;
    }
    for (Form *f : m_program.forms()) {
        if (!f->isShown())
            continue;
        for (QAction *a : menuEntries(*f))
            out.push_back({MenuWeight, {Kind::Menu, f->name(), a->objectName()}});
        if (f != &m_program.startupForm())
            out.push_back({CloseWeight, {Kind::Close, f->name()}});
        offerControls(*f, out);
    }
    return out;
}

std::vector<RandomPlayer::Candidate> RandomPlayer::keys() const
{
    std::vector<Candidate> out;
    auto offer = [&](double weight, QKeyCombination key, const QString &text = {}) {
        PlayerAction a{Kind::Key};
        a.key = key.toCombined();
        a.text = text;
        out.push_back({weight, a});
    };
    if (shownMessage()) {
        for (QKeyCombination k : DismissKeys)
            offer(1, k);
        return out;
    }
    // A player works with what has the focus: the keys that act on it come
    // more often.
    QWidget *focus = QApplication::focusWidget();
    QWidget *popup = QApplication::activePopupWidget();
    const bool list = !popup && qobject_cast<QListWidget *>(focus);
    const bool button = !popup && qobject_cast<QPushButton *>(focus);
    const bool box = !popup && qobject_cast<QLineEdit *>(focus) && !qobject_cast<QComboBox *>(focus->parentWidget());
    const bool menu = popup != nullptr;
    // Something the main window opened is on screen, the focus is not in it
    // and has not been since it opened: the player heads for it with Tab.
    // Once there, the player may leave it for good.
    bool opened = false;
    if (!popup) {
        for (QWidget *w : openedControls()) {
            if (focus && (focus == w || w->isAncestorOf(focus))) {
                opened = false;
                break;
            }
            if (!m_reached.contains(w))
                opened = true;
        }
    }
    for (const WeightedKey &k : Keys) {
        const Qt::Key key = k.key.key();
        if (opened && key == Qt::Key_Tab) {
            offer(4 * k.weight, k.key);
            continue;
        }
        // In a list, Space and Enter pick the item with the focus frame, again
        // if it is selected: that reopens the order window after "WRÓĆ".
        const bool acts = (button && !opened && (key == Qt::Key_Space || key == Qt::Key_Return))
                          || ((list || menu) && (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_Return))
                          || (list && key == Qt::Key_Space)
                          || (box && k.key == QKeyCombination(Qt::CTRL | Qt::Key_Return));
        offer(acts ? 3 * k.weight : k.weight, k.key);
    }
    offer(list ? 2 * DigitWeight : DigitWeight, {}, QStringLiteral("digit"));
    offer(box ? 3 * LetterWeight : LetterWeight, {}, QStringLiteral("letter"));
    // The desktop closes the active window on Alt+F4; the main window's
    // close would end the program.
    if (!m_program.startupForm().isShown())
        offer(CloseKeyWeight, CloseKey);
    return out;
}

// The key goes where the keyboard sends it: to an open menu or drop-down,
// else to the message box, else to the control that has the focus in the
// window on screen.
bool RandomPlayer::press(const PlayerAction &a)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = shownMessage();
    Form *shown = nullptr;
    for (Form *f : m_program.forms()) {
        if (f->isShown())
            shown = f;
    }
    if (!target) {
        if (!shown)
            return false;
        QWidget *window = shown->window();
        window->activateWindow();
        target = window;
    }
    if (QWidget *focus = target->focusWidget())
        target = focus;
    const QKeyCombination key = QKeyCombination::fromCombined(a.key);
    if (key == CloseKey) {
        if (!shown || shown == &m_program.startupForm() || QApplication::activePopupWidget() || shownMessage())
            return false;
        shown->window()->close();
        return true;
    }
    // A folder outside the scratch tree is not opened.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (auto *dirs = qobject_cast<DirList *>(w); dirs && key.key() == Qt::Key_Return && !mayOpen(dirs, dirs->currentRow()))
            return false;
    }
    // The text of the key as the keyboard sends it.
    const char ascii = a.key == 0 ? 0 : QTest::keyToAscii(key.key());
    m_typeAhead.awaitKey(target, key.key(), a.key == 0 ? a.text : ascii ? QString(QLatin1Char(ascii)) : QString());
    if (a.key == 0)
        typeText(target, a.text);
    else
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    m_typeAhead.keyDone();
    return true;
}

void RandomPlayer::offerControls(Form &form, std::vector<Candidate> &out) const
{
    QWidget *window = form.window();
    for (const ControlSpec &spec : form.spec().controls) {
        auto *w = window->findChild<QWidget *>(spec.name);
        if (!w || !w->isVisible())
            continue;
        const PlayerAction on{Kind::Click, form.name(), spec.name};
        const bool opened = &form == &m_program.startupForm() && !spec.visible;
        auto offer = [&](double weight, Kind kind, const QString &text = {}) {
            PlayerAction a = on;
            a.kind = kind;
            a.text = text;
            out.push_back({weight, a, opened});
        };
        if (auto *dirs = qobject_cast<DirList *>(w)) {
            QList<int> openable;
            for (int i = 0; i < dirs->count(); ++i) {
                if (mayOpen(dirs, i))
                    openable.append(i);
            }
            for (int i : openable)
                offer(OpenFolderWeight / openable.size(), Kind::DoubleClickItem, dirs->item(i)->text());
            for (int i = 0; i < dirs->count(); ++i)
                offer(PickWeight / 4 / dirs->count(), Kind::PickItem, dirs->item(i)->text());
            offer(ListKeyWeight, Kind::ListKey);
        } else if (auto *list = qobject_cast<ListBox *>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                offer(PickWeight / list->count(), Kind::PickItem, list->item(i)->text());
                offer(DoubleClickItemWeight / list->count(), Kind::DoubleClickItem, list->item(i)->text());
            }
            offer(ListKeyWeight, Kind::ListKey);
        } else if (qobject_cast<DriveList *>(w)) {
            const QList<Drive> own = m_tree.drives();
            for (const Drive &d : own)
                offer(ChooseWeight / own.size(), Kind::ChooseEntry, d.label);
        } else if (auto *combo = qobject_cast<ComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                offer(ChooseWeight / combo->count(), Kind::ChooseEntry, combo->itemText(i));
            offer(ComboKeyWeight, Kind::ComboKey);
            offer(TypeWeight, Kind::Type);
        } else if (qobject_cast<TextBox *>(w)) {
            if (!reachable(w))
                continue;
            offer(TypeWeight, Kind::Type);
            offer(TextKeyWeight, Kind::TextKey);
            offer(DoubleClickWeight, Kind::DoubleClick);
        } else if (qobject_cast<CommandButton *>(w)) {
            if (reachable(w))
                offer(ButtonWeight, Kind::Click);
        } else if (qobject_cast<Label *>(w)) {
            if (reachable(w))
                offer(LabelWeight, Kind::Click);
        }
    }
}

bool RandomPlayer::mayOpen(QWidget *dirList, int row) const
{
    auto *dirs = qobject_cast<DirList *>(dirList);
    if (!dirs || row < 0 || row >= dirs->count())
        return false;
    const QString path = dirs->itemPath(row);
    // A folder whose name cannot be read has no path: opening it is refused
    // with a message, which the player may well try.
    return path.isEmpty() || m_tree.contains(path);
}

bool RandomPlayer::perform(const PlayerAction &action)
{
    bool done = false;
    if (action.kind == Kind::Key) {
        done = press(action);
    } else if (action.kind == Kind::Dismiss) {
        if (QMessageBox *box = shownMessage()) {
            if (action.window == QLatin1String("ok")) {
                QAbstractButton *ok = box->button(QMessageBox::Ok);
                if (!ok)
                    ok = box->defaultButton();
                if (ok)
                    clickAt(ok, ok->rect().center());
                else
                    box->close();
            } else if (action.window == QLatin1String("enter")) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (action.window == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->close();
            }
            done = true;
        }
    } else if (!shownMessage()) {
        Form *form = m_program.form(action.window);
        if (form && form->isShown())
            done = performOn(*form, action);
    }
    if (done)
        settle();
    return done;
}

bool RandomPlayer::performOn(Form &form, const PlayerAction &a)
{
    QWidget *window = form.window();
    if (a.kind == Kind::Close) {
        window->close();
        return true;
    }
    if (a.kind == Kind::Menu) {
        for (QAction *entry : menuEntries(form)) {
            if (entry->objectName() == a.control) {
                entry->trigger();
                return true;
            }
        }
        return false;
    }
    auto *w = window->findChild<QWidget *>(a.control);
    if (!w || !w->isVisible())
        return false;

    switch (a.kind) {
    case Kind::Click:
        if (!reachable(w))
            return false;
        clickAt(w, w->rect().center());
        return true;
    case Kind::PickItem:
    case Kind::DoubleClickItem: {
        auto *list = qobject_cast<QListWidget *>(w);
        QListWidgetItem *item = list ? findItem(list, a.text) : nullptr;
        if (!item)
            return false;
        if (a.kind == Kind::DoubleClickItem && qobject_cast<DirList *>(w) && !mayOpen(w, list->row(item)))
            return false;
        const QPoint at = itemPoint(list, item);
        if (at.x() < 0)
            return false;
        if (a.kind == Kind::PickItem)
            clickAt(list->viewport(), at);
        else
            doubleClick(list->viewport(), at);
        return true;
    }
    case Kind::ListKey: {
        auto *list = qobject_cast<QListWidget *>(w);
        if (!list)
            return false;
        if (a.key == Qt::Key_Return && qobject_cast<DirList *>(w) && !mayOpen(w, list->currentRow()))
            return false;
        QTest::keyClick(list, Qt::Key(a.key));
        return true;
    }
    case Kind::ChooseEntry: {
        auto *combo = qobject_cast<QComboBox *>(w);
        if (!combo || !reachable(combo))
            return false;
        if (qobject_cast<DriveList *>(w)) {
            // Only the tree's own drives: the machine's would lead out of it.
            const QList<Drive> own = m_tree.drives();
            if (std::none_of(own.cbegin(), own.cend(), [&](const Drive &d) { return d.label == a.text; }))
                return false;
        }
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const int i = combo->findText(a.text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0 || !view->isVisible()) {
            combo->hidePopup();
            return false;
        }
        const QModelIndex index = view->model()->index(i, 0);
        view->scrollTo(index);
        clickAt(view->viewport(), view->visualRect(index).center());
        // A click that missed leaves the list open; a player would close it.
        if (view->isVisible())
            combo->hidePopup();
        return true;
    }
    case Kind::ComboKey:
        if (!qobject_cast<ComboBox *>(w))
            return false;
        QTest::keyClick(w, Qt::Key(a.key));
        return true;
    case Kind::Type: {
        QWidget *box = w;
        if (auto *combo = qobject_cast<ComboBox *>(w))
            box = combo->lineEdit();
        if (!box || !reachable(box))
            return false;
        clickAt(box, box->rect().center());
        if (a.over)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, a.text);
        return true;
    }
    case Kind::TextKey:
        if (!qobject_cast<TextBox *>(w))
            return false;
        QTest::keyClick(w, Qt::Key(a.key));
        return true;
    case Kind::DoubleClick:
        if (!qobject_cast<TextBox *>(w) || !reachable(w))
            return false;
        doubleClick(w, w->rect().center());
        return true;
    case Kind::Menu:
    case Kind::Close:
    case Kind::Dismiss:
    case Kind::Key:
        break;
    }
    return false;
}

std::vector<QWidget *> RandomPlayer::openedControls() const
{
    std::vector<QWidget *> shown;
    Form &main = m_program.startupForm();
    if (!main.isShown())
        return shown;
    // The controls sit on the window's client area: one pass over it rather
    // than a search of the whole window for each.
    QHash<QString, QWidget *> controls;
    for (QObject *o : main.window()->clientArea()->children()) {
        if (auto *w = qobject_cast<QWidget *>(o))
            controls.insert(w->objectName(), w);
    }
    for (const ControlSpec &spec : main.spec().controls) {
        QWidget *w = spec.visible || spec.tabIndex < 0 ? nullptr : controls.value(spec.name);
        if (w && w->isVisible())
            shown.push_back(w);
    }
    return shown;
}

void RandomPlayer::noteReached()
{
    const std::vector<QWidget *> shown = openedControls();
    m_reached.removeIf([&shown](const QPointer<QWidget> &w) { return std::find(shown.cbegin(), shown.cend(), w) == shown.cend(); });
    QWidget *focus = QApplication::focusWidget();
    for (QWidget *w : shown) {
        if (focus && (focus == w || w->isAncestorOf(focus)) && !m_reached.contains(w))
            m_reached.append(w);
    }
}

void RandomPlayer::settle()
{
    m_idle.settle([this] {
        Form *files = m_program.form(QStringLiteral("Form2"));
        if (!files || !files->isLoaded())
            return;
        auto *drives = files->window()->findChild<DriveList *>(QString(Form2Names::Drive1));
        if (drives && drives != m_driveList) {
            m_driveList = drives;
            const QList<Drive> own = m_tree.drives();
            drives->setSource([own] { return own; });
        }
    });
    noteReached();
}

} // namespace fabro::test
