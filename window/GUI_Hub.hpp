#pragma once

// Everything drawn and clicked.

#include <memory>

#include "window/GuiAddPlayerButton.hpp"
#include "window/GuiBuyButton.hpp"
#include "window/GuiDiceButton.hpp"
#include "window/GuiGameBoard.hpp"
#include "window/GuiGameLogic.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiLookups.hpp"
#include "window/GuiPlayer.hpp"
#include "window/GuiPlayerMovement.hpp"
#include "window/GuiSpaces.hpp"
#include "window/GuiStatWindow.hpp"
#include "window/GuiWindow.hpp"
#include "window/TokenOutlines.hpp"

namespace tollmark {

// The window the program runs in: real randomness, real pauses, a real event loop.
inline std::unique_ptr<GameWindow> make_game_window() {
  return std::make_unique<GuiWindow>();
}

}  // namespace tollmark
