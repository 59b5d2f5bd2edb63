// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiHub.hpp"

#include "window/GuiAddPlayerButton.hpp"
#include "window/GuiBuyButton.hpp"
#include "window/GuiDiceButton.hpp"
#include "window/GuiGameBoard.hpp"
#include "window/GuiGameLogic.hpp"
#include "window/GuiLook.hpp"
#include "window/GuiOwnerMarks.hpp"
#include "window/GuiPlayerMovement.hpp"
#include "window/GuiSpaces.hpp"
#include "window/GuiStatWindow.hpp"
#include "window/Narration.hpp"
#include "window/Phrases.hpp"

namespace tollmark {

// Builds the canvas, the reader and the window components, then passes the game's hooks on to the
// turn controller. Components receive this hub while it is still being filled, so each may ask
// only for what was built before it. The hooks need the controller, which is among the last to be
// built, so none may arrive during construction.
GuiHub::GuiHub(TopLevel& master, RandomSource& random, Tollmark& tollmark)
    : _top(master),
      _random(random),
      _canvas(std::make_unique<Canvas>(master, kCanvasWidth, kCanvasHeight, kTokenImageBytes)),
      _reader(std::make_unique<ScreenReader>(*_canvas)),
      _tollmark(tollmark),
      _narration(std::make_unique<Narration>(*_reader, master, _tollmark)) {
  _reader->set_reading_name(phrases::playing_area());
  create_game_board();
  _stats = std::make_unique<GuiStatWindow>(*_canvas, *_reader, _tollmark);
  _add_button = std::make_unique<GuiAddPlayerButton>(*_canvas, _tollmark, *this);
  // Its constructor already asks this hub for the reader and the narration.
  _dice_button = std::make_unique<GuiDiceButton>(*_canvas, *this);
  _buy_button = std::make_unique<GuiBuyButton>(*_canvas, _tollmark, *this);
  _player_movement =
      std::make_unique<GuiPlayerMovement>(*_dice_button, *_canvas, master, _tollmark);
  // Last: the turn controller fetches all of the above from the hub.
  _logic = std::make_unique<GuiGameLogic>(*_canvas, _tollmark, *this);
  // The narration is built before the stat window, so it gets this only now.
  _narration->set_current_read_out(_stats->current_read_out());
  _narration->describe_board();
  _narration->create_recent_moves();
  _look = std::make_unique<GuiLook>(*_canvas, *_narration);
  _canvas->pack();
}

// Defined here, where the component types are complete; the header only declares most of them, and
// unique_ptr needs the full type to delete.
GuiHub::~GuiHub() = default;

void GuiHub::create_game_board() {
  // Both builders are gone when this function returns; the items they drew stay on the canvas.
  GuiGameBoard board(*_canvas);
  GuiSpaces spaces(*_canvas, *_reader, _tollmark);
  // Above every tile and label, below every token.
  _owner_marks = std::make_unique<GuiOwnerMarks>(*_canvas, _tollmark);
}

void GuiHub::update_stats() {
  _stats->build_player_color_key();
  _stats->set_all_stat();
}

void GuiHub::player_bankrupt(const std::string& name) {
  get_logic().player_bankrupt(name);
  // Told only after the controller has emptied the token's fill and moved its colour to the
  // outline.
  _stats->token_recoloured(name);
}

void GuiHub::empty_bankrupt_space(GameSpace& space) {
  get_logic().empty_bankrupt_space(space);
}

void GuiHub::check_for_winner() {
  get_logic().check_for_winner();
}

}  // namespace tollmark
