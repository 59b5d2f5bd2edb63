// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/ScreenReader.hpp"

namespace tollmark {

// The blue panel right of the board: the current player's box and the list
// of every player's money beside a colour key. It holds no game state: what
// it shows is read from the game when shown, and it remembers only what it
// last showed, so that a long roster is read again only where it changed.
class GuiStatWindow {
 public:
  GuiStatWindow(Canvas& canvas, ScreenReader& reader, Tollmark& tollmark);

  void create_window();
  void build_player_color_key();
  void set_color_key_colors();
  // Each key oval beside its player's line.
  void align_color_key();
  // The player's token was recoloured (hollowed when bankrupt): the key shows
  // it from its next rebuild on.
  void token_recoloured(const std::string& name);
  // Brings the list of every player's money up to date and returns its text.
  const std::string& set_all_stat();
  void show_cur_player_stats(const std::string& cur_player_name);
  ItemId current_read_out() const { return *_cur_stat_window; }
  std::string get_player_color(const std::string& name) const;
  int get_player_pos(const std::string& name) const;
  Money get_player_money(const std::string& name) const;

 private:
  static std::string stat_line(const Player& player);
  void rewrite_stat_line(std::size_t index, const Player& player);

  Canvas& _canvas;
  ScreenReader& _reader;
  Tollmark& _tollmark;
  std::string _dusty_blue;  // the panel's fill
  std::optional<ItemId> _cur_stat_outline;
  std::optional<ItemId> _cur_player_color;
  std::optional<ItemId> _cur_stat_window;
  std::optional<ItemId> _all_stat_window;
  std::vector<ItemId> _color_key;  // each oval labelled with its player's mark
  // The lines the key was last aligned to, and how many ovals it had then.
  std::vector<double> _key_aligned_to;
  std::size_t _aligned_ovals = 0;
  // A key oval takes its player's colour when built; only a recoloured token
  // changes it after that. Those two are all a rebuild reads, rather than the
  // whole roster on every addition.
  std::size_t _key_ovals_coloured = 0;
  std::vector<std::size_t> _key_ovals_to_recolour;

  // The all-players text as last built, with the balance each line shows and
  // where each line starts. Only lines whose balance changed are rewritten, so
  // a turn costs one comparison per player however long the roster.
  std::string _all_stats;
  std::vector<Money> _listed_money;
  std::vector<std::size_t> _line_starts;
};

}  // namespace tollmark
