#pragma once

#include "gamerules.h"
#include "playeraction.h"
#include "programs.h"
#include "randomplayer.h"

#include <memory>
#include <vector>

namespace fabro::test {

class ThreeDriveTree;

// One program started afresh in the scratch tree's start folder, with a
// random player on it and the game's rules checked after every action.
class PlaySession {
public:
    PlaySession(const ProgramEntry &entry, const ThreeDriveTree &tree,
                RandomPlayer::Hands hands = RandomPlayer::Hands::MouseAndKeyboard);
    ~PlaySession();
    PlaySession(const PlaySession &) = delete;
    PlaySession &operator=(const PlaySession &) = delete;

    // The rules as the program starts.
    std::optional<RuleBreak> checkStart() { return m_rules->check(); }
    PlayerAction next(std::mt19937_64 &rng) { return m_player->next(rng); }
    // Does the action (nothing when its control is not on screen) and
    // checks the rules.
    std::optional<RuleBreak> play(const PlayerAction &action);
    QString screen() const { return m_rules->screen(); }
    QStringList screens() const { return m_rules->screens(); }

    // Plays the actions on a fresh program; the first rule they break.
    static std::optional<RuleBreak> replay(const ProgramEntry &entry, const ThreeDriveTree &tree,
                                           const std::vector<PlayerAction> &actions);

private:
    std::unique_ptr<Program> m_program;
    std::unique_ptr<RandomPlayer> m_player;
    std::unique_ptr<GameRules> m_rules;
};

} // namespace fabro::test
