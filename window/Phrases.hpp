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
inline constexpr const char* kPlayingArea = "playing area";
inline constexpr const char* kBoard = "board";
inline constexpr const char* kNewPlayer = "new player";
inline constexpr const char* kNewPlayerName = "new player name";
inline constexpr const char* kNewPlayerColour = "new player color";
inline constexpr const char* kNewPlayerType = "new player type";
inline constexpr const char* kNewPlayerShape = "new player icon";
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
// "Ann joined, human. Ann's turn."
std::string joined(const std::string& name, bool human);
std::string has_won(const std::string& winner);
std::string is_bankrupt(const std::string& name);
// A purchase, in the recent moves: "Ann bought Fairy Meadow for 375, has 625".
std::string purchase_line(const std::string& buyer, const std::string& space, Money price,
                          Money balance);
// A purchase told: "Ann bought Fairy Meadow, has 625."
std::string purchase(const std::string& buyer, const std::string& space, Money balance);
std::string fortune(const std::string& winner, Money award, Money cut_to);
// "Ann's turn, for sale."
std::string turn(const std::string& name, bool for_sale);
// The recent moves, newest first, told on the key that asks for them.
std::string recent_moves(const std::vector<std::string>& newest_last);
// Who has the most money: "Bob leads with 2400".
std::string standing(const std::string& leader, Money balance);
std::string closing();

// Parts of one sentence: {"Ann 4 Fairy Meadow", "Bob has won the game"}
// make "Ann 4 Fairy Meadow, Bob has won the game." Tight, a part that starts
// with its die follows the one before without a pause: the number parts them.
std::string sentence(const std::vector<std::string>& parts, bool tight = false);

// Where a player's own roll takes them, for the player who rolled, said as
// the token lands: "4 Fairy Meadow for sale", "Ann 6 Halfling Holm". The
// name is said when several humans share the keyboard.
std::string landing(const std::string& mover, int die, const std::string& place, bool with_name,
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
// How much of a turn is said: a round that would run long is told briefly,
// and one that would still run long, tightly.
enum class Detail {
  full,   // "Cid buys Lichs Domain, 2 Ogres Pit paid Bob 200"
  brief,  // no space name with a purchase (it is where the player was last heard
          // of), no GO payout, no amount in a rent paid to another computer
          // player: "Cid buys, 2 Ogres Pit paid Bob"
  tight,  // besides, no name but with a purchase: the computer players move in
          // turn order, which the player knows; no rent between computer
          // players, only what a human is paid: "2 Ogres Pit"; and no pause
          // between turns
};
std::string computer_turn(const ComputerTurn& turn, Detail detail);
// What the rules did on arrival: "plus 200", "paid Bob 50", "bankrupt".
// Told tightly, a payout at GO is left out: the place said shows it.
std::vector<std::string> outcome(const MoveRecord& move, Detail detail = Detail::full);

// The recent moves, in full: "Ann rolled 4 to Fairy Meadow, paid 75 rent to
// Bob, has 925".
std::string move_line(const MoveRecord& move, const std::string& place, Money money_after);

// About how long a screen reader takes to say `text` at its everyday rate,
// with the pause before whatever it says next: within half a second either
// way for the sentences of a round.
int speech_ms(const std::string& text);

}  // namespace tollmark::phrases
