// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <memory>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/ScreenReader.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

class GuiAddPlayerButton;
class GuiBuyButton;
class GuiDiceButton;
class GuiGameLogic;
class GuiLook;
class GuiOwnerMarks;
class GuiPlayerMovement;
class GuiStatWindow;
class Narration;

// Builds the canvas and every window component in a fixed order (which is
// also their stacking order) and hands the components out. It answers the
// game's window hooks through the turn controller.
class GuiHub : public WindowHooks {
 public:
  // The canvas everything is drawn on, in its own pixels.
  static constexpr double kCanvasWidth = 1400;
  static constexpr double kCanvasHeight = 1080;
  // About sixty token images: the four shapes in every automatic colour, so
  // that tokens stacked on one space in a large game are copied, not stroked.
  static constexpr std::size_t kTokenImageBytes = std::size_t{2} << 20;

  GuiHub(TopLevel& master, RandomSource& random, Tollmark& tollmark);
  ~GuiHub() override;
  GuiHub(const GuiHub&) = delete;
  GuiHub& operator=(const GuiHub&) = delete;

  void create_game_board();

  GuiStatWindow& get_stats() { return *_stats; }
  GuiAddPlayerButton& get_add_button() { return *_add_button; }
  GuiDiceButton& get_dice_button() { return *_dice_button; }
  GuiBuyButton& get_buy_button() { return *_buy_button; }
  GuiPlayerMovement& get_player_movement() { return *_player_movement; }
  GuiGameLogic& get_logic() { return *_logic; }
  GuiOwnerMarks& get_owner_marks() { return *_owner_marks; }
  Narration& get_narration() { return *_narration; }

  void update_stats();

  void player_bankrupt(const std::string& name) override;
  void empty_bankrupt_space(GameSpace& space) override;
  void check_for_winner() override;

  // For tests and tools that look at the drawing.
  Canvas& canvas() { return *_canvas; }
  // What a screen reader finds in the window and is told.
  ScreenReader& reader() { return *_reader; }
  // The window: the game's clock and its failure reports.
  TopLevel& top() { return _top; }
  // The game's chance.
  RandomSource& random() { return _random; }

 private:
  TopLevel& _top;
  RandomSource& _random;
  std::unique_ptr<Canvas> _canvas;
  std::unique_ptr<ScreenReader> _reader;  // after the canvas, which it reads
  Tollmark& _tollmark;
  std::unique_ptr<Narration> _narration;
  std::unique_ptr<GuiOwnerMarks> _owner_marks;
  std::unique_ptr<GuiStatWindow> _stats;
  std::unique_ptr<GuiAddPlayerButton> _add_button;
  std::unique_ptr<GuiDiceButton> _dice_button;
  std::unique_ptr<GuiBuyButton> _buy_button;
  std::unique_ptr<GuiPlayerMovement> _player_movement;
  std::unique_ptr<GuiGameLogic> _logic;
  std::unique_ptr<GuiLook> _look;
};

}  // namespace tollmark
