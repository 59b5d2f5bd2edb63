// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/GameSpace.hpp"
#include "rules/GameWindow.hpp"
#include "rules/Money.hpp"
#include "rules/MoveRecord.hpp"
#include "rules/Player.hpp"
#include "rules/PlayerMap.hpp"

namespace tollmark {

using SpaceList = std::vector<std::unique_ptr<GameSpace>>;

// The game: its board, its roster, the rules of a move, and its window.
class Tollmark {
 public:
  // `master` is the top-level window; without one (as in the rules' own
  // tests) the game still plays and its window hooks do nothing.
  explicit Tollmark(std::unique_ptr<GameWindow> master = nullptr);
  Tollmark(const Tollmark&) = delete;
  Tollmark& operator=(const Tollmark&) = delete;

  // Board setup.
  void create_spaces(Money go_amt, const std::vector<Money>& rent_amounts);
  void create_go_space(Money go_amt);
  void create_real_estate_spaces(const std::vector<Money>& rent_amounts);
  GameSpace& get_game_space_object(int pos);
  const SpaceList& get_all_spaces() const { return _spaces; }
  GoSpace& get_go_space();

  // Window life.
  void start_gui();
  [[noreturn]] void quit_game();

  // Roster.
  void create_player(const std::string& name, Money money);
  std::string repeated_name_check(const std::string& name) const;
  std::string modify_repeat_names(const std::string& name, long long count) const;
  Player& get_player_object(const std::string& name) { return _players.at(name); }
  PlayerMap& get_all_players() { return _players; }
  const PlayerMap& get_all_players() const { return _players; }
  Money get_player_account_balance(const std::string& name) const;
  int get_player_current_position(const std::string& name) const;
  void set_player_current_position(const std::string& name, int pos);

  // Turn rules.
  void move_player(const std::string& name, int num_spaces);
  // What the latest move_player did.
  const MoveRecord& get_last_move() const { return _last_move; }
  // What move_player(name, num_spaces) would do if played now, without playing
  // it: a move is told as the token sets off, before the rules play it.
  MoveRecord foresee_move(const std::string& name, int num_spaces) const;
  // Whether the mover may buy where a foreseen move takes them, once it is
  // played (after any payout at GO).
  bool is_offered_after(const MoveRecord& foreseen) const;
  int determine_new_pos(const std::string& name, int num_spaces);
  void pass_go(const std::string& name);
  void does_player_owe_rent(const std::string& name, int pos);
  void pay_rent(const std::string& name, Money rent, Player& owner);
  static void transfer_money(Player& sender, Player& receiver, Money amount);
  void player_is_bankrupt(const std::string& name);
  bool buy_space(const std::string& name);
  std::string check_game_over() const;
  std::vector<std::string> get_active_players() const;

  // Window hooks: each does nothing until the window has been built.
  bool gui_is_active() const { return _gui_game != nullptr; }
  void set_player_bankrupt_color(const std::string& name);
  void set_space_bankrupt_color(GameSpace& space);
  void gui_check_for_end_game();

 private:
  SpaceList _spaces;
  PlayerMap _players;
  MoveRecord _last_move;
  WindowHooks* _gui_game = nullptr;  // owned by the window, which outlives every hook call
  std::unique_ptr<GameWindow> _master;
};

// Lays out the board every game is played on: GO paying kGoPayout, then the
// 24 themed spaces at kRentTable's rents.
void create_standard_spaces(Tollmark& game);

}  // namespace tollmark
