// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/Tollmark.hpp"

#include "rules/Translatable.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <utility>

#include "rules/Vaultacre.hpp"

namespace tollmark {

namespace {
// Builds the board, keeps the roster and plays a move from die to bankruptcy. move_player sets the
// new position through determine_new_pos, which may pay out at GO; does_player_owe_rent then leads
// to pay_rent and, when the money runs out, to player_is_bankrupt. These steps fill in _last_move
// as they go, while foresee_move works out such a record without changing anything. Spaces must be
// created before a move, GO first, because position 0 is treated as GO. Window hooks do nothing
// until start_gui has stored the hub.
constexpr int kThemedSpaces = kBoardSize - 1;
}

Tollmark::Tollmark(std::unique_ptr<GameWindow> master) : _master(std::move(master)) {}

// ---- Board setup -----------------------------------------------------------

void create_standard_spaces(Tollmark& game) {
  game.create_spaces(kGoPayout, {kRentTable.begin(), kRentTable.end()});
}

// The order of the calls fixes the positions: GO lands at index 0, where get_go_space and
// foresee_move look for it, and themed name i at i + 1.
void Tollmark::create_spaces(Money go_amt, const std::vector<Money>& rent_amounts) {
  create_go_space(go_amt);
  create_real_estate_spaces(rent_amounts);
}

void Tollmark::create_go_space(Money go_amt) {
  _spaces.push_back(std::make_unique<GoSpace>(go_amt, TRANSLATABLE("Space", "GO")));
}

void Tollmark::create_real_estate_spaces(const std::vector<Money>& rent_amounts) {
  assert(rent_amounts.size() >= static_cast<std::size_t>(kThemedSpaces));
  const std::vector<std::string> names = fantasy_theme();
  for (int index = 0; index < kThemedSpaces; ++index) {
    _spaces.push_back(std::make_unique<GameSpace>(names[index], rent_amounts[index]));
  }
}

GameSpace& Tollmark::get_game_space_object(int pos) {
  assert(pos >= 0 && static_cast<std::size_t>(pos) < _spaces.size());
  return *_spaces[static_cast<std::size_t>(pos)];
}

GoSpace& Tollmark::get_go_space() {
  // The cast is unchecked: it relies on the space at index 0 having been made by create_go_space.
  return static_cast<GoSpace&>(get_game_space_object(0));
}

// ---- Window life -------------------------------------------------------------

void Tollmark::start_gui() {
  assert(_master && _gui_game == nullptr);
  _master->set_title("Tollmark - Vaultacre");
  _master->set_background("brown");
  // The hooks stay silent while the hub is still being built.
  WindowHooks& hub = _master->build_hub(*this);
  _gui_game = &hub;
  _master->run_event_loop();
}

void Tollmark::quit_game() {
  if (_master) {
    _master->destroy_and_exit();
  }
  // Reached without a window, or if the window's own exit returns, so that the function keeps its
  // noreturn promise.
  std::exit(0);
}

// ---- Roster ----------------------------------------------------------------

void Tollmark::create_player(const std::string& name, Money money) {
  // The name is made unique first, since append asserts that it is new and look-ups go by name.
  // Position 0 is GO.
  _players.append(Player(repeated_name_check(name), money, 0));
}

std::string Tollmark::repeated_name_check(const std::string& name) const {
  if (!_players.contains(name)) {
    return name;
  }
  return modify_repeat_names(name, 1);
}

std::string Tollmark::modify_repeat_names(const std::string& name, long long count) const {
  // The suffix always goes on the name as given, and the first free number wins.
  for (;; ++count) {
    // With "Ann" and "Ann (1)" taken, a count starting at 1 gives "Ann (2)", not "Ann (1) (1)".
    std::string candidate = name + " (" + std::to_string(count) + ")";
    if (!_players.contains(candidate)) {
      return candidate;
    }
  }
}

Money Tollmark::get_player_account_balance(const std::string& name) const {
  return _players.at(name).get_balance();
}

int Tollmark::get_player_current_position(const std::string& name) const {
  return _players.at(name).get_position();
}

void Tollmark::set_player_current_position(const std::string& name, int pos) {
  _players.at(name).set_position(pos);
}

// ---- Turn rules ------------------------------------------------------------

void Tollmark::move_player(const std::string& name, int num_spaces) {
  assert(num_spaces >= kDieLowest && num_spaces <= kDieHighest);
  _last_move = MoveRecord{};
  // The mover is recorded before the rules run, because pass_go and pay_rent add to the record
  // only when their player matches it.
  _last_move.mover = name;
  _last_move.die = num_spaces;
  _last_move.to = get_player_current_position(name);
  if (get_player_account_balance(name) == 0) {
    return;  // bankrupt players no longer move
  }
  const int new_pos = determine_new_pos(name, num_spaces);
  set_player_current_position(name, new_pos);
  _last_move.to = new_pos;
  does_player_owe_rent(name, new_pos);
}

// Mirrors move_player and the functions it calls, so a change to the payout, rent or bankruptcy
// rules there must be repeated here.
MoveRecord Tollmark::foresee_move(const std::string& name, int num_spaces) const {
  const Player& player = _players.at(name);
  MoveRecord move;
  move.mover = name;
  move.die = num_spaces;
  move.to = player.get_position();
  if (player.get_balance() == 0) {
    return move;
  }
  const int sum = player.get_position() + num_spaces;
  move.to = sum % kBoardSize;
  if (sum > kBoardSize - 1) {
    move.go_payout = static_cast<const GoSpace&>(*_spaces.front()).get_payout();
  }
  const GameSpace& space = *_spaces[static_cast<std::size_t>(move.to)];
  const OwnerRef owner = space.get_owner();
  if (owner && move.to != 0 && owner->get().get_name() != name) {
    // The payout counts before the rent: with 30 in hand, 200 from GO and a rent of 50, the player
    // pays 50 and stays in. Without the payout it pays 30 and is bankrupt.
    const Money balance = player.get_balance() + move.go_payout;
    const Money rent = space.get_rent().value_or(0);
    move.creditor = owner->get().get_name();
    move.rent = std::min(balance, rent);
    move.bankrupt = balance <= rent;
  }
  return move;
}

bool Tollmark::is_offered_after(const MoveRecord& move) const {
  const Player& player = _players.at(move.mover);
  const GameSpace& space = *_spaces[static_cast<std::size_t>(move.to)];
  if (move.bankrupt || player.get_balance() == 0) {
    return false;  // a bankrupt player buys nothing, and does not move
  }
  // The balance is still the one before the move, so payout and rent are applied here. Called
  // after move_player, this would count them twice.
  return space.is_for_sale_with(player.get_balance() + move.go_payout - move.rent);
}

// More than a calculation: passing or landing on GO also pays the player. On the 25-space board,
// 22 plus 5 gives 27 and wraps to 2; a sum of exactly 25 lands on GO and is paid too.
int Tollmark::determine_new_pos(const std::string& name, int num_spaces) {
  int sum = num_spaces + get_player_current_position(name);
  if (sum > kBoardSize - 1) {
    sum -= kBoardSize;
    pass_go(name);  // paid before any rent, so the rent sees the payout
  }
  return sum;
}

void Tollmark::pass_go(const std::string& name) {
  const Money payout = get_go_space().get_payout();
  // set_balance takes a change to add, not a new total; transfer_money relies on the same with its
  // negative amount.
  get_player_object(name).set_balance(payout);
  if (_last_move.mover == name) {
    _last_move.go_payout += payout;
  }
}

void Tollmark::does_player_owe_rent(const std::string& name, int pos) {
  GameSpace& space = get_game_space_object(pos);
  const OwnerRef owner = space.get_owner();
  if (!owner || pos == 0) {
    return;
  }
  Player& creditor = owner->get();
  if (creditor.get_name() == name) {
    return;
  }
  pay_rent(name, *space.get_rent(), creditor);
}

void Tollmark::pay_rent(const std::string& name, Money rent, Player& owner) {
  Player& payer = get_player_object(name);
  const Money balance = payer.get_balance();
  const bool moving = _last_move.mover == name;
  if (moving) {
    _last_move.creditor = owner.get_name();
    _last_move.rent = std::min(balance, rent);
  }
  // Strictly greater: a rent equal to the balance takes everything and bankrupts the payer, so 50
  // against 50 ends at 0.
  if (balance > rent) {
    transfer_money(payer, owner, rent);
    return;
  }
  // Everything goes to the creditor first, so it already counts as having
  // money when the end of the game is checked.
  transfer_money(payer, owner, balance);
  if (moving) {
    _last_move.bankrupt = true;
  }
  player_is_bankrupt(name);
}

void Tollmark::transfer_money(Player& sender, Player& receiver, Money amount) {
  sender.set_balance(-amount);
  receiver.set_balance(amount);
}

void Tollmark::player_is_bankrupt(const std::string& name) {
  set_player_bankrupt_color(name);
  for (const auto& space : _spaces) {
    const OwnerRef owner = space->get_owner();
    if (owner && owner->get().get_name() == name) {
      // The owner is cleared before the hook runs, so the window is handed a space that is already
      // free.
      space->set_owner(std::nullopt);
      set_space_bankrupt_color(*space);
    }
  }
  gui_check_for_end_game();
}

bool Tollmark::buy_space(const std::string& name) {
  Player& player = get_player_object(name);
  return get_game_space_object(player.get_position()).try_to_buy(player);
}

std::string Tollmark::check_game_over() const {
  // Same answer as counting get_active_players(), without walking the whole
  // roster once a second player with money has been found.
  const Player* only = nullptr;
  for (const Player& player : _players) {
    if (player.get_balance() > 0) {
      if (only != nullptr) {
        return "";
      }
      only = &player;
    }
  }
  // An empty string means either that several players have money or that none has; a name means
  // exactly one does.
  return only != nullptr ? only->get_name() : "";
}

std::vector<std::string> Tollmark::get_active_players() const {
  std::vector<std::string> active;
  for (const Player& player : _players) {
    if (player.get_balance() > 0) {
      active.push_back(player.get_name());
    }
  }
  return active;
}

// ---- Window hooks ----------------------------------------------------------

void Tollmark::set_player_bankrupt_color(const std::string& name) {
  if (gui_is_active()) {
    _gui_game->player_bankrupt(name);
  }
}

void Tollmark::set_space_bankrupt_color(GameSpace& space) {
  if (gui_is_active()) {
    _gui_game->empty_bankrupt_space(space);
  }
}

void Tollmark::gui_check_for_end_game() {
  if (gui_is_active()) {
    _gui_game->check_for_winner();
  }
}

}  // namespace tollmark
