#pragma once

#include "declaration/twips.h"

#include <QColor>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace fabro {

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    ListBox,
    ComboBox,
    DriveList,
    DirList,
    FileList,
    Timer,
    ProgressBar,
};

enum class Align { Left, Centre, Right };

// A background is either left to the control's kind, a colour of its own,
// or one of the desktop's system colours.
struct Colour {
    enum class Kind { Default, Rgb, ButtonFace, Menu, InactiveBorder };
    Kind kind = Kind::Default;
    QColor rgb;

    static Colour of(int r, int g, int b) { return {Kind::Rgb, QColor(r, g, b)}; }
    static Colour system(Kind k) { return {k, {}}; }
};

// Point size 0 means the window's default font.
struct FontSpec {
    double points = 0;
    bool bold = false;
    bool italic = false;
};

struct ControlSpec {
    QString name;
    ControlKind kind = ControlKind::Label;
    QString text;           // caption of a label or button, text of a box
    QString accessibleName; // what a screen reader says; the caption when empty
    QStringList items;      // entries of a list or combo box
    TwipsRect place;
    FontSpec font;
    Colour background;
    Align align = Align::Left;
    int tabIndex = -1;   // focus order; -1 for controls that take no focus
    QKeySequence key;    // a key that does, anywhere in the window, what a
                         // click on the control does while it is shown
    QString keyFocus;    // a control that the key then gives the focus to
    bool visible = true; // shown when the window is loaded
    int index = -1;      // index in its control array, -1 when not in one
    int minimum = 0;     // progress bar
    int maximum = 100;
    int interval = 0; // timer, in milliseconds
};

struct MenuEntrySpec {
    QString name;
    QString caption;
};

struct MenuSpec {
    QString name;
    QString caption;
    std::vector<MenuEntrySpec> entries;
};

enum class Placement { CentreScreen, Desktop };

struct FormSpec {
    QString name;
    QString caption;
    int clientWidth = 0; // twips, the area under the menu bar
    int clientHeight = 0;
    Placement placement = Placement::Desktop;
    QString picture; // resource path of a background picture, drawn unscaled
    Colour background;
    std::vector<MenuSpec> menus;
    std::vector<ControlSpec> controls;
    // Escape, where no control of the window takes it, presses this button
    // (the window's own way out)...
    QString escapeButton;
    // ...or, with no such button, leaves the window as its close box does.
    bool escapeCloses = false;

    // Whether the window declares a control, a menu or a menu entry of that
    // name.
    bool has(const QString &name) const;
    const ControlSpec *find(const QString &controlName) const;
    ControlSpec &control(const QString &controlName);

    // A variant of a window is its base declaration with a few rows taken out.
    FormSpec without(std::initializer_list<QString> controlNames) const;
    FormSpec withoutMenus() const;
};

} // namespace fabro
