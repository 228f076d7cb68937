#pragma once

#include "kernel/program.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <optional>

namespace fabro::test {

// A rule of the game broken: which one, and what the player saw instead.
struct RuleBreak {
    QString rule;
    QString detail;
};

// The rules that hold at all times, whatever the player does: one game
// window on screen; at most one group of the main window's working area
// shown, the product editor as a whole; the firm's name shown either as the
// label or as its edit box; the product name composed from the five boxes
// after each choice in them and each opening of the editor, and changed by
// nothing else; the order window's list a copy of the warehouse list; the
// file window's title, operation and lists in step, and a picked file's name
// in the name box; and the texts nothing may change (date, "KASA:", cash,
// category buttons, menu, the lists' items and the combo boxes' entries).
class GameRules : public QObject {
    Q_OBJECT
public:
    explicit GameRules(Program &program);

    // Starts watching the main window; the program must have started.
    void watch();
    // Checks every rule now; called after each action of the player.
    std::optional<RuleBreak> check();

    // What the player is looking at: a message box, or the window shown and,
    // for the main window, the group of its working area.
    QString screen() const;
    // Every screen this program can show.
    QStringList screens() const;

private:
    std::optional<RuleBreak> checkWindows() const;
    std::optional<RuleBreak> checkMainWindow();
    std::optional<RuleBreak> checkOrderWindow() const;
    std::optional<RuleBreak> checkFileWindow();
    QStringList shownGroups() const;
    std::optional<RuleBreak> checkDeclaredTexts(Form &form) const;
    // The window's object of that name and kind, if loaded.
    template<class T = QWidget>
    T *find(Form &form, const QString &name) const;


    Program &m_program;
    Form &m_main;
    // Each window's objects by name, gathered in one walk through it per
    // check: the rules look up some hundred controls after every action,
    // and a search by name walks the window each time.
    mutable QHash<const QWidget *, QHash<QString, QList<QObject *>>> m_named;
    // Set when, during the last action, a choice in one of the editor's five
    // boxes or the company menu's "1. EDYTOR PRODUKTÓW" was made.
    bool m_nameRecomposed = false;
    QString m_productName;
    QPointer<QObject> m_watchedFileList;
    bool m_filePicked = false;
};

} // namespace fabro::test
