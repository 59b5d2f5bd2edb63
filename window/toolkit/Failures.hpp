#pragma once

// Private to the toolkit layer: failures at the edge between the game's code
// and Qt's event dispatch.

#include <functional>
#include <string>

class QPushButton;

namespace tollmark {

class TopLevel;

namespace toolkit {

// What the exception being handled says about itself; call it from a catch block.
std::string current_failure();

// A callback must never unwind through Qt's event dispatch. WindowClosed is the
// normal way out of a game step once the window is gone: back to the event
// loop, in silence. Any other failure ends the click where it failed, and is told.
void run_guarded(TopLevel& top, const QPushButton& button, const std::function<void()>& callback);

}  // namespace toolkit
}  // namespace tollmark
