#pragma once

namespace fabro {

// What screen readers are told of the controls that Qt describes too little:
// a label that reacts to a click, and a text box with a double click, offer
// that as an action. Installed once, by the program (Program) before any
// window is made; the controls know nothing of it.
class AccessibleControls {
public:
    static void install();
};

} // namespace fabro
