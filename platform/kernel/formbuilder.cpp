#include "kernel/formbuilder.h"

#include "controls/commandbutton.h"
#include "controls/label.h"
#include "desktop/windowframe.h"
#include "kernel/controlkinds.h"
#include "kernel/formwindow.h"
#include "look/rawpicture.h"
#include "look/systemlook.h"

#include <QMenuBar>
#include <QShortcut>

namespace fabro::formbuilder {

namespace {

// The key works while the control is shown: a shortcut of a hidden widget
// is not active.
void addKey(QWidget *control, const QKeySequence &key, const QString &focusAfter)
{
    auto *shortcut = new QShortcut(control);
    shortcut->setContext(Qt::WindowShortcut);
    QList<QKeySequence> keys{key};
    // Enter on the keypad counts as Return.
    if (key.count() == 1 && key[0].key() == Qt::Key_Return)
        keys.append(QKeySequence(QKeyCombination(key[0].keyboardModifiers() | Qt::KeypadModifier, Qt::Key_Enter)));
    shortcut->setKeys(keys);
    if (auto *l = qobject_cast<Label *>(control)) {
        QObject::connect(shortcut, &QShortcut::activated, l, &Label::Click);
        // A key pressed to start typing leaves the caret where the typing
        // goes, which the click itself does not move.
        if (!focusAfter.isEmpty()) {
            QWidget *area = control->parentWidget();
            QObject::connect(shortcut, &QShortcut::activated, l, [area, focusAfter] {
                auto *w = area->findChild<QWidget *>(focusAfter, Qt::FindDirectChildrenOnly);
                if (w && w->isVisible() && w->isEnabled())
                    w->setFocus(Qt::ShortcutFocusReason);
            });
        }
    } else if (auto *b = qobject_cast<CommandButton *>(control)) {
        QObject::connect(shortcut, &QShortcut::activated, b, [b] { b->animateClick(); });
    } else {
        qFatal("A key is declared for %s, which is no label or command button", qPrintable(control->objectName()));
    }
}

void addMenus(BuiltWindow &built, const std::vector<MenuSpec> &menus)
{
    FormWindow *w = built.window;
    QMenuBar *bar = w->menuBar();
    bar->setNativeMenuBar(false);
    for (const MenuSpec &m : menus) {
        QMenu *menu = bar->addMenu(m.caption);
        menu->setObjectName(m.name);
        menu->installEventFilter(w);
        menu->menuAction()->setObjectName(m.name);
        built.menus.insert(m.name, menu);
        for (const MenuEntrySpec &e : m.entries) {
            QAction *a = menu->addAction(e.caption);
            a->setObjectName(e.name);
            built.menus.insert(e.name, a);
        }
    }
    // F10 opens the first menu, as on the usual desktops; a press and
    // release of Alt puts the focus on the menu bar (the style's own).
    // Escape in a menu leaves the menu bar too (FormWindow).
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), w);
    QObject::connect(f10, &QShortcut::activated, w, &FormWindow::openMenu);
}

} // namespace

BuiltWindow makeWindow(const FormSpec &spec)
{
    BuiltWindow built;
    auto *w = new FormWindow;
    built.window = w;
    w->setObjectName(spec.name);
    w->setWindowTitle(spec.caption);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setFont(defaultFont());
    applyBackground(w, spec.background);
    if (!spec.picture.isEmpty())
        w->clientArea()->setPicture(picture(spec.picture), picturePathAt(spec.picture, 2));
    if (!spec.menus.empty())
        addMenus(built, spec.menus);
    return built;
}

bool placeWindow(FormWindow *window, const FormSpec &spec)
{
    const QSize client(twipsToPixels(spec.clientWidth), twipsToPixels(spec.clientHeight));
    const int menuHeight = spec.menus.empty() ? 0 : window->menuBar()->sizeHint().height();
    window->resize(client.width(), client.height() + menuHeight);
#ifdef Q_OS_WASM
    // A web page has no window manager to place a window left to the
    // desktop: it would stand in the page's corner, its frame cut off.
    const bool centre = true;
#else
    const bool centre = spec.placement == Placement::CentreScreen;
#endif
    return centre && !WindowFrame::centreOnScreen(window);
}

QObject *makeControl(const ControlSpec &c, QWidget *parent)
{
    const ControlKindRow &kind = controlKind(c.kind);
    QObject *made = kind.make(c, parent);
    made->setObjectName(c.name);
    auto *widget = qobject_cast<QWidget *>(made);
    if (!widget)
        return made;
    widget->setGeometry(c.place.toPixels());
    if (c.font.points > 0 || c.font.bold || c.font.italic)
        widget->setFont(controlFont(c.font));
    applyBackground(widget, c.background);
    applyAlignment(widget, c.align);
    const QString named = kind.namedByCaption && !c.text.isEmpty() ? c.text : c.name;
    widget->setAccessibleName(c.accessibleName.isEmpty() ? named : c.accessibleName);
    if (!c.key.isEmpty())
        addKey(widget, c.key, c.keyFocus);
    widget->setHidden(!c.visible);
    return widget;
}

} // namespace fabro::formbuilder
