#pragma once

// The words a reader is told. What is told unasked is kept short: a round of
// four players has to be said in the few seconds a player gives it, at a
// screen reader's everyday rate. What a reader looks up (the recent moves)
// is said in full.

#include <string>
#include <vector>

#include "rules/MoveRecord.hpp"

namespace tollmark::phrases {

// Parts of one sentence: "plus 200", "paid Bob 75" make "Plus 200, paid Bob 75."
std::string sentence(const std::vector<std::string>& parts);

// Where a move took the mover: "Ann 4, Fairy Meadow".
std::string landing(const MoveRecord& move, const std::string& place);
// What the rules did to the mover on arrival: "plus 200", "paid Bob 75",
// "paid Bob 30, bankrupt"; none for a plain landing.
std::vector<std::string> outcome(const MoveRecord& move);
// A computer player's move, for the end of the round: "Bob 3 Trolls Tower,
// paid Ann 75".
std::string computer_move(const MoveRecord& move, const std::string& place);
// "for sale at 375"
std::string offer(Money price);

// The recent moves, in full: "Ann rolled 4 to Fairy Meadow, paid 75 rent to
// Bob, has 925".
std::string move_line(const MoveRecord& move, const std::string& place, Money money_after);

// About how long a screen reader takes to say `text` at its everyday rate,
// the pause after it included.
int speech_ms(const std::string& text);

}  // namespace tollmark::phrases
