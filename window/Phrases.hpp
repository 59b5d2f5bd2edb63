// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The words a reader is told. What is told unasked is kept short: a screen
// reader at its everyday rate says about 18 letters a second, pauses at every
// comma, and a player's move has to be said before the player, who hears it
// after their key's own echo, presses the next key; the computer players'
// moves have to fit what is left of a round. What a reader looks up (the
// recent moves) is said in full.

#include <string>
#include <vector>

#include "rules/Money.hpp"
#include "rules/MoveRecord.hpp"

namespace tollmark::phrases {

// ---- What the parts of the window read as. ----
// The names of the window's parts that show no text of their own.
std::string playing_area();
std::string board();
std::string new_player();
std::string new_player_name();
std::string new_player_colour();
std::string new_player_type();
std::string new_player_shape();
// GO, by what it pays: "GO, collect 200 on passing".
std::string go_reading(const std::string& name, Money payout);
// A space with its terms: "Fairy Meadow, rent 75, price 375".
std::string with_terms(const std::string& name, Money rent, Money price);
// A space on the board, by its terms and owner: "..., owned by Ann" or "..., free".
std::string space_reading(const std::string& with_terms, const std::string& owner);
// "Ann, Dragon, on GO", with ", bankrupt" once she has no money; the shape
// is left out while unknown.
std::string token_reading(const std::string& name, const std::string& shape,
                          const std::string& place, bool bankrupt);
std::string die_reading(int face);
// The current player's read-out: "Ann, 1000 dollars, on " and where she
// stands, a space with its terms.
std::string current_player_reading(const std::string& name, Money balance,
                                   const std::string& place);
// What a reader calls the list of recent moves.
std::string recent_moves_name();

// ---- What is told as it happens. ----
// Every sentence told unasked is made so that it means one thing heard: two
// numbers never follow one another without a word or a pause between them,
// and whoever moved, paid or went bankrupt is named.

// "Ann joined, human. Ann's turn."
std::string joined(const std::string& name, bool human);
std::string has_won(const std::string& winner);
// A bankruptcy, with everything the player had going to its creditor:
// "Cid paid Dan 30 and is bankrupt".
std::string bankruptcy(const std::string& name, const std::string& creditor, Money rent);
// A purchase, in the recent moves: "Ann bought Fairy Meadow for 375, has 625".
std::string purchase_line(const std::string& buyer, const std::string& space, Money price,
                          Money balance);
// A purchase told: "Ann bought Fairy Meadow, has 625."
std::string purchase(const std::string& buyer, const std::string& space, Money balance);
// "Ann's turn, for sale.", or as parts of a sentence.
std::string turn(const std::string& name, bool for_sale);
std::vector<std::string> turn_parts(const std::string& name, bool for_sale);
// The recent moves, newest first, told on the key that asks for them.
std::string recent_moves(const std::vector<std::string>& newest_last);
// The last whole round, oldest first, told on the key that repeats it.
std::string last_round(const std::vector<std::string>& oldest_first);
// What a reader learns of the window's own keys: `repeat`, and the keys that
// zoom and switch high contrast.
std::string keys_description(const std::string& repeat);
// The view zoomed to `zoom` times its fitted size: "Zoom 150%."
std::string zoomed(double zoom);
// "High contrast on." or "High contrast off."
std::string high_contrast(bool on);
// Who has the most money: "Bob leads with 2400", "Bob and Cid lead with 1000".
std::string standing(const std::vector<std::string>& leaders, Money balance);
std::string closing();

// "Ann", "Ann and Bob", "Ann, Bob and Cid".
std::string names(const std::vector<std::string>& names);

// Parts of one sentence: {"Ann 4 Fairy Meadow", "Bob has won the game"}
// make "Ann 4 Fairy Meadow, Bob has won the game." Each part is a clause of
// its own, so a translation orders the words within it.
std::string sentence(const std::vector<std::string>& parts);

// How much of a round is said: a round that would run long is told briefly,
// and one that would still run long, tightly. Whatever the form, every mover
// is named, every bankruptcy with its creditor, and every amount a human
// gains or loses.
enum class Detail {
  full,   // "Cid buys Lichs Domain, 2 Ogres Pit, plus 200, paid Bob 200"
  brief,  // no space name with a purchase (it is where the player was last heard
          // of), no GO payout of a computer player, no amount in a rent paid to
          // another computer player: "Cid buys, 2 Ogres Pit, paid Bob"
  tight,  // besides, no die, no rent between computer players unless it
          // bankrupts the payer, and fortunes in a row told together: "Cid
          // Ogres Pit"
  least,  // besides, no purchases, which only the recent moves keep
};

// A human's own roll, told as the token sets off, with everything the move
// will do: "4 Fairy Meadow, plus 200, for sale", "Ann 6 Goblin Cave, paid Bob
// 30 and is bankrupt". The name is said when several humans share the
// keyboard, and always with a bankruptcy.
std::string own_move(const MoveRecord& move, const std::string& place, bool with_name,
                     bool for_sale);

// A computer player's turn: a purchase where it stood, then its move.
struct ComputerTurn {
  std::string player;
  std::string bought;  // the space bought before rolling, if any
  bool moved = false;
  MoveRecord move;
  std::string place;
  bool paid_a_human = false;
};
std::string computer_turn(const ComputerTurn& turn, Detail detail);

// The award: `winner` gains `award`, and `left` (every other player who had
// money) are left with `left_with`.
struct Fortune {
  std::string winner;
  std::vector<std::string> left;
};
// "Bob gets a fortune of 100000, Ann and Cid are left with 25".
std::string fortune(const Fortune& fortune, Money award, Money left_with);
// Fortunes told in a round: told tightly, several in a row become one part.
std::vector<std::string> fortunes(const std::vector<Fortune>& fortunes, Money award,
                                  Money left_with, Detail detail);

// The recent moves, in full: "Ann rolled 4 to Fairy Meadow, paid 75 rent to
// Bob, has 925".
std::string move_line(const MoveRecord& move, const std::string& place, Money money_after);

}  // namespace tollmark::phrases
