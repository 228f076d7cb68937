#pragma once

#include <QString>

// What a program does with the web page it runs in, when built for a
// browser (WebAssembly): built there only.
namespace fabro {

// Before the first window: the faces the page put in /fonts become the
// program's own, the same in every browser, and the program starts in the
// player's folder of the page's file system.
void prepareWebPage();

// What the page can ask the program for its tests (fabroWidgets() on the
// module): every widget on screen, as JSON, with its name, class, window
// caption, place on the page in CSS pixels (a window's frame too), what a
// screen reader would read of it (name and value), and the entries of a
// menu or list with their places.
QString widgetsOnScreen();

// The program has ended: the page is told, to say so and offer a new start.
void tellPageEnded(int code);

} // namespace fabro
