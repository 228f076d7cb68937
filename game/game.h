#pragma once

// What the game's windows and programs share.
#include "program.h"

namespace fabro::game {

// What the window runtime says on its own, in the game's words.
inline ProgramWords words()
{
    return {
        .messageTitle = QStringLiteral("FABRO"),
        .noDisplay = QStringLiteral("nie można otworzyć okna gry, brak ekranu"),
    };
}

} // namespace fabro::game
