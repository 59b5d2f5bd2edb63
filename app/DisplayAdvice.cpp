#include "app/DisplayAdvice.hpp"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace tollmark {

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
    ways.push_back("install qt6-wayland (Qt's Wayland platform)");
  }
  std::string unset;
  if (!x11_set && may_use_x11) {
    unset = "DISPLAY";
  }
  if (!wayland_set && may_use_wayland) {
    unset += unset.empty() ? "WAYLAND_DISPLAY" : " or WAYLAND_DISPLAY";
  }
  if (!unset.empty()) {
    ways.push_back("set " + unset);
  }
  ways.push_back(platform.empty() ? "choose a platform with -platform or QT_QPA_PLATFORM"
                                  : "choose another platform than " + platform);
  std::string line;
  for (std::size_t i = 0; i < ways.size(); ++i) {
    line += (i == 0 ? "" : i + 1 == ways.size() ? ", or " : ", ") + ways[i];
  }
  return line;
}

}  // namespace tollmark
