#pragma once

#include "playerstep.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace fabro::test {

// One thing a player does, named by window, control and item rather than by
// widget, so that a run can be played again on a fresh program: an action
// whose control is not on screen then is simply not done.
struct PlayerAction {
    enum class Kind {
        Click,           // left click in the middle of a button or label
        PickItem,        // click on a list's item
        DoubleClickItem, // double click on a list's item
        ListKey,         // a key in a list (arrows, Home, End, Enter)
        ChooseEntry,     // open a combo box's or drive list's drop-down and click an entry
        ComboKey,        // an arrow key in a combo box
        Type,            // click into a text box or combo box and type
        TextKey,         // a key in a text box (Enter, Backspace, Escape)
        DoubleClick,     // double click on a text box
        Menu,            // a menu entry
        Close,           // the window's close box
        Dismiss,         // answer a message box
        Key,             // a key where the keyboard sends it: the open menu or
                         // drop-down, the message box, else the focus
    };

    Kind kind = Kind::Click;
    QString window;  // the window's name; for Dismiss, how: "ok", "enter", "escape" or "close"
    QString control; // the control's or menu entry's name
    QString text;    // the item or entry, or the text typed
    int key = 0;     // Qt::Key of a keyboard action; for Key, with its modifiers
                     // (QKeyCombination::toCombined), or 0 and a letter in text
    bool over = false; // Type: select what the box holds first, so the text replaces it

    bool operator==(const PlayerAction &) const = default;

    // One line a developer can read and redo by hand.
    QString describe() const;

    // The action as a step, "kind:window/control=text" with the kind by its
    // word ("pick", "type-over", "list-key"), a key by its name, and back;
    // nullopt for a step that is not an action.
    PlayerStep toStep() const;
    static std::optional<PlayerAction> fromStep(const PlayerStep &step);

    // One line of a file of actions (the step, a line break or a backslash
    // in it escaped), and back; nullopt for a line that is not one.
    QByteArray toLine() const;
    static std::optional<PlayerAction> fromLine(const QByteArray &line);
};

} // namespace fabro::test
