#pragma once

#include "controls/combobox.h"
#include "controls/commandbutton.h"
#include "controls/dirlist.h"
#include "controls/drivelist.h"
#include "controls/filelist.h"
#include "controls/label.h"
#include "controls/listbox.h"
#include "controls/progressbar.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "declaration/formspec.h"
#include "kernel/formwindow.h"

#include <QAction>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

namespace fabro {

class Program;

// A window of the game: one instance, addressed by its name. It is loaded by
// the first reference to it (its controls take their declared properties and
// Form_Load runs, before the reference completes), hidden and shown through
// its visibility with every control's state kept, and unloaded, with its
// state discarded, when the player closes it from its frame. The next
// reference after that loads it afresh.
//
// Controls declared hidden are made when first referenced, or right after
// the window is first shown, so that the window comes up sooner; window()
// makes every one of them, so that what it returns holds all the controls.
class Form : public QObject {
    Q_OBJECT
public:
    Form(Program &program, FormSpec spec);
    ~Form() override;

    const QString &name() const { return m_spec.name; }
    const FormSpec &spec() const { return m_spec; }
    Program &program() const { return m_program; }
    bool isLoaded() const { return m_window != nullptr; }
    // Loaded and on screen; unlike isVisible(), this is no reference.
    bool isShown() const { return m_window && !m_window->isHidden(); }
    // True when this build's window declares a control, menu or menu entry
    // of that name.
    bool has(const QString &name) const { return m_spec.has(name); }

    // References: each loads the window first if it is not loaded.
    void load();
    bool isVisible();
    void setVisible(bool visible);
    QString caption();
    void setCaption(const QString &caption);
    FormWindow *window();

    template <class T> T &control(const QString &controlName);
    Label &label(const QString &n) { return control<Label>(n); }
    TextBox &textBox(const QString &n) { return control<TextBox>(n); }
    CommandButton &button(const QString &n) { return control<CommandButton>(n); }
    ListBox &listBox(const QString &n) { return control<ListBox>(n); }
    ComboBox &comboBox(const QString &n) { return control<ComboBox>(n); }
    DriveList &driveList(const QString &n) { return control<DriveList>(n); }
    DirList &dirList(const QString &n) { return control<DirList>(n); }
    FileList &fileList(const QString &n) { return control<FileList>(n); }
    Timer &timer(const QString &n) { return control<Timer>(n); }
    ProgressBar &progressBar(const QString &n) { return control<ProgressBar>(n); }
    void setControlVisible(const QString &controlName, bool visible);

    // Discards the window and its controls; nothing happens when not loaded.
    void unload();

    // Tells the player something in a message box over this window. The box
    // does not block: the handler that calls this runs on to its end. Details,
    // when given, are shown on the player's request.
    void showMessage(const QString &text, QMessageBox::Icon icon = QMessageBox::Information,
                     const QString &details = {});
    // The title of those boxes; the program sets it when it takes the window.
    void setMessageTitle(const QString &title) { m_messageTitle = title; }

signals:
    void unloaded();

protected:
    // The window's Load handler.
    virtual void Form_Load() { }
    // Connects the controls' events to the handlers; runs at every load.
    virtual void bindHandlers() { }

    enum class Event { Click, DblClick, Change };

    template <class F> void onClick(const QString &controlName, void (F::*handler)());
    template <class F> void onClick(const QString &controlName, void (F::*handler)(int));
    template <class F> void onDblClick(const QString &controlName, void (F::*handler)());
    template <class F> void onChange(const QString &controlName, void (F::*handler)());

    // A handler that a variant of the window may leave out: bound when the
    // window declares `declared` (a control or menu entry), the handler's
    // own control unless named.
    template <class F> struct OptionalHandler {
        QString control;
        Event event;
        void (F::*handler)();
        QString declared = {};
    };
    template <class F> void bindIfDeclared(std::initializer_list<OptionalHandler<F>> rows);

private:
    QObject *controlObject(const QString &controlName);
    // Runs action on the control as soon as it exists: now, or when it is made.
    void whenMade(const QString &controlName, std::function<void(QObject *)> action);
    // Makes a control declared hidden and not made yet; nullptr when there
    // is none of that name.
    QObject *make(const QString &controlName, bool ordered = true);
    void makeAll();
    void orderFocus();
    void build();
    [[noreturn]] void missing(const QString &controlName, const char *kind) const;
    // Connects the control's event to handler once the control is made; a
    // command button's Click passes its index, every other event -1.
    void bindEvent(const QString &controlName, Event event, std::function<void(int)> handler);
    // Escape in the window that no control took (FormSpec).
    void escape();

    Program &m_program;
    const FormSpec m_spec;
    QString m_messageTitle;
    QPointer<FormWindow> m_window;
    QHash<QString, QObject *> m_controls;
    // Controls declared hidden that are not made yet, and what is to be done
    // with each once it is.
    QHash<QString, const ControlSpec *> m_unmade;
    // Centred before the window was shown without knowing its frame.
    bool m_centreWhenShown = false;
    QHash<QString, std::vector<std::function<void(QObject *)>>> m_onMade;
};

template <class T> T &Form::control(const QString &controlName)
{
    T *c = qobject_cast<T *>(controlObject(controlName));
    if (!c)
        missing(controlName, T::staticMetaObject.className());
    return *c;
}

template <class F> void Form::onClick(const QString &controlName, void (F::*handler)())
{
    F *self = static_cast<F *>(this);
    bindEvent(controlName, Event::Click, [self, handler](int) { (self->*handler)(); });
}

template <class F> void Form::onClick(const QString &controlName, void (F::*handler)(int))
{
    F *self = static_cast<F *>(this);
    bindEvent(controlName, Event::Click, [self, handler](int index) { (self->*handler)(index); });
}

template <class F> void Form::onDblClick(const QString &controlName, void (F::*handler)())
{
    F *self = static_cast<F *>(this);
    bindEvent(controlName, Event::DblClick, [self, handler](int) { (self->*handler)(); });
}

template <class F> void Form::onChange(const QString &controlName, void (F::*handler)())
{
    F *self = static_cast<F *>(this);
    bindEvent(controlName, Event::Change, [self, handler](int) { (self->*handler)(); });
}

template <class F> void Form::bindIfDeclared(std::initializer_list<OptionalHandler<F>> rows)
{
    for (const OptionalHandler<F> &row : rows) {
        if (!has(row.declared.isEmpty() ? row.control : row.declared))
            continue;
        switch (row.event) {
        case Event::Click:
            onClick(row.control, row.handler);
            break;
        case Event::DblClick:
            onDblClick(row.control, row.handler);
            break;
        case Event::Change:
            onChange(row.control, row.handler);
            break;
        }
    }
}

} // namespace fabro
