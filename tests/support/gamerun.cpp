/*
 * Builds and starts a program, then wraps its main window in a view through which tests click and
 * read. The view points into a window of the program, so it is made after the program and released
 * before it.
 */
#include "gamerun.h"

#include "form1.h"
#include "game.h"
#include "player.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fabro::test {

GameRun::GameRun(ProgramBuilder build)
    : m_program(std::make_unique<Program>(game::words()))
{
    build(*m_program);
    m_program->start();
    m_main = std::make_unique<MainWindowView>(form("Form1"));
    if (!QTest::qWaitForWindowActive(m_main->window()))
        qWarning("The main window did not become active");
}

GameRun::~GameRun()
{
    m_main.reset();
    m_program.reset();
}

Form &GameRun::form(const QString &name)
{
    Form *f = m_program->form(name);
    // qFatal ends the test program, so the reference returned is never to a missing form.
    if (!f)
        qFatal("the program has no window %s", qPrintable(name));
    return *f;
}

bool GameRun::openCompanyItem(const QString &item)
{
    return click(m_main->button(Form1Names::CMDFIRMA)) && pick(m_main->list(Form1Names::LISTMENUFIRMA), item);
}

} // namespace fabro::test
