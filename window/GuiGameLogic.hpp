// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rules/Vaultacre.hpp"
#include "window/GameRecord.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class GuiAddPlayerButton;
class GuiBuyButton;
class GuiDiceButton;
class GuiHub;
class GuiPlayerMovement;
class GuiStatWindow;

// Sequences play: whose turn it is, a whole move, purchases, bankruptcies and
// the end of the game, and the computer player's turns.
class GuiGameLogic {
 public:
  GuiGameLogic(Canvas& canvas, Tollmark& tollmark, GuiHub& hub);

  // ---- Turns ----
  void move_player(int num_spaces);
  void next_player_turn(const std::string& cur_player);
  void set_cur_player(const std::optional<std::string>& name = std::nullopt);
  void buy_space();
  void player_bankrupt(const std::string& name);
  void empty_bankrupt_space(GameSpace& space);
  void check_for_winner();
  void game_is_over(const std::string& winner);

  // ---- Computer player ----
  void check_for_ai_logic();
  void do_ai_logic();
  bool ai_victory_lap();
  bool humans_active() const;
  // Whether `name` is a human, and no other human has money.
  bool is_last_human(const std::string& name) const;
  void pick_arbitrary_winner();
  bool should_ai_buy_space();

  const std::string& get_cur_player_name() const { return _cur_player_name; }
  bool is_game_over() const { return _game_over; }
  int get_victory_lap() const { return _victory_lap; }
  int get_lap_max() const { return _lap_max; }
  // Computer turns that have reached their counter check (where the award
  // falls due), for those who account for the game's money.
  long long get_computer_turns() const { return _computer_turns; }

 private:
  // Computer turns that follow one another run one after the other here
  // instead of each inside the roll of the one before, so a long run of
  // computer players cannot exhaust the stack.
  void run_ai_chain();
  // True when this turn rolled and returned normally (its pause is then owed).
  bool play_one_ai_turn();
  std::string token_fill(const std::string& name) const;

  Canvas& _canvas;
  Tollmark& _tollmark;
  GuiHub& _hub;
  GuiStatWindow& _stats;
  GuiPlayerMovement& _movement;
  GuiAddPlayerButton& _add_button;
  GuiDiceButton& _dice_button;
  GuiBuyButton& _buy_button;
  GameRecord _record = GameRecord::from_environment();
  std::string _cur_player_name;
  bool _game_over = false;
  int _victory_lap = 0;
  int _lap_max = kFirstLapMax;
  long long _computer_turns = 0;

  bool _in_ai_chain = false;
  bool _ai_turn_waiting = false;
  // Where a human with money was last seen, so the check for one is
  // usually a single look-up rather than a walk over the roster.
  mutable std::size_t _human_hint = 0;
};

}  // namespace tollmark
