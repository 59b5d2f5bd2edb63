#pragma once

// The game rules: board, roster, the rules of a move, the order of turns and
// the computer player's decisions.

#include <array>

#include "rules/CanvasItemId.hpp"
#include "rules/ComputerPlayer.hpp"
#include "rules/GameSpace.hpp"
#include "rules/GameWindow.hpp"
#include "rules/Money.hpp"
#include "rules/Player.hpp"
#include "rules/PlayerMap.hpp"
#include "rules/RandomSource.hpp"
#include "rules/Tollmark.hpp"
#include "rules/TurnSequence.hpp"

namespace tollmark {

inline constexpr Money kGoPayout = 200;
inline constexpr Money kStartingMoney = 1000;

// Three spaces at each of eight rents, cheapest first.
inline constexpr std::array<Money, 24> kRentTable = {50,  50,  50,  75,  75,  75,  100, 100,
                                                     100, 150, 150, 150, 200, 200, 200, 250,
                                                     250, 250, 300, 300, 300, 350, 350, 350};

}  // namespace tollmark
