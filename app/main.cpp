// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <iostream>
#include <memory>

#include "app/CommandLine.hpp"
#include "app/DisplayAdvice.hpp"
#include "rules/Vaultacre.hpp"
#include "window/GuiWindow.hpp"
#include "window/toolkit/Application.hpp"
#include "window/toolkit/Language.hpp"

// Settles the command line first, and only when it asks to play opens the window, sets up the
// spaces and runs the game.
int main(int argc, char** argv) {
  using namespace tollmark;
  // Has to come first, since the help and error texts below are translated.
  language::choose_from_environment();
  if (const auto status = answer_command_line(argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  // The capture is evaluated before the constructor runs, so it sees argv untouched.
  const Application application(argc, argv, kProgramName,
                                [platform = chosen_platform(argc, argv)](bool wayland_installed) {
                                  return display_advice(platform, wayland_installed);
                                });
  Tollmark game(std::make_unique<GuiWindow>());
  create_standard_spaces(game);
  game.start_gui();
  return 0;
}
