#pragma once

#include "form.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace fabro {

// What the runtime says for the program that runs on it, in that program's
// words. The few texts the runtime has of its own, those of the drive,
// folder and file lists, are in runtimetexts.h.
struct ProgramWords {
    // The title of every message box.
    QString messageTitle;
    // Printed after the program's name, and before the reason, when there
    // is no display to open a window on.
    QString noDisplay;
    // The language of the texts that Qt shows on its own (the buttons of a
    // message box, a text box's right-click menu), "pl" for instance, the
    // same whatever the system's locale. Qt's English when empty or when
    // Qt's translation into it is not installed.
    QString language;
};

// The windows of one program, and Qt's own texts in the program's language
// while it lasts. The first window added is the start-up window.
// Closing it from its frame ends the program, whatever else is loaded;
// closing another window from its frame brings the start-up window back when
// nothing else is on screen, so the program never runs with no window shown.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(ProgramWords words = {}, QObject *parent = nullptr);
    ~Program() override;

    const ProgramWords &words() const { return m_words; }

    template <class F, class... Args> F &add(Args &&...args)
    {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F &ref = *form;
        adopt(std::move(form));
        return ref;
    }

    // The window of that name, or nullptr when this program has none.
    Form *form(const QString &name) const;
    Form &startupForm() const;
    QList<Form *> forms() const;
    // Loads and shows the start-up window.
    void start();
    bool hasEnded() const { return m_ended; }

signals:
    void finished();

private:
    void adopt(std::unique_ptr<Form> form);
    void formUnloaded(Form *form);

    const ProgramWords m_words;
    std::vector<std::unique_ptr<Form>> m_forms;
    bool m_ended = false;
};

// Adds a program's windows; a test may capture what its windows report to.
using ProgramBuilder = std::function<void(Program &)>;

// The desktop the program runs on, named as Qt names it when it picks its
// platform theme: XDG_CURRENT_DESKTOP in capitals, or what older sessions
// set instead (KDE_FULL_SESSION, GNOME_DESKTOP_SESSION_ID, DESKTOP_SESSION).
QString desktopName(const QProcessEnvironment &environment);

// The platform theme the windows are to have instead of Qt's own choice, or
// an empty string to leave that choice to Qt, for the desktop named as
// desktopName() names it and the theme set in QT_QPA_PLATFORMTHEME. On a
// desktop built on GTK, Qt would load its GTK theme, which starts GTK itself
// (tens of milliseconds and megabytes at every start); the windows draw in
// their own fonts and colours and open none of the desktop's dialogs, so Qt's
// built-in GNOME theme, its own choice when the GTK one is not installed,
// does as well for them. A theme set explicitly stands.
QString platformThemeFor(const QString &desktop, const QString &chosen);

// Sets what the program's environment is to say before the application is
// made (the platform theme above, and how windows are drawn on an X server).
// Call it before any other thread runs.
void prepareEnvironment();

// Creates the application, builds the program's windows and runs it until it
// ends. Without a display it prints one line and returns non-zero. The windows
// carry the program's name as their class and the installed icon of the desktop
// entry desktopId (its file name without ".desktop"), so that a dock shows that
// icon and groups them with the entry.
int runProgram(int &argc, char **argv, const char *programName, const char *desktopId, const ProgramWords &words,
               const ProgramBuilder &build);

} // namespace fabro
