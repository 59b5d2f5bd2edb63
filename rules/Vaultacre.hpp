// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The game rules: board, roster, the rules of a move, the order of turns and
// the computer player's decisions.

#include "rules/Amounts.hpp"
#include "rules/Board.hpp"
#include "rules/CanvasItemId.hpp"
#include "rules/ComputerPlayer.hpp"
#include "rules/FantasyTheme.hpp"
#include "rules/GameSpace.hpp"
#include "rules/GameWindow.hpp"
#include "rules/Money.hpp"
#include "rules/Player.hpp"
#include "rules/PlayerMap.hpp"
#include "rules/RandomSource.hpp"
#include "rules/Tollmark.hpp"
#include "rules/TurnSequence.hpp"
