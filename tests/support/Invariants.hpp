// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"

namespace tollmark {

class GuiHub;

// What a test remembers about one game between looks at it: the money, the
// positions and the owners seen last, who has gone bankrupt, and where each
// token stood when it joined.
//
// Money is accounted in steps: between two looks the total may change only
// by $1000 per player who joined, $200 per pass of GO (a mover's position
// going down), minus the price of every space that changed hands, or by the
// computer players' award, which falls due at every computer turn that begins
// with the counter at kAwardLap. The test must look often enough that no step holds
// more than one move, one purchase or the award: at every pause, and just
// before and after every click it delivers while a move is under way. Then
// money that appears or vanishes anywhere shows as a total that does not add up.
class Ledger {
 public:
  // Checks money, ownership and bankruptcy against the last look and takes
  // the present state as the new one. Safe in the middle of a move (at a pause
  // or a forced redraw), as nothing is half-changed there.
  std::vector<std::string> observe(Tollmark& game, GuiHub& hub);

  // Where each player's token stood when it was first seen, in roster order.
  const std::vector<std::vector<double>>& token_homes() const { return _token_homes; }

 private:
  struct Look {
    std::vector<Money> balances;
    std::vector<int> positions;
    std::vector<std::optional<std::size_t>> owners;  // roster index, by space
    Money total = 0;
    int victory_lap = 0;
    long long computer_turns = 0;
  };
  std::optional<Look> _last;
  std::set<std::string> _bankrupt;
  std::vector<std::vector<double>> _token_homes;
};

// Everything that must hold between actions, when no move or computer turn is
// under way: the ledger's checks, plus tokens on their players' spaces, owned
// tiles in their owners' colours, no trail left behind and the roll button
// in reach (unless the window is gone). Empty when all is well; otherwise one
// line per fault, for the test to print.
std::vector<std::string> check_invariants(Tollmark& game, GuiHub& hub, Ledger& ledger,
                                          bool window_closed);

}  // namespace tollmark
