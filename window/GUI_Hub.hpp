// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The window side's chief header: every component, for the program and the
// tools that build the window whole. The hub itself is GuiHub.hpp.

#include "window/GuiAddPlayerButton.hpp"
#include "window/GuiBuyButton.hpp"
#include "window/GuiDiceButton.hpp"
#include "window/GuiGameBoard.hpp"
#include "window/GuiGameLogic.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiLookups.hpp"
#include "window/GuiOwnerMarks.hpp"
#include "window/GuiPlayer.hpp"
#include "window/GuiPlayerMovement.hpp"
#include "window/GuiSpaces.hpp"
#include "window/GuiStatWindow.hpp"
#include "window/GuiWindow.hpp"
#include "window/TokenOutlines.hpp"
