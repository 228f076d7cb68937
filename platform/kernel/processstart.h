#pragma once

#include "kernel/program.h"

#include <QProcessEnvironment>
#include <QString>

// What a program does with its process before and after its windows: the
// display it needs, the environment Qt reads, fonts read ahead, and its end.
namespace fabro {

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
