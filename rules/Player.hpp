// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "rules/CanvasItemId.hpp"
#include "rules/Money.hpp"

namespace tollmark {

class Player {
 public:
  Player(std::string name, Money money, int position);

  // Adds `amount` (which may be negative) to the balance; it never assigns.
  void set_balance(Money amount) { _money += amount; }

  const std::string& get_name() const { return _name; }
  Money get_balance() const { return _money; }
  int get_position() const { return _pos; }
  void set_position(int new_position);

  void set_gui_element(CanvasItemId element) { _gui_element = element; }
  std::optional<CanvasItemId> get_gui_element() const { return _gui_element; }

  bool get_ai() const { return _ai; }
  void enable_ai() { _ai = true; }

 private:
  std::string _name;
  Money _money;
  int _pos;
  std::optional<CanvasItemId> _gui_element;
  bool _ai = false;
};

}  // namespace tollmark
