// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "BenchGame.hpp"

#include <QLineEdit>
#include <QString>

#include "tools/QtAccess.hpp"

namespace tollmark {

BenchGame::BenchGame(unsigned seed, bool shown)
    : OffscreenGame(seed, shown ? OffscreenGame::Shown::kUnscaled : OffscreenGame::Shown::kNo) {
  // The name entry is the upper of the panel's two entries.
  _name_entry = entries_top_down(canvas()).at(0);
}

long long BenchGame::rolls() {
  // The window holds the seeded source the game was started with.
  return static_cast<SeededRandom&>(window().random()).rolls();
}

void BenchGame::prepare_player(const std::string& name, bool computer) {
  _name_entry->setText(QString::fromStdString(name));
  if (computer != _computer_toggle) {
    hub().get_add_button().set_ai();
    _computer_toggle = computer;
  }
}

void BenchGame::fill_roster(std::size_t count, bool computer) {
  while (players() < count) {
    add_player("Player " + std::to_string(players() + 1), computer);
  }
}

void BenchGame::add_players(int count, bool crowd) {
  static const char* const kNames[] = {"Bonk",  "Finn", "Lenore", "Grunx",
                                       "Perry", "Quin", "Rowan",  "Sybil"};
  for (int i = 0; i < count; ++i) {
    add_player(kNames[i]);
  }
  if (!crowd) {
    for (int i = 1; i < count; ++i) {
      canvas().move(*game().get_player_object(kNames[i]).get_gui_element(), 0,
                    GuiPlayerMovement::kSpaceSize * i);
    }
  }
  canvas().force_redraw();
}

}  // namespace tollmark
