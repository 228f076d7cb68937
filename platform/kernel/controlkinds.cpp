/*
 * Holds the table that ties each kind of control to the function that makes it and to the events
 * it can raise. Form finds a row through controlKind and uses its connectors to bind handlers, so
 * it needs no code of its own for each kind. A maker sets only what is particular to its kind.
 */
#include "kernel/controlkinds.h"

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

#include <algorithm>
#include <array>

namespace fabro {

namespace {

// An event without arguments, raised by a control of class C.
template <class C, void (C::*Signal)()> void connectPlain(QObject *control, QObject *context, EventHandler handler)
{
    // The cast is unchecked: C must be the class of the control made by the same row, or a base of
    // it. The signal has no argument, so -1 stands where a button would give its index.
    QObject::connect(static_cast<C *>(control), Signal, context, [handler] { handler(-1); });
}

void connectButtonClick(QObject *control, QObject *context, EventHandler handler)
{
    // Click already carries the button's index, so the handler is connected as it is.
    QObject::connect(static_cast<CommandButton *>(control), &CommandButton::Click, context, handler);
}

QObject *makeLabel(const ControlSpec &c, QWidget *parent)
{
    auto *l = new Label(parent);
    l->setCaption(c.text);
    return l;
}

QObject *makeTextBox(const ControlSpec &c, QWidget *parent)
{
    auto *t = new TextBox(parent);
    t->setText(c.text);
    return t;
}

QObject *makeCommandButton(const ControlSpec &c, QWidget *parent)
{
    auto *b = new CommandButton(parent);
    b->setCaption(c.text);
    b->setIndex(c.index);
    return b;
}

QObject *makeListBox(const ControlSpec &c, QWidget *parent)
{
    auto *l = new ListBox(parent);
    l->addItems(c.items);
    return l;
}

QObject *makeComboBox(const ControlSpec &c, QWidget *parent)
{
    auto *cb = new ComboBox(parent);
    cb->setEntries(c.items);
    // Set after the entries, so the declared text has the last word whatever filling the list does
    // to it.
    cb->setText(c.text);
    return cb;
}

template <class C> QObject *makePlain(const ControlSpec &, QWidget *parent)
{
    return new C(parent);
}

QObject *makeProgressBar(const ControlSpec &c, QWidget *parent)
{
    auto *p = new ProgressBar(parent);
    // The range comes before the value, which starts at the lower end: for 5 to 20 the bar is
    // given 5.
    p->setRange(c.minimum, c.maximum);
    p->setValue(c.minimum);
    return p;
}

QObject *makeTimer(const ControlSpec &c, QWidget *parent)
{
    auto *t = new Timer(parent);
    t->setInterval(c.interval);
    return t;
}

// The last three columns are click, double click and change, in that order. A null there means the
// kind does not offer that event, and Form::bindEvent ends the program when asked for it. FileList
// binds its click through ListBox, so it has to remain a ListBox.
const std::array Kinds = {
    ControlKindRow{ControlKind::Label, makeLabel, true, connectPlain<Label, &Label::Click>, nullptr, nullptr},
    ControlKindRow{ControlKind::TextBox, makeTextBox, false, nullptr, connectPlain<TextBox, &TextBox::DblClick>,
                   nullptr},
    ControlKindRow{ControlKind::CommandButton, makeCommandButton, true, connectButtonClick, nullptr, nullptr},
    ControlKindRow{ControlKind::ListBox, makeListBox, false, connectPlain<ListBox, &ListBox::Click>, nullptr, nullptr},
    ControlKindRow{ControlKind::ComboBox, makeComboBox, true, connectPlain<ComboBox, &ComboBox::Click>, nullptr,
                   nullptr},
    ControlKindRow{ControlKind::DriveList, makePlain<DriveList>, false, nullptr, nullptr,
                   connectPlain<DriveList, &DriveList::Change>},
    ControlKindRow{ControlKind::DirList, makePlain<DirList>, false, nullptr, nullptr,
                   connectPlain<DirList, &DirList::Change>},
    ControlKindRow{ControlKind::FileList, makePlain<FileList>, false, connectPlain<ListBox, &ListBox::Click>, nullptr,
                   nullptr},
    ControlKindRow{ControlKind::Timer, makeTimer, false, nullptr, nullptr, nullptr},
    ControlKindRow{ControlKind::ProgressBar, makeProgressBar, false, nullptr, nullptr, nullptr},
};

} // namespace

const ControlKindRow &controlKind(ControlKind kind)
{
    // The first match wins, so a second row for the same kind would never be used.
    const auto it
        = std::find_if(Kinds.begin(), Kinds.end(), [kind](const ControlKindRow &r) { return r.kind == kind; });
    // qFatal ends the program, so the end of the table is never dereferenced.
    if (it == Kinds.end())
        qFatal("No row for control kind %d", int(kind));
    return *it;
}

} // namespace fabro
