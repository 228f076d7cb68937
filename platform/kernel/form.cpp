#include "form.h"

#include "rawpicture.h"
#include "systemlook.h"
#include "windowframe.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace fabro {

Form::Form(Program &program, FormSpec spec)
    : m_program(program)
    , m_spec(std::move(spec))
{
    setObjectName(m_spec.name);
}

Form::~Form()
{
    delete m_window.data();
}

void Form::load()
{
    if (m_window)
        return;
    build();
    bindHandlers();
    Form_Load();
}

bool Form::isVisible()
{
    load();
    return !m_window->isHidden();
}

void Form::setVisible(bool visible)
{
    load();
    if (!visible) {
        m_window->hide();
        return;
    }
    m_window->show();
    if (m_centreWhenShown) {
        m_centreWhenShown = false;
        WindowFrame::centreWithShownFrame(m_window);
    }
    m_window->raise();
    m_window->activateWindow();
    // The focus goes to the first control of the focus order that can take it.
    if (!m_window->focusWidget() || !m_window->focusWidget()->isVisible()) {
        for (QWidget *w = m_window->clientArea()->nextInFocusChain(); w && w != m_window->clientArea();
             w = w->nextInFocusChain()) {
            if (m_window->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

QString Form::caption()
{
    load();
    return m_window->windowTitle();
}

void Form::setCaption(const QString &caption)
{
    load();
    m_window->setWindowTitle(caption);
}

FormWindow *Form::window()
{
    load();
    makeAll();
    return m_window;
}

void Form::setControlVisible(const QString &controlName, bool visible)
{
    QObject *c = controlObject(controlName);
    if (auto *w = qobject_cast<QWidget *>(c))
        w->setVisible(visible);
    else
        missing(controlName, "QWidget");
}

void Form::unload()
{
    if (!m_window)
        return;
    FormWindow *w = m_window;
    m_window = nullptr;
    m_controls.clear();
    m_unmade.clear();
    m_onMade.clear();
    w->hide();
    // The window may be unloaded from inside one of its own events.
    w->deleteLater();
    emit unloaded();
}

void Form::showMessage(const QString &text, QMessageBox::Icon icon, const QString &details)
{
    load();
    auto *box = new QMessageBox(icon, m_messageTitle, text, QMessageBox::Ok, m_window);
    box->setObjectName(QStringLiteral("message"));
    if (!details.isEmpty())
        box->setDetailedText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QObject *Form::controlObject(const QString &controlName)
{
    load();
    QObject *c = m_controls.value(controlName);
    if (!c)
        c = make(controlName);
    if (!c)
        missing(controlName, "control");
    return c;
}

void Form::whenMade(const QString &controlName, std::function<void(QObject *)> action)
{
    if (QObject *c = m_controls.value(controlName))
        action(c);
    else if (m_unmade.contains(controlName))
        m_onMade[controlName].push_back(std::move(action));
    else
        missing(controlName, "control");
}

QObject *Form::make(const QString &controlName, bool ordered)
{
    const ControlSpec *spec = m_unmade.take(controlName);
    if (!spec)
        return nullptr;
    QWidget *made = createControl(*spec, m_window->clientArea());
    // Controls overlap in the order they are declared: below the next one
    // that is already there.
    const auto &all = m_spec.controls;
    for (auto it = all.begin() + (spec - all.data()) + 1; it != all.end(); ++it) {
        if (auto *above = qobject_cast<QWidget *>(m_controls.value(it->name))) {
            made->stackUnder(above);
            break;
        }
    }
    for (const auto &action : m_onMade.take(controlName))
        action(made);
    if (ordered && spec->tabIndex >= 0)
        orderFocus();
    return made;
}

void Form::makeAll()
{
    if (m_unmade.isEmpty())
        return;
    for (const ControlSpec &c : m_spec.controls) {
        if (m_unmade.contains(c.name))
            make(c.name, false);
    }
    orderFocus();
}

void Form::orderFocus()
{
    std::vector<std::pair<int, QWidget *>> focusOrder;
    for (const ControlSpec &c : m_spec.controls) {
        auto *w = qobject_cast<QWidget *>(m_controls.value(c.name));
        if (w && c.tabIndex >= 0 && w->focusPolicy() != Qt::NoFocus)
            focusOrder.emplace_back(c.tabIndex, w);
    }
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

// The key works while the control is shown: a shortcut of a hidden widget
// is not active.
void Form::addKey(QWidget *control, const QKeySequence &key, const QString &focusAfter)
{
    auto *shortcut = new QShortcut(control);
    shortcut->setContext(Qt::WindowShortcut);
    QList<QKeySequence> keys{key};
    // Enter on the keypad counts as Return.
    if (key.count() == 1 && key[0].key() == Qt::Key_Return)
        keys.append(QKeySequence(QKeyCombination(key[0].keyboardModifiers() | Qt::KeypadModifier, Qt::Key_Enter)));
    shortcut->setKeys(keys);
    if (auto *l = qobject_cast<Label *>(control)) {
        connect(shortcut, &QShortcut::activated, l, &Label::Click);
        // A key pressed to start typing leaves the caret where the typing
        // goes, which the click itself does not move.
        if (!focusAfter.isEmpty())
            connect(shortcut, &QShortcut::activated, this, [this, focusAfter] { giveFocus(focusAfter); });
    } else if (auto *b = qobject_cast<CommandButton *>(control)) {
        connect(shortcut, &QShortcut::activated, b, [b] { b->animateClick(); });
    } else {
        missing(control->objectName(), "Label or CommandButton");
    }
}

void Form::escape()
{
    if (!m_spec.escapeButton.isEmpty()) {
        auto *b = qobject_cast<CommandButton *>(m_controls.value(m_spec.escapeButton));
        if (b && b->isVisible() && b->isEnabled())
            b->animateClick();
        return;
    }
    if (m_spec.escapeCloses)
        m_window->close();
}

void Form::giveFocus(const QString &controlName)
{
    auto *w = qobject_cast<QWidget *>(m_controls.value(controlName));
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::ShortcutFocusReason);
}

void Form::missing(const QString &controlName, const char *kind) const
{
    qFatal("Window %s has no %s named %s", qPrintable(name()), kind, qPrintable(controlName));
}

void Form::connectClick(QObject *control, std::function<void(int)> handler)
{
    if (auto *b = qobject_cast<CommandButton *>(control))
        connect(b, &CommandButton::Click, this, handler);
    else if (auto *l = qobject_cast<Label *>(control))
        connect(l, &Label::Click, this, [handler] { handler(-1); });
    else if (auto *l = qobject_cast<ListBox *>(control))
        connect(l, &ListBox::Click, this, [handler] { handler(-1); });
    else if (auto *c = qobject_cast<ComboBox *>(control))
        connect(c, &ComboBox::Click, this, [handler] { handler(-1); });
    else if (auto *a = qobject_cast<QAction *>(control))
        connect(a, &QAction::triggered, this, [handler] { handler(-1); });
    else
        missing(control->objectName(), "clickable control");
}

void Form::build()
{
    auto *w = new FormWindow;
    m_window = w;
    w->setObjectName(m_spec.name);
    w->setWindowTitle(m_spec.caption);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setFont(defaultFont());
    applyBackground(w, m_spec.background);
    connect(w, &FormWindow::closedFromFrame, this, &Form::unload);
    // The hidden controls once the window's first frame is on the screen:
    // what the player sees first waits for none of them. The timer goes with
    // the window if it is unloaded first.
    connect(
        w->clientArea(), &ClientArea::painted, w, [this, w] { QTimer::singleShot(0, w, [this] { makeAll(); }); },
        Qt::SingleShotConnection);

    if (!m_spec.picture.isEmpty())
        w->clientArea()->setPicture(picture(m_spec.picture), picturePathAt(m_spec.picture, 2));

    if (!m_spec.menus.empty()) {
        QMenuBar *bar = w->menuBar();
        bar->setNativeMenuBar(false);
        for (const MenuSpec &m : m_spec.menus) {
            QMenu *menu = bar->addMenu(m.caption);
            menu->setObjectName(m.name);
            menu->installEventFilter(w);
            menu->menuAction()->setObjectName(m.name);
            m_controls.insert(m.name, menu);
            for (const MenuEntrySpec &e : m.entries) {
                QAction *a = menu->addAction(e.caption);
                a->setObjectName(e.name);
                m_controls.insert(e.name, a);
            }
        }
        // F10 opens the first menu, as on the usual desktops; a press and
        // release of Alt puts the focus on the menu bar (the style's own).
        // Escape in a menu leaves the menu bar too (FormWindow).
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), w);
        connect(f10, &QShortcut::activated, w, &FormWindow::openMenu);
    }
    // Escape that nothing in the window took: an open drop-down, menu or
    // message box has taken its own already.
    connect(w, &FormWindow::escapePressed, this, &Form::escape);

    for (const ControlSpec &c : m_spec.controls) {
        if (c.visible || c.kind == ControlKind::Timer)
            createControl(c, w->clientArea());
        else
            m_unmade.insert(c.name, &c);
    }
    orderFocus();

    const QSize client(twipsToPixels(m_spec.clientWidth), twipsToPixels(m_spec.clientHeight));
    const int menuHeight = m_spec.menus.empty() ? 0 : w->menuBar()->sizeHint().height();
    w->resize(client.width(), client.height() + menuHeight);
    if (m_spec.placement == Placement::CentreScreen)
        m_centreWhenShown = !WindowFrame::centreOnScreen(w);
}

QWidget *Form::createControl(const ControlSpec &c, QWidget *parent)
{
    QWidget *widget = nullptr;
    QString accessible = c.text.isEmpty() ? c.name : c.text;
    switch (c.kind) {
    case ControlKind::Label: {
        auto *l = new Label(parent);
        l->setCaption(c.text);
        widget = l;
        break;
    }
    case ControlKind::TextBox: {
        auto *t = new TextBox(parent);
        t->setText(c.text);
        accessible = c.name;
        widget = t;
        break;
    }
    case ControlKind::CommandButton: {
        auto *b = new CommandButton(parent);
        b->setCaption(c.text);
        b->setIndex(c.index);
        widget = b;
        break;
    }
    case ControlKind::ListBox: {
        auto *l = new ListBox(parent);
        l->addItems(c.items);
        accessible = c.name;
        widget = l;
        break;
    }
    case ControlKind::ComboBox: {
        auto *cb = new ComboBox(parent);
        cb->setEntries(c.items);
        cb->setText(c.text);
        widget = cb;
        break;
    }
    case ControlKind::DriveList:
        widget = new DriveList(parent);
        accessible = c.name;
        break;
    case ControlKind::DirList:
        widget = new DirList(parent);
        accessible = c.name;
        break;
    case ControlKind::FileList:
        widget = new FileList(parent);
        accessible = c.name;
        break;
    case ControlKind::ProgressBar: {
        auto *p = new ProgressBar(parent);
        p->setRange(c.minimum, c.maximum);
        p->setValue(c.minimum);
        accessible = c.name;
        widget = p;
        break;
    }
    case ControlKind::Timer: {
        auto *t = new Timer(parent);
        t->setObjectName(c.name);
        t->setInterval(c.interval);
        m_controls.insert(c.name, t);
        return nullptr;
    }
    }

    widget->setObjectName(c.name);
    widget->setGeometry(c.place.toPixels());
    if (c.font.points > 0 || c.font.bold || c.font.italic)
        widget->setFont(controlFont(c.font));
    applyBackground(widget, c.background);
    applyAlignment(widget, c.align);
    widget->setAccessibleName(c.accessibleName.isEmpty() ? accessible : c.accessibleName);
    if (!c.key.isEmpty())
        addKey(widget, c.key, c.keyFocus);
    widget->setHidden(!c.visible);
    m_controls.insert(c.name, widget);
    return widget;
}

} // namespace fabro
