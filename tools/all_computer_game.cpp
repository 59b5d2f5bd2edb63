// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Plays one whole game of three computer players through the real window on
// the offscreen platform, with seeded chance and instant pauses, so that a
// memory checker can watch every step of a game from start to end.
//
//   all_computer_game [SEED]
//
// Exits with 0 once the game has quit by itself, 1 if it stopped otherwise.

#include <QAbstractButton>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "OffscreenGame.hpp"
#include "rules/Vaultacre.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"

int main(int argc, char** argv) {
  using namespace tollmark;
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 7;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");

  OffscreenGame offscreen(seed);
  GuiWindow& gui = offscreen.window();

  // Buttons are pressed as a click would press them, through the real widgets.
  QAbstractButton* roll = offscreen.add_computer_players(3);
  if (!roll) {
    return 1;
  }
  roll->click();
  if (!gui.top_level().is_closed()) {
    std::fprintf(stderr, "the game did not quit by itself\n");
    return 1;
  }
  std::printf("game over after %d computer turns; the window closed by itself\n",
              gui.hub().get_logic().get_victory_lap());
  return 0;
}
