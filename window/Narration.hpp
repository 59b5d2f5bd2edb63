// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader reads of the window and what it is told as play goes
// on, composed in one place from the game's state. The code that draws and
// recolours never describes; it tells this what happened, or asks it to read
// the game again once the state has changed.
//
// A reader speaks every sentence it is told, in turn, and stops at the next
// key, so what is told keeps pace with play: a player's own move at once,
// the computer players' moves together when the turn comes back to a human,
// the turn and the offer once. A round that would run long is told in
// fewer words, never by running numbers together or leaving out who did
// what. When no human is playing any more, computer
// players move faster than words, and the reader hears the gist whenever it
// has finished the last sentence. Every move also goes, in full, into the
// list of recent moves, which a reader can look up at any time.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/Phrases.hpp"
#include "window/toolkit/ScreenReader.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

class Narration {
 public:
  Narration(ScreenReader& reader, TopLevel& top, Tollmark& tollmark);

  // ---- What the parts of the window read as. ----
  // "Fairy Meadow, rent 75, price 375, owned by Ann"; GO as what it pays.
  std::string space_reading(const GameSpace& space) const;
  // "Ann, Dragon, on GO", with ", bankrupt" once she has no money.
  std::string token_reading(const Player& player) const;
  // The current player's read-out: "Ann, 1000 dollars, on Fairy Meadow, rent
  // 75, price 375".
  std::string current_player_reading(const std::string& name) const;

  // Reads every space again, and the tokens of `players`, from the game's
  // state; a reader following any of them is told what changed.
  void describe_board(const std::vector<std::string>& players = {});
  // A new player's token, read by its name and `icon` from now on.
  void add_token(const std::string& name, const std::string& icon);
  // The text item that shows the current player, and reading it for `name`.
  void set_current_read_out(ItemId read_out) { _current_read_out = read_out; }
  void describe_current_player(const std::string& name);
  void describe_die(ItemId die, int face) { _reader.set_reading(die, phrases::die_reading(face)); }
  // The list of recent moves, read last, and the key that repeats the last
  // round (pressed again, the recent moves).
  void create_recent_moves();
  static constexpr const char* kRecentMovesKey = "F2";

  // ---- What happens, as it happens. ----
  void player_joined(const std::string& name);
  // The token is about to walk: `foreseen` is what the rules will do once it
  // has (Tollmark::foresee_move). A player who rolled for themselves hears
  // all of it at once, as the token sets off.
  void move_begins(const MoveRecord& foreseen);
  // The rules have moved the mover (Tollmark::get_last_move); `winner` is set
  // when the move decided the game.
  void move_ended(const std::string& winner);
  void purchase(const std::string& buyer);
  void fortune(const phrases::Fortune& fortune);
  // The turn has come to a human, who will roll next: the round is over.
  void turn_comes_to_human(const std::string& name);
  // The game closes its window by itself.
  void closing();
  // The window's key: the last round, or, pressed twice in a row, the
  // recent moves, newest first.
  void repeat();
  // The player zoomed the view, or switched high contrast: told in a word,
  // as the key's answer.
  void zoomed(double zoom);
  void contrast_switched(bool on);

  // Who has the most money now: "Bob leads with 2400" ("" without players).
  std::string standing() const;

 private:
  std::string space_name(int position) const;
  // A space's name with its rent and price; GO's name alone.
  static std::string with_terms(const GameSpace& space);
  bool is_human(const std::string& name) const;
  bool humans_playing() const;
  // How long the round may be told for, in all.
  int round_budget_ms() const;
  // The computer players' part of the round not told yet, in `detail`.
  std::vector<std::string> round_parts(phrases::Detail detail) const;
  void tell_while_silent();
  // Whether `name` may buy where they stand.
  bool offered_to(const std::string& name) const;
  // A line of the recent moves.
  void note(const std::string& line);
  // The recent moves of the round being played now make the last round.
  void end_round();
  void tell(const std::string& sentence);
  // While no human is playing: the gist, whenever the reader is free.
  void keep_pace();
  void catch_up_with_player();

  ScreenReader& _reader;
  TopLevel& _top;  // the game's clock
  Tollmark& _tollmark;
  std::map<std::string, std::string> _icons;  // by player name
  std::optional<ItemId> _current_read_out;

  // The recent moves, newest last. They always hold the last whole round and
  // the one being played, and at least kRecentKept lines.
  std::vector<std::string> _recent;
  std::size_t _last_round_from = 0;  // where in _recent the last whole round begins
  std::size_t _round_from = 0;       // and where the one being played begins
  std::size_t _moves_this_round = 0;
  long long _repeat_pressed_at = -1;  // the press count when the key was last pressed

  // The computer players' part of the round, waiting for its end, and the
  // fortunes and the winner meanwhile.
  std::vector<phrases::ComputerTurn> _computer_turns;
  std::vector<phrases::Fortune> _fortunes;
  std::string _won_news;
  // The human's own move as told when it began: should the rules have played
  // it otherwise (a purchase while the token walked), it is told again.
  std::optional<MoveRecord> _own_foreseen;
  // How long what was told of the round so far takes to say.
  int _round_ms = 0;
  // The computer players who move in this round, and how many have moved.
  std::size_t _round_computers = 0;
  std::size_t _computers_moved = 0;
  // A round of a human and this many computer players fits the eight seconds
  // a player gives it.
  static constexpr std::size_t kComputersInBudget = 3;
  // What each computer player beyond those adds to the round's time.
  static constexpr int kFurtherComputerMs = 1400;
  // Whether the human who rolls next was told, with their own move, that
  // they may buy.
  struct Offer {
    std::string player;
    bool for_sale = false;
  };
  std::optional<Offer> _offer_told;

  // While no human is playing: what must be said at the next chance (each
  // bankruptcy, the fortune, the winner), and when the reader will have said
  // what it was told, on the game's clock (TopLevel::paused_ms).
  std::vector<std::string> _news;
  long long _reader_free_at = 0;
  long long _presses_seen = 0;
  long long _standing_told_at = 0;
  long long _reader_updated_at = 0;
  bool _won = false;
};

}  // namespace tollmark
