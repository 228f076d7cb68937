#pragma once

// One step of a player written as text, "verb:target=value": what to do, to
// which control (or window), and with what (an item, an entry, a text typed,
// a key). Steps written so are read by fabro-render, by the keyboard tests
// and from the random player's files of actions.
#include <QString>

#include <optional>

namespace fabro::test {

struct PlayerStep {
    QString verb;
    QString target;
    QString value; // empty when the step has none

    // The verb runs to the first ':', the target from there to the first
    // '=', the value is all after it, ':' and '=' included. nullopt when
    // there is no verb or no ':'.
    static std::optional<PlayerStep> parse(const QString &text);
    // The step as parse reads it; "verb:target" when it has no value.
    QString toString() const;
};

} // namespace fabro::test
