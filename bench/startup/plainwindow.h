#pragma once

#include <QMainWindow>
#include <QPixmap>

// The game's main window written directly on Qt Widgets, without the form
// runtime: the same menu bar, photograph, and number and kinds of controls,
// in the same places, fonts and colours, the working area hidden. The
// start-up benchmark measures the programs against it.
class PlainWindow : public QMainWindow {
    Q_OBJECT
public:
    PlainWindow();
};
