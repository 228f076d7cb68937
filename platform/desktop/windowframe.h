#pragma once

#include <QMargins>

class QWidget;

namespace fabro {

// What the desktop adds around a top-level window, frame and title bar, asked
// of the window manager before the window is first shown, so that the window
// can be placed as the player will see it without moving it afterwards.
// Empty margins where nothing is added (a bare X server, no window manager)
// and where the desktop cannot say before the window is shown (Wayland, the
// offscreen platform, a window manager that does not answer).
class WindowFrame {
public:
    static QMargins expectedMargins(QWidget *window);
    // The window placed so that, frame included, its centre is the centre
    // of its screen's available area. Call before the window is shown.
    // False when the frame could not be known beforehand.
    static bool centreOnScreen(QWidget *window);
    // Once shown: where the platform has now put a frame it could not tell
    // of before, the window is placed again with it. At most one move.
    static void centreWithShownFrame(QWidget *window);
};

} // namespace fabro
