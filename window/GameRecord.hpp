// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the rules did, a line of JSON each, for whoever checks what a player
// was told against what happened: the end-to-end tests set TOLLMARK_RECORD to
// a file's path. Without it nothing is written. The first line says the
// language the game speaks and how it writes an amount.

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"

namespace tollmark {

class GameRecord {
 public:
  // Writes to the file TOLLMARK_RECORD names, if any; a file that cannot be
  // opened is said on standard error, and the game plays on unrecorded.
  static GameRecord from_environment();
  explicit GameRecord(const std::string& path = {});

  // `offered` is whether the mover may now buy where they stand.
  void move(const Tollmark& game, const MoveRecord& move, bool offered);
  void purchase(const Tollmark& game, const std::string& buyer);
  void fortune(const Tollmark& game, const std::string& winner,
               const std::vector<std::string>& left);
  void won(const Tollmark& game, const std::string& winner);
  // The turn comes to a human, who rolls next.
  void turn(const Tollmark& game, const std::string& name);
  void quit(const Tollmark& game);

 private:
  // {"event": ..., fields..., "human": [...], "balances": {...}}
  void write(const Tollmark& game, const std::string& event, const std::string& fields);

  std::optional<std::ofstream> _out;
};

}  // namespace tollmark
