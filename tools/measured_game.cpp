// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Plays one whole game of three computer players in the real window on
// whatever platform Qt is given (xcb under a measuring script), with the
// game's own 100 ms pauses and seeded chance, and tells how many forced
// redraws it did, so that CPU time can be compared per redraw with another
// program doing the same visual work.
//
//   measured_game [SEED] [--no-pauses]
//
// --no-pauses plays the same game with every pause returning at once: the
// same drawing without the 100 ms sleeps, which tells how much of the CPU
// time per redraw is the drawing itself and how much is waking up to it.
//
// Prints "READY" once the board and players are drawn and the display has
// caught up, then waits for one line on stdin before the first move; after
// the game prints one line "RESULT {...}" (JSON: moves, forced redraws, wall
// time of the play in microseconds) and waits for one more line before it
// exits, so that the caller can read this process's CPU time from /proc.
// Exits with 0 once the game has quit by itself, 1 if it stopped otherwise.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "OffscreenGame.hpp"
#include "rules/Vaultacre.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"

int main(int argc, char** argv) {
  using namespace tollmark;
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 7;
  const bool pauses = !(argc > 2 && std::string(argv[2]) == "--no-pauses");
  QApplication app(argc, argv);

  auto random = std::make_unique<SeededRandom>(seed);
  SeededRandom& draws = *random;
  // Without a pause function the game uses its own, which blocks as the real
  // game does.
  PauseFunction no_pause = [](int) {};
  OffscreenGame played(std::move(random), pauses ? nullptr : std::move(no_pause));
  GuiWindow& gui = played.window();
  Canvas& canvas = played.canvas();

  // Buttons are pressed as a click would press them, through the real widgets.
  QAbstractButton* roll = played.add_computer_players(3);
  if (!roll) {
    return 1;
  }
  canvas.force_redraw();
  QGuiApplication::sync();  // a round trip: the display has drawn what was asked
  std::cout << "READY" << std::endl;
  std::string line;
  std::getline(std::cin, line);

  const long long redraws_before = forced_redraws(canvas);
  const long long rolls_before = draws.rolls();
  QElapsedTimer wall;
  wall.start();
  roll->click();
  QGuiApplication::sync();
  const long long wall_us = wall.nsecsElapsed() / 1000;
  const bool quit = gui.top_level().is_closed();

  std::cout << "RESULT {\"moves\": " << draws.rolls() - rolls_before
            << ", \"redraws\": " << forced_redraws(canvas) - redraws_before
            << ", \"wall_us\": " << wall_us << ", \"quit\": " << (quit ? "true" : "false") << "}"
            << std::endl;
  std::getline(std::cin, line);
  if (!quit) {
    std::fprintf(stderr, "the game did not quit by itself\n");
    return 1;
  }
  return 0;
}
