#pragma once

// A fresh run of a program of the game for one test, PROJECTFABRO2 unless
// told otherwise: the program built and started, its main window on screen
// and active.
#include "kernel/program.h"
#include "mainwindowview.h"
#include "projectfabro2.h"

#include <memory>

namespace fabro::test {

class GameRun {
public:
    // A test may build the same windows with a hook of its own in one.
    explicit GameRun(ProgramBuilder build = buildPROJECTFABRO2);
    ~GameRun();
    GameRun(const GameRun &) = delete;
    GameRun &operator=(const GameRun &) = delete;

    Program &program() { return *m_program; }
    Form &form(const QString &name);
    MainWindowView &main() { return *m_main; }

    // The company menu opened with FIRMA and one item picked with the mouse.
    [[nodiscard]] bool openCompanyItem(const QString &item);

private:
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindowView> m_main;
};

} // namespace fabro::test
