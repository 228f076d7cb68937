#pragma once

// What the game's windows and programs share.
#include "kernel/program.h"

#include <QString>

namespace fabro::game {

// The names by which one window reaches into another. Each is declared by
// its own window and used by the others; the start-up window, the main
// window, is reached as the program's startupForm().
inline constexpr char MainWindow[] = "Form1";
inline constexpr char WarehouseList[] = "LISTMAGAZYN1"; // copied by the order window
inline constexpr char OrderWindow[] = "frmzamowienie";
inline constexpr char OrderProductLine[] = "lblnazwzam"; // set by the main window
inline constexpr char FileWindow[] = "Form2";
inline constexpr char FileOperation[] = "Lblplikoperacja"; // set by the main window

// What the window runtime says on its own, in the game's words.
inline ProgramWords words()
{
    return {
        .messageTitle = QStringLiteral("FABRO"),
        .noDisplay = QStringLiteral("nie można otworzyć okna gry, brak ekranu"),
        .language = QStringLiteral("pl"),
    };
}

} // namespace fabro::game
