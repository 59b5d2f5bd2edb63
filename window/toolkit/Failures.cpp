#include "window/toolkit/Failures.hpp"

#include <QPushButton>

#include <exception>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark::toolkit {

std::string current_failure() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

void run_guarded(TopLevel& top, const QPushButton& button, const std::function<void()>& callback) {
  try {
    callback();
  } catch (const WindowClosed&) {
  } catch (...) {
    top.report_failure("\"" + to_std(button.text()) + "\" failed: " + current_failure());
  }
}

}  // namespace tollmark::toolkit
