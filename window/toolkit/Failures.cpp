/*
 * Runs a callback so that a thrown failure becomes a message to the window, worded by rethrowing
 * it inside the catch block.
 */
#include "window/toolkit/Failures.hpp"

#include <exception>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark::toolkit {

std::string current_failure() {
  try {
    // With no exception being handled, this ends the program.
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

void run_guarded(TopLevel& top, const std::string& what, const std::function<void()>& callback) {
  if (top.is_closing()) {
    return;
  }
  try {
    callback();
  } catch (const WindowClosed&) {
  } catch (...) {
    top.report_failure("\"" + what + "\" failed: " + current_failure());
  }
}

}  // namespace tollmark::toolkit
