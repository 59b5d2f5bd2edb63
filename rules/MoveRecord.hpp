// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "rules/Money.hpp"

namespace tollmark {

// What one move did, noted by the rules as it happens, so that whoever tells
// of the move need not work it out again from the balances.
struct MoveRecord {
  std::string mover;
  int die = 0;
  int to = 0;
  Money go_payout = 0;  // paid for passing or landing on GO
  Money rent = 0;       // paid to `creditor`: everything the mover had, if bankrupt
  std::string creditor;
  bool bankrupt = false;

  friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

}  // namespace tollmark
