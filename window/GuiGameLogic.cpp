// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiGameLogic.hpp"

#include <algorithm>

#include "window/GuiAddPlayerButton.hpp"
#include "window/GuiBuyButton.hpp"
#include "window/GuiDiceButton.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiLookups.hpp"
#include "window/GuiOwnerMarks.hpp"
#include "window/GuiPlayerMovement.hpp"
#include "window/GuiStatWindow.hpp"
#include "window/Narration.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
constexpr int kAiPauseMs = 100;
}  // namespace

GuiGameLogic::GuiGameLogic(Canvas& canvas, Tollmark& tollmark, GuiHub& hub)
    : _canvas(canvas),
      _tollmark(tollmark),
      _hub(hub),
      _stats(hub.get_stats()),
      _movement(hub.get_player_movement()),
      _add_button(hub.get_add_button()),
      _dice_button(hub.get_dice_button()),
      _buy_button(hub.get_buy_button()) {}

// ---- Turns -------------------------------------------------------------------

void GuiGameLogic::move_player(int num_spaces) {
  if (_cur_player_name.empty()) {
    _add_button.add_player_button_press();
    set_cur_player();
    return;
  }
  const std::string mover = _cur_player_name;
  Narration& narration = _hub.get_narration();
  const bool was_over = _game_over;
  const MoveRecord foreseen = _tollmark.foresee_move(mover, num_spaces);
  if (foreseen.bankrupt && is_last_human(mover)) {
    // Computer players play on to the end, and the die comes back only if
    // someone joins: a keyboard left with the die goes where a new player
    // begins, and stays there. It goes before the move is told, so that a
    // reader announcing where it went does not cut the move short.
    _add_button.take_keyboard_from(_dice_button.button());
  }
  narration.move_begins(foreseen);
  _movement.move_player(mover, num_spaces);
  // The fade handles waiting clicks, so a player may have been added (and made
  // current) while the token walked. The walk was the mover's, so the rules
  // move is too; the newcomer then keeps the turn and waits for a roll.
  _tollmark.move_player(mover, num_spaces);
  {
    const Player& moved = get_players(_tollmark).at(mover);
    _record.move(_tollmark, _tollmark.get_last_move(),
                 _tollmark.get_game_space_object(moved.get_position()).is_for_sale_to(moved));
  }
  narration.describe_board({mover});
  narration.move_ended(_game_over && !was_over ? _tollmark.check_game_over() : "");
  if (_cur_player_name != mover) {
    set_cur_player(_cur_player_name);
    if (!get_players(_tollmark).at(_cur_player_name).get_ai()) {
      _record.turn(_tollmark, _cur_player_name);
      narration.turn_comes_to_human(_cur_player_name);
    }
    _dice_button.show_dice();
    return;
  }
  next_player_turn(mover);
  check_for_ai_logic();
}

void GuiGameLogic::next_player_turn(const std::string& cur_player) {
  const PlayerMap& players = get_players(_tollmark);
  const std::optional<std::size_t> next = next_turn(players, players.index_of(cur_player));
  if (!next) {
    _cur_player_name = cur_player;  // no one has money: nobody to show
    return;
  }
  set_cur_player(players.at_index(*next).get_name());
}

void GuiGameLogic::set_cur_player(const std::optional<std::string>& name) {
  if (name) {
    _cur_player_name = *name;
  } else {
    _cur_player_name = get_players(_tollmark).at_index(0).get_name();
  }
  _stats.show_cur_player_stats(_cur_player_name);
  _hub.get_narration().describe_current_player(_cur_player_name);
  _buy_button.set_buy_button_color(_cur_player_name);
}

void GuiGameLogic::buy_space() {
  if (_cur_player_name.empty()) {
    return;
  }
  if (_tollmark.buy_space(_cur_player_name)) {
    _record.purchase(_tollmark, _cur_player_name);
    _buy_button.modify_space_color(_cur_player_name);
    _buy_button.set_buy_button_color(_cur_player_name);
    _stats.show_cur_player_stats(_cur_player_name);
    Narration& narration = _hub.get_narration();
    narration.describe_board();
    narration.describe_current_player(_cur_player_name);
    narration.purchase(_cur_player_name);
  }
}

std::string GuiGameLogic::token_fill(const std::string& name) const {
  return _canvas.fill(*_tollmark.get_player_object(name).get_gui_element());
}

void GuiGameLogic::player_bankrupt(const std::string& name) {
  const ItemId token = *_tollmark.get_player_object(name).get_gui_element();
  const std::string color = _canvas.fill(token);
  if (!color.empty()) {
    _canvas.set_fill(token, "");
    _canvas.set_outline(token, color);
  }
}

void GuiGameLogic::empty_bankrupt_space(GameSpace& space) {
  const ItemId tile = *space.get_gui_element();
  const std::string color = _canvas.fill(tile);
  _canvas.set_fill(tile, "");
  _canvas.set_outline(tile, color);
  _hub.get_owner_marks().show_owner(space);
}

void GuiGameLogic::check_for_winner() {
  const std::string winner = _tollmark.check_game_over();
  if (!winner.empty()) {
    game_is_over(winner);
  }
}

void GuiGameLogic::game_is_over(const std::string& winner) {
  const std::string color = token_fill(winner);
  for (const auto& space : get_spaces(_tollmark)) {
    _canvas.set_fill(*space->get_gui_element(), color);
  }
  _game_over = true;
  _record.won(_tollmark, winner);
}

// ---- Computer player ---------------------------------------------------------

void GuiGameLogic::check_for_ai_logic() {
  if (!get_players(_tollmark).at(_cur_player_name).get_ai()) {
    _record.turn(_tollmark, _cur_player_name);
    _hub.get_narration().turn_comes_to_human(_cur_player_name);
    _dice_button.show_dice();
    return;
  }
  _dice_button.hide_dice();
  do_ai_logic();
}

void GuiGameLogic::do_ai_logic() {
  if (_in_ai_chain) {
    // This turn comes from the roll of a computer turn still on the stack; the
    // chain plays it as soon as that roll has returned.
    _ai_turn_waiting = true;
    return;
  }
  run_ai_chain();
}

void GuiGameLogic::run_ai_chain() {
  struct ChainScope {
    bool& flag;
    explicit ChainScope(bool& in_chain) : flag(in_chain) { flag = true; }
    ~ChainScope() { flag = false; }
  } scope(_in_ai_chain);

  // Had each turn run inside the roll of the turn before, the pause after each
  // roll would come only once every later turn had finished: so they are owed
  // here and paid together, innermost first, once the chain has ended.
  long long pauses_owed = 0;
  do {
    _ai_turn_waiting = false;
    if (play_one_ai_turn()) {
      ++pauses_owed;
    }
  } while (_ai_turn_waiting);
  for (; pauses_owed > 0; --pauses_owed) {
    _hub.top().pause(kAiPauseMs);
  }
}

bool GuiGameLogic::play_one_ai_turn() {
  try {
    if (should_ai_buy_space()) {
      buy_space();
      _hub.top().pause(kAiPauseMs);
    }
    if (ai_victory_lap()) {
      _dice_button.roll_dice();
      return true;
    }
  } catch (const WindowClosed&) {
    throw;  // the window is gone: nothing more is to be played or waited for
  } catch (...) {
    // A failed turn ends where it failed and play goes on from what it left.
    _ai_turn_waiting = false;
    _hub.top().report_current_failure(language::fill(
        language::translated("Failures", "a computer turn of '%1' failed"), {_cur_player_name}));
  }
  return false;
}

bool GuiGameLogic::ai_victory_lap() {
  ++_computer_turns;
  if (award_is_due(_victory_lap)) {
    pick_arbitrary_winner();
  }
  const bool humans = humans_active();
  _lap_max = lap_max_after(_lap_max, humans);
  _victory_lap = count_computer_turn(_victory_lap, humans, _game_over);
  if (quit_is_due(_victory_lap, _lap_max)) {
    _record.quit(_tollmark);
    _hub.get_narration().closing();
    _tollmark.quit_game();
  }
  return true;
}

bool GuiGameLogic::is_last_human(const std::string& name) const {
  const PlayerMap& players = get_players(_tollmark);
  return !players.at(name).get_ai() &&
         std::none_of(players.begin(), players.end(), [&name](const Player& player) {
           return !player.get_ai() && takes_turns(player) && player.get_name() != name;
         });
}

bool GuiGameLogic::humans_active() const {
  const std::optional<std::size_t> human =
      find_human_with_money(get_players(_tollmark), _human_hint);
  if (human) {
    _human_hint = *human;
  }
  return human.has_value();
}

void GuiGameLogic::pick_arbitrary_winner() {
  PlayerMap& players = get_players(_tollmark);
  const std::vector<std::string> left =
      tollmark::pick_arbitrary_winner(players, players.at(_cur_player_name));
  _record.fortune(_tollmark, _cur_player_name, left);
  Narration& narration = _hub.get_narration();
  narration.describe_current_player(_cur_player_name);
  narration.fortune({_cur_player_name, left});
}

bool GuiGameLogic::should_ai_buy_space() {
  const int pos = _tollmark.get_player_current_position(_cur_player_name);
  return tollmark::should_ai_buy_space(
      _tollmark.get_player_account_balance(_cur_player_name), pos,
      get_spaces(_tollmark)[static_cast<std::size_t>(pos)]->get_purchase_amt(), _hub.random());
}

}  // namespace tollmark
