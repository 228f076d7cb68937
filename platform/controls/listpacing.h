#pragma once

#include <chrono>

namespace fabro {

// How a folder or file list paces itself against the window's thread: how
// long it waits for a disk before it lets the window answer the player, how
// many names it takes in one turn of the event loop, and when its note says
// that it is reading or that a drive does not answer.
class ListPacing {
public:
    using Duration = std::chrono::steady_clock::duration;

    // How long a list waits for a folder to open: one on a disk that answers
    // is usually read whole by then.
    static constexpr std::chrono::milliseconds AnswerWait{40};
    // How long it then waits for the rest of its names, which otherwise come
    // later, as for any large folder.
    static constexpr std::chrono::milliseconds NamesWait{15};
    // How many names a list takes in one turn of the event loop.
    static constexpr int PartSize = 2000;
    // How long a read goes on before the list says it is reading.
    static constexpr int MomentMs = 250;
    // How long a disk may keep silent before the list says it does not
    // answer: when the disk gatherer stops waiting for it too.
    static int silentMs();

    // What is left of this turn's waiting, all lists together (the folder
    // list and, inside its Change, the file list), at most most: inside the
    // 100 ms a window may take to answer.
    static Duration waitLeft(Duration most);
    // Counts waiting done in this turn.
    static void waited(Duration spent);
};

} // namespace fabro
