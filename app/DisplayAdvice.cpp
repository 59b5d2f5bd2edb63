// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "app/DisplayAdvice.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "window/toolkit/Language.hpp"

namespace tollmark {

using language::fill;
using language::translated;

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string chosen_platform(int argc, const char* const* argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "-platform" || option == "--platform") {
      return argv[i + 1];
    }
  }
  return environment("QT_QPA_PLATFORM");
}

std::string display_advice(const std::string& platform, bool wayland_platform_installed) {
  const bool x11_set = !environment("DISPLAY").empty();
  const bool wayland_set = !environment("WAYLAND_DISPLAY").empty();
  // A platform may be a list to try in turn ("wayland;xcb").
  const bool may_use_x11 = platform.empty() || platform.find("xcb") != std::string::npos;
  const bool may_use_wayland = platform.empty() || platform.find("wayland") != std::string::npos;
  const bool wants_wayland = platform.empty() ? wayland_set : may_use_wayland;
  std::vector<std::string> ways;
  // Debian ships Qt's Wayland platform apart from the others, so it is the
  // one that can be missing while a Wayland session runs.
  if (wants_wayland && !wayland_platform_installed) {
    ways.push_back(translated("DisplayAdvice", "install qt6-wayland (Qt's Wayland platform)"));
  }
  const bool x11_unset = !x11_set && may_use_x11;
  const bool wayland_unset = !wayland_set && may_use_wayland;
  if (x11_unset && wayland_unset) {
    //: A way to open the window: give one of two environment variables.
    ways.push_back(
        fill(translated("DisplayAdvice", "set %1 or %2"), {"DISPLAY", "WAYLAND_DISPLAY"}));
  } else if (x11_unset || wayland_unset) {
    ways.push_back(
        fill(translated("DisplayAdvice", "set %1"), {x11_unset ? "DISPLAY" : "WAYLAND_DISPLAY"}));
  }
  ways.push_back(
      platform.empty()
          ? translated("DisplayAdvice", "choose a platform with -platform or QT_QPA_PLATFORM")
          : fill(translated("DisplayAdvice", "choose another platform than %1"), {platform}));
  // The ways, as one line: "a, b, or c".
  std::string line = ways.front();
  for (std::size_t i = 1; i < ways.size(); ++i) {
    line = i + 1 == ways.size() ? fill(translated("DisplayAdvice", "%1, or %2"), {line, ways[i]})
                                : fill(translated("DisplayAdvice", "%1, %2"), {line, ways[i]});
  }
  return line;
}

}  // namespace tollmark
