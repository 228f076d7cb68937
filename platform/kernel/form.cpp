/*
 * Runs a window from its declaration: the first call that needs the window builds it, and unload
 * drops it so that the next such call builds a new one. Visible controls and timers are made at
 * once; the others wait in m_unmade until they are asked for by name, the whole window is
 * requested, or the first frame has been painted. m_controls holds what exists, and m_onMade holds
 * the actions to run on a control once it is made.
 */
#include "kernel/form.h"

#include "desktop/windowframe.h"
#include "kernel/controlkinds.h"
#include "kernel/formbuilder.h"

#include <QMessageBox>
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
    // build sets m_window before the two calls below, so when they use the form, by setCaption for
    // instance, load returns here instead of building a second window.
    if (m_window)
        return;
    build();
    bindHandlers();
    Form_Load();
}

bool Form::isVisible()
{
    // Even this question builds the window and runs Form_Load if that has not happened yet.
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
    // Not show(): where the system shows a window full screen unless told
    // otherwise (a web browser's page), the window keeps its own size.
    m_window->setVisible(true);
    // Done once for each built window: after a hide and a show it stays where the player moved it.
    if (m_centreWhenShown) {
        m_centreWhenShown = false;
        WindowFrame::centreWithShownFrame(m_window);
    }
    m_window->raise();
    m_window->activateWindow();
    // The focus goes to the first control of the focus order that can take it.
    if (!m_window->focusWidget() || !m_window->focusWidget()->isVisible()) {
        // The focus chain is a ring: coming back to the client area means that no control can take
        // the focus.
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
    // The caller may look for any control in the window, so none may still be waiting.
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
    // The members are cleared before the window is hidden, so a second unload set off by hiding it
    // returns at the check above.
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
    // open() returns at once; the box blocks only this window and deletes itself when closed.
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
    // Unlike controlObject this makes nothing, so binding a handler to a hidden control leaves it
    // waiting.
    if (QObject *c = m_controls.value(controlName))
        action(c);
    else if (m_unmade.contains(controlName))
        m_onMade[controlName].push_back(std::move(action));
    else
        missing(controlName, "control");
}

QObject *Form::make(const QString &controlName, bool ordered)
{
    // Taken out first and entered in m_controls before the actions run: an action that asks for
    // this control gets it and does not make another.
    const ControlSpec *spec = m_unmade.take(controlName);
    if (!spec)
        return nullptr;
    // build makes timers at once, so what waits here is a widget.
    auto *made = qobject_cast<QWidget *>(formbuilder::makeControl(*spec, m_window->clientArea()));
    m_controls.insert(controlName, made);
    // Controls overlap in the order they are declared: below the next one
    // that is already there.
    const auto &all = m_spec.controls;
    // spec points into m_spec.controls, so the subtraction gives its index. With A, B and C
    // declared and B made last, the search starts at C and puts B under it. If no later control
    // exists, B stays on top, where a new child starts.
    for (auto it = all.begin() + (spec - all.data()) + 1; it != all.end(); ++it) {
        if (auto *above = qobject_cast<QWidget *>(m_controls.value(it->name))) {
            made->stackUnder(above);
            break;
        }
    }
    for (const auto &action : m_onMade.take(controlName))
        action(made);
    // makeAll passes false and sets the focus order once, after its last control.
    if (ordered && spec->tabIndex >= 0)
        orderFocus();
    return made;
}

void Form::makeAll()
{
    if (m_unmade.isEmpty())
        return;
    // Goes through the declaration because make removes entries from m_unmade; the check is
    // repeated since an action run by make may have made a later control already.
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
    // Stable, so controls with the same tabIndex keep the order of their declaration. Indexes 2,
    // 0, 1 for A, B, C give the chain B, C, A.
    std::stable_sort(focusOrder.begin(), focusOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
}

void Form::escape()
{
    if (!m_spec.escapeButton.isEmpty()) {
        // A named button settles what Escape does: while it is hidden, disabled or not yet made,
        // the key does nothing, and escapeCloses is not looked at.
        auto *b = qobject_cast<CommandButton *>(m_controls.value(m_spec.escapeButton));
        if (b && b->isVisible() && b->isEnabled())
            b->animateClick();
        return;
    }
    // Takes the same way as the frame's close button: closeEvent, closedFromFrame, then unload.
    if (m_spec.escapeCloses)
        m_window->close();
}

void Form::missing(const QString &controlName, const char *kind) const
{
    // qFatal does not return, so callers need no way out of their own after it.
    qFatal("Window %s has no %s named %s", qPrintable(name()), kind, qPrintable(controlName));
}

void Form::bindEvent(const QString &controlName, Event event, std::function<void(int)> handler)
{
    whenMade(controlName, [this, controlName, event, handler](QObject *c) {
        // Menu entries are QActions and have no row in the table of kinds, so their click is bound
        // here.
        if (auto *entry = qobject_cast<QAction *>(c); entry && event == Event::Click) {
            connect(entry, &QAction::triggered, this, [handler] { handler(-1); });
            return;
        }
        const ControlSpec *spec = m_spec.find(controlName);
        if (!spec)
            missing(controlName, "control");
        const ControlKindRow &kind = controlKind(spec->kind);
        const EventConnector connector = event == Event::Click ? kind.click
            : event == Event::DblClick                         ? kind.dblClick
                                                               : kind.change;
        if (!connector)
            missing(controlName,
                    event == Event::Click          ? "clickable control"
                        : event == Event::DblClick ? "double-clickable control"
                                                   : "changing control");
        connector(c, this, handler);
    });
}

void Form::build()
{
    formbuilder::BuiltWindow built = formbuilder::makeWindow(m_spec);
    FormWindow *w = built.window;
    m_window = w;
    m_controls.insert(built.menus);
    connect(w, &FormWindow::closedFromFrame, this, &Form::unload);
    // The hidden controls once the window's first frame is on the screen:
    // what the player sees first waits for none of them. The timer goes with
    // the window if it is unloaded first.
    connect(
        w->clientArea(), &ClientArea::painted, w, [this, w] { QTimer::singleShot(0, w, [this] { makeAll(); }); },
        Qt::SingleShotConnection);
    // Escape that nothing in the window took: an open drop-down, menu or
    // message box has taken its own already.
    connect(w, &FormWindow::escapePressed, this, &Form::escape);

    // m_unmade keeps pointers into m_spec.controls, so that list must not change while controls
    // wait.
    for (const ControlSpec &c : m_spec.controls) {
        if (c.visible || c.kind == ControlKind::Timer)
            m_controls.insert(c.name, formbuilder::makeControl(c, w->clientArea()));
        else
            m_unmade.insert(c.name, &c);
    }
    orderFocus();
    m_centreWhenShown = formbuilder::placeWindow(w, m_spec);
}

} // namespace fabro
