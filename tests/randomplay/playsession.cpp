/*
 * Runs one program with its player and rules, from start to teardown; play performs an action and
 * then checks the rules, and replay does so for a whole list.
 */
#include "playsession.h"

#include "threedrivetree.h"

#include <QCoreApplication>
#include <QDir>

namespace fabro::test {

PlaySession::PlaySession(const ProgramEntry &entry, const ThreeDriveTree &tree, RandomPlayer::Hands hands)
{
    // The file window's lists start in the current folder.
    QDir::setCurrent(tree.startFolder());
    m_program = std::make_unique<Program>();
    entry.build(*m_program);
    m_program->start();
    m_player = std::make_unique<RandomPlayer>(*m_program, tree, hands);
    // The start must have come to rest before the rules begin watching.
    m_player->settle();
    m_rules = std::make_unique<GameRules>(*m_program);
    m_rules->watch();
}

PlaySession::~PlaySession()
{
    // The rules and the player were built on the program, so they go first.
    m_rules.reset();
    m_player.reset();
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::optional<RuleBreak> PlaySession::play(const PlayerAction &action)
{
    m_player->perform(action);
    return m_rules->check();
}

std::optional<RuleBreak> PlaySession::replay(const ProgramEntry &entry, const ThreeDriveTree &tree,
                                             const std::vector<PlayerAction> &actions)
{
    PlaySession session(entry, tree);
    // A rule broken at the start ends the replay before any action.
    if (auto b = session.checkStart())
        return b;
    for (const PlayerAction &a : actions) {
        if (auto b = session.play(a))
            return b;
    }
    return std::nullopt;
}

} // namespace fabro::test
