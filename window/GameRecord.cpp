// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GameRecord.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {

// Turns text into a JSON string literal, quotes included: a"b becomes "a\"b". Names go through
// here before they reach a line, since one bare quote or newline in a name would break it.
std::string quoted(const std::string& text) {
  std::string said = "\"";
  for (const char c : text) {
    // Quotes and backslashes keep their own character behind a backslash; the other control
    // characters need the numeric form below.
    if (c == '"' || c == '\\') {
      said += '\\';
      said += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      said += escaped;
    } else {
      said += c;
    }
  }
  return said + "\"";
}

// Each piece starts with its own comma, so pieces join by plain concatenation but must follow a
// first member in the object.
std::string field(const std::string& name, const std::string& value) {
  return ", " + quoted(name) + ": " + quoted(value);
}

std::string field(const std::string& name, long long value) {
  return ", " + quoted(name) + ": " + std::to_string(value);
}

// Has its own name because a bool given to field would convert to long long and be written as 1 or
// 0.
std::string flag(const std::string& name, bool value) {
  return ", " + quoted(name) + ": " + (value ? "true" : "false");
}

// An empty list gives [], so the key is present either way.
std::string field(const std::string& name, const std::vector<std::string>& values) {
  std::string list;
  for (const std::string& value : values) {
    list += (list.empty() ? "" : ", ") + quoted(value);
  }
  return ", " + quoted(name) + ": [" + list + "]";
}

}  // namespace

GameRecord GameRecord::from_environment() {
  const char* path = std::getenv("TOLLMARK_RECORD");
  return GameRecord(path ? path : "");
}

GameRecord::GameRecord(const std::string& path) {
  if (path.empty()) {
    return;
  }
  // Appending keeps what the file already holds; each game that opens it adds its own language
  // line.
  _out.emplace(path, std::ios::app);
  if (!*_out) {
    std::cerr << "tollmark: cannot write the game's record to " << path << "\n";
    // An empty _out is what the other methods test for, so a failed opening behaves like no path
    // at all.
    _out.reset();
    return;
  }
  // First, the language the game speaks and how it writes an amount (its
  // digits, its minus, where it groups thousands: Spanish leaves 1000 whole
  // and writes 10.000), for the checks to hear its sentences as it says them.
  std::string digits;
  // In order from 0, so a digit's place in the string is its value.
  for (int digit = 0; digit <= 9; ++digit) {
    digits += language::number(digit);
  }
  *_out << "{\"event\": \"language\"" << field("language", language::code())
        << field("digits", digits) << field("minus_one", language::number(-1))
        << field("thousand", language::number(1000))
        << field("ten_thousand", language::number(10000)) << "}" << std::endl;
}

// `fields` is either empty or starts with a comma, as field and flag make it. Balances and humans
// are read from the game at the time of the call, so call this once the event has taken effect.
void GameRecord::write(const Tollmark& game, const std::string& event, const std::string& fields) {
  if (!_out) {
    return;
  }
  std::vector<std::string> humans;
  std::string balances;
  for (const Player& player : game.get_all_players()) {
    if (!player.get_ai()) {
      humans.push_back(player.get_name());
    }
    balances += (balances.empty() ? "" : ", ") + quoted(player.get_name()) + ": " +
                std::to_string(player.get_balance());
  }
  // Flushed at once: the record is read while the game plays.
  *_out << "{\"event\": " << quoted(event) << fields << field("humans", humans)
        << ", \"balances\": {" << balances << "}}" << std::endl;
}

void GameRecord::move(const Tollmark& game, const MoveRecord& move, bool offered) {
  if (!_out) {
    return;
  }
  // The index is not checked here: `move.to` must be a position on the board.
  const std::string place = game.get_all_spaces()[static_cast<std::size_t>(move.to)]->get_name();
  write(game, "move",
        field("mover", move.mover) + field("die", static_cast<long long>(move.die)) +
            field("place", place) + field("go", static_cast<long long>(move.go_payout)) +
            field("creditor", move.creditor) + field("rent", static_cast<long long>(move.rent)) +
            flag("bankrupt", move.bankrupt) + flag("offered", offered));
}

void GameRecord::purchase(const Tollmark& game, const std::string& buyer) {
  if (!_out) {
    return;
  }
  // The place is wherever the buyer stands now, so record the purchase before they move on.
  const Player& player = game.get_all_players().at(buyer);
  const GameSpace& space = *game.get_all_spaces()[static_cast<std::size_t>(player.get_position())];
  write(game, "purchase",
        field("buyer", buyer) + field("place", space.get_name()) +
            field("price", static_cast<long long>(space.get_purchase_amt().value_or(0))));
}

void GameRecord::fortune(const Tollmark& game, const std::string& winner,
                         const std::vector<std::string>& left) {
  write(game, "fortune", field("winner", winner) + field("left", left));
}

void GameRecord::won(const Tollmark& game, const std::string& winner) {
  write(game, "won", field("winner", winner));
}

void GameRecord::turn(const Tollmark& game, const std::string& name) {
  write(game, "turn", field("player", name));
}

// No fields of its own: write puts the comma before "humans" itself, so the line stays valid JSON.
void GameRecord::quit(const Tollmark& game) {
  write(game, "quit", "");
}

}  // namespace tollmark
