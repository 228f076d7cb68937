#include "controls/listpacing.h"

#include "files/diskgatherer.h"

#include <QTimer>

#include <algorithm>

namespace fabro {

namespace {

// What all lists may wait in one turn of the event loop.
constexpr auto TurnWait = std::chrono::milliseconds(60);

ListPacing::Duration waitedThisTurn{};
bool turnEndAsked = false;

} // namespace

int ListPacing::silentMs()
{
    return int(DiskGatherer::SilentAfter.count());
}

ListPacing::Duration ListPacing::waitLeft(Duration most)
{
    if (!turnEndAsked) {
        turnEndAsked = true;
        // Runs once the event loop turns again, after the player's event.
        QTimer::singleShot(0, [] {
            waitedThisTurn = {};
            turnEndAsked = false;
        });
    }
    return std::clamp<Duration>(TurnWait - waitedThisTurn, {}, most);
}

void ListPacing::waited(Duration spent)
{
    waitedThisTurn += spent;
}

} // namespace fabro
