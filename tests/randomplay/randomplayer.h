#pragma once

#include "idlewait.h"
#include "kernel/program.h"
#include "playeraction.h"
#include "typeahead.h"

#include <QPointer>

#include <random>
#include <vector>

class QMessageBox;

namespace fabro::test {

class ThreeDriveTree;

// A player who does something random with whatever is on screen: clicks
// buttons, labels and list items, chooses combo-box entries with the mouse
// or the keyboard, types (Polish letters too), double-clicks text boxes,
// chooses menu entries, closes windows other than the main one, walks the
// file window's drives, folders and files inside a scratch tree, and answers
// message boxes. Everything goes through the real widgets, mouse and
// keyboard as a player's would; menu entries are triggered as the menu bar
// does.
//
// A player without a mouse only presses keys, where the keyboard sends them:
// Tab and Shift+Tab, the arrows, Home, End, Enter, Space, Escape, F2, F4, F10, Alt,
// Ctrl+Enter, a letter or a digit, and Alt+F4 that the desktop turns into a
// close.
//
// After each action the player waits until the program is idle, and types
// into a list one key at a time: what it does next then depends on the seed
// and the actions alone, and a seed plays the same way on any machine,
// however busy.
class RandomPlayer {
public:
    enum class Hands { MouseAndKeyboard, KeyboardOnly };
    RandomPlayer(Program &program, const ThreeDriveTree &tree, Hands hands = Hands::MouseAndKeyboard);

    // One of the actions the screen offers now, drawn with rng.
    PlayerAction next(std::mt19937_64 &rng);
    // Does the action if its window and control are on screen and take
    // input; false, with nothing done, when they are not.
    bool perform(const PlayerAction &action);
    // Waits until the program is idle after an action (see IdleWait), and
    // gives a newly loaded file window the tree's drives instead of the
    // machine's.
    void settle();

    // The message box on screen, if any: while it is shown, the window under
    // it takes no input.
    static QMessageBox *shownMessage();

private:
    struct Candidate {
        double weight;
        PlayerAction action;
        // On a control the main window opened (declared hidden, shown now):
        // a player works a while with what just opened.
        bool opened = false;
    };
    std::vector<Candidate> candidates() const;
    std::vector<Candidate> keys() const;
    bool press(const PlayerAction &action);
    void offerControls(Form &form, std::vector<Candidate> &out) const;
    bool performOn(Form &form, const PlayerAction &action);
    // Folder-list items the player may open: those inside the tree.
    bool mayOpen(QWidget *dirList, int row) const;

    // The controls the main window opened (declared hidden, in the focus
    // order) that are on screen.
    std::vector<QWidget *> openedControls() const;
    // Remembers which of them the focus has come to since they opened.
    void noteReached();

    Program &m_program;
    const ThreeDriveTree &m_tree;
    const Hands m_hands;
    QPointer<QWidget> m_driveList;
    IdleWait m_idle;
    TypeAhead m_typeAhead;
    QList<QPointer<QWidget>> m_reached;
};

} // namespace fabro::test
