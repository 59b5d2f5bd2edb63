#pragma once

// Private to the toolkit layer: failures at the edge between the game's code
// and Qt's event dispatch.

#include <functional>
#include <string>

namespace tollmark {

class TopLevel;

namespace toolkit {

// What the exception being handled says about itself; call it from a catch block.
std::string current_failure();

// A callback must never unwind through Qt's event dispatch. WindowClosed is the
// normal way out of a game step once the window is gone: back to the event
// loop, in silence. Any other failure ends the press where it failed, and is
// told as a failure of `what` was pressed. While the window is closing,
// nothing is run.
void run_guarded(TopLevel& top, const std::string& what, const std::function<void()>& callback);

}  // namespace toolkit
}  // namespace tollmark
