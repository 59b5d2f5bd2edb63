// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "Invariants.hpp"

#include <QAbstractButton>
#include <QGraphicsProxyWidget>
#include <cmath>
#include <sstream>

#include "tools/QtAccess.hpp"
#include "window/BoardRing.hpp"
#include "window/GUI_Hub.hpp"

namespace tollmark {

namespace {

template <typename... Parts>
std::string line(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

// Shortens a name for messages only; comparisons elsewhere use the full name.
std::string quoted(const std::string& name) {
  // Names may be thousands of characters long; the start tells them apart.
  constexpr std::size_t kShown = 40;
  return "'" + (name.size() > kShown ? name.substr(0, kShown) + "..." : name) + "'";
}

bool reachable(QAbstractButton& button) {
  return on_canvas(button) && button.isEnabled();
}

}  // namespace

// Compares the game with the look taken at the previous call and returns every fault found, not
// just the first. It must be called after each single step: two moves or two computer turns
// between calls are reported as faults.
std::vector<std::string> Ledger::observe(Tollmark& game, GuiHub& hub) {
  std::vector<std::string> faults;
  const PlayerMap& players = game.get_all_players();
  const SpaceList& spaces = game.get_all_spaces();
  GuiGameLogic& logic = hub.get_logic();

  Look now;
  now.victory_lap = logic.get_victory_lap();
  now.computer_turns = logic.get_computer_turns();
  for (const Player& player : players) {
    const Money balance = player.get_balance();
    now.balances.push_back(balance);
    now.positions.push_back(player.get_position());
    now.total += balance;
    if (balance < 0) {
      faults.push_back(line(quoted(player.get_name()), " has a negative balance ", balance));
    }
    // Names enter _bankrupt at the end of a look, so a player who reaches 0 now is held to it from
    // the next look on.
    if (balance > 0 && _bankrupt.count(player.get_name()) != 0) {
      faults.push_back(
          line(quoted(player.get_name()), " came back from bankruptcy with ", balance));
    }
    if (player.get_position() < 0 || player.get_position() >= kBoardSize) {
      faults.push_back(
          line(quoted(player.get_name()), " is off the board at ", player.get_position()));
    }
  }
  for (std::size_t index = 0; index < spaces.size(); ++index) {
    const OwnerRef owner = spaces[index]->get_owner();
    if (!owner) {
      now.owners.emplace_back();
      continue;
    }
    const Player& holder = owner->get();
    // Owners are kept as roster indexes, so later looks can compare them without holding
    // references to players.
    now.owners.emplace_back(players.index_of(holder.get_name()));
    if (index == 0) {
      faults.push_back(line("GO is owned by ", quoted(holder.get_name())));
    }
    if (holder.get_balance() <= 0) {
      faults.push_back(line(quoted(holder.get_name()), " owns space ", index, " without money"));
    }
  }
  // Records where each new token was first seen, starting at the first player not yet recorded.
  // check_invariants measures later places from there, so a look is needed after a player is added
  // and before that player moves.
  for (std::size_t index = _token_homes.size(); index < players.size(); ++index) {
    const std::optional<ItemId> token = players.at_index(index).get_gui_element();
    _token_homes.push_back(token ? hub.canvas().coords(*token) : std::vector<double>{});
  }

  // The first look has nothing to compare with and only sets the starting point.
  if (_last) {
    const Look& last = *_last;
    const std::size_t known = last.balances.size();
    if (players.size() < known) {
      faults.push_back("the roster shrank");
    }
    // The total the players should now hold. It starts from the last total plus the starting money
    // of newcomers, and the loops below add GO payouts and take off purchases. Rent passes from
    // one player to another and leaves the sum alone, so it needs no term here.
    Money expected = last.total + kStartingMoney * static_cast<Money>(players.size() - known);
    int movers = 0;
    for (std::size_t index = 0; index < known && index < players.size(); ++index) {
      const int before = last.positions[index];
      const int after = now.positions[index];
      if (before == after) {
        continue;
      }
      ++movers;
      // Adding the board size before the remainder handles the wrap: on 25 spaces, 23 to 2 gives
      // (2 - 23 + 25) % 25 = 4 steps. A step back by one comes out as 24 and is reported.
      const int steps = (after - before + kBoardSize) % kBoardSize;
      if (steps < 1 || steps > 6) {
        faults.push_back(line(quoted(players.at_index(index).get_name()), " jumped from ", before,
                              " to ", after));
      }
      // With at most six steps, a lower position means that GO was passed or landed on.
      if (after < before) {
        expected += kGoPayout;
      }
    }
    if (movers > 1) {
      faults.push_back(line(movers, " players moved in one step"));
    }
    for (std::size_t space = 0; space < spaces.size(); ++space) {
      const auto before = last.owners[space];
      const auto after = now.owners[space];
      if (before == after) {
        continue;
      }
      // Covers both a release and a change to another owner: a space may leave its holder only
      // when that holder is down to 0.
      if (before && now.balances[*before] != 0) {
        faults.push_back(line("space ", space, " left ",
                              quoted(players.at_index(*before).get_name()),
                              ", who still has money"));
      }
      if (after) {
        // The price leaves the players' money altogether, so it comes off the expected total. A
        // space without a price counts as 0.
        expected -= spaces[space]->get_purchase_amt().value_or(0);
        if (now.positions[*after] != static_cast<int>(space)) {
          faults.push_back(line(quoted(players.at_index(*after).get_name()), " bought space ",
                                space, " without standing on it"));
        }
      }
    }
    if (now.victory_lap < last.victory_lap) {
      faults.push_back(
          line("the victory lap went back from ", last.victory_lap, " to ", now.victory_lap));
    }
    // The award falls due at every computer turn that finds the counter at
    // exactly kAwardLap: once in a game without humans, where the counter then
    // moves on, but again at each such turn while a human with money holds it there.
    const long long turns_begun = now.computer_turns - last.computer_turns;
    // The award check below knows the counter only as it stood at the last look, which tells about
    // the first turn since then and no later one.
    if (turns_begun > 1) {
      faults.push_back(line(turns_begun, " computer turns began between two looks"));
    }
    // Uses the counter from the last look because the award is judged before the turn adds to the
    // count. The award changes the total, so the plain sum check is skipped for that step and the
    // checks below replace it.
    const bool award = last.victory_lap == kAwardLap && turns_begun > 0;
    if (!award && now.total != expected) {
      faults.push_back(line("money does not add up: ", now.total, " held, ", expected,
                            " expected (", last.total, " before)"));
    }
    if (award) {
      // The award lands between a move's rent and the winner's walk, so the
      // others' balances just before it are unknown; their sum is not.
      const std::string& winner = logic.get_cur_player_name();
      // Falls back to 0 if the current player is not in the roster, which the check against kAward
      // then reports.
      const Money winner_now = players.contains(winner) ? players.at(winner).get_balance() : 0;
      Money others_now = 0;
      Money cut = 0;
      for (const Player& player : players) {
        // Players at 0 are not cut to kCutTo; they stay out of the game with nothing.
        if (player.get_name() == winner || player.get_balance() == 0) {
          continue;
        }
        others_now += player.get_balance();
        ++cut;
        if (player.get_balance() != kCutTo) {
          faults.push_back(line(quoted(player.get_name()), " holds ", player.get_balance(),
                                " after the award instead of ", kCutTo));
        }
      }
      // Works back to what the others held: the expected total less the winner's money without the
      // award. If 3000 is expected and the winner holds kAward + 2500, the others had 500 between
      // them.
      const Money others_before = expected - (winner_now - kAward);
      // A winner with no more than the award had nothing before it, yet only a player with money
      // can be in play.
      if (winner_now <= kAward) {
        faults.push_back(line("the award's winner ", quoted(winner), " holds only ", winner_now));
      }
      // Each player who was cut had at least 1 before, so the others' sum cannot be below their
      // number. If nobody was cut, that sum must be 0.
      if (others_before < cut || (cut == 0 && others_before != 0)) {
        faults.push_back(line("the award does not add up: the others held ", others_before,
                              " before it and ", others_now, " (", cut, " players) after"));
      }
    }
  }
  // Runs after the comparisons and before `now` is moved away, because it still reads the
  // balances.
  for (std::size_t index = 0; index < players.size(); ++index) {
    if (now.balances[index] == 0) {
      _bankrupt.insert(players.at_index(index).get_name());
    }
  }
  _last = std::move(now);
  return faults;
}

std::vector<std::string> check_invariants(Tollmark& game, GuiHub& hub, Ledger& ledger,
                                          bool window_closed) {
  // Has to come first: it records the home places of new tokens, which the loop below reads by
  // roster index.
  std::vector<std::string> faults = ledger.observe(game, hub);
  Canvas& canvas = hub.canvas();
  const PlayerMap& players = game.get_all_players();
  const std::string& current = hub.get_logic().get_cur_player_name();

  if (!players.empty() && !players.contains(current)) {
    faults.push_back(line("the current player ", quoted(current), " is not in the game"));
  }
  for (std::size_t index = 0; index < players.size(); ++index) {
    const Player& player = players.at_index(index);
    const std::optional<ItemId> token = player.get_gui_element();
    if (!token || !canvas.exists(*token)) {
      faults.push_back(line(quoted(player.get_name()), " has no token"));
      continue;
    }
    const std::vector<double>& home = ledger.token_homes()[index];
    const std::vector<double> at = canvas.coords(*token);
    const Cell cell = cell_of(player.get_position());
    // Both lists must have the same length and not be empty before they are compared point by
    // point. A token that was missing when its home was recorded has an empty home and so counts
    // as misplaced.
    bool placed = at.size() == home.size() && !at.empty();
    for (std::size_t i = 0; placed && i < at.size(); ++i) {
      // Canvas coordinates alternate x and y, so even indexes shift by the column and odd ones by
      // the row. A token two columns from its home must have each x moved by 2 * kSpaceSize.
      const double offset = GuiPlayerMovement::kSpaceSize * (i % 2 == 0 ? cell.column : cell.row);
      // The small tolerance allows for rounding in coordinates that are floating-point numbers.
      placed = std::abs(at[i] - (home[i] + offset)) < 1e-6;
    }
    if (!placed) {
      faults.push_back(
          line(quoted(player.get_name()), "'s token is not on space ", player.get_position()));
    }
  }
  const SpaceList& spaces = game.get_all_spaces();
  for (std::size_t index = 0; index < spaces.size(); ++index) {
    const OwnerRef owner = spaces[index]->get_owner();
    if (!owner) {
      continue;
    }
    // The owner's colour is read from the token on the canvas, so the tile is compared with what
    // is really drawn.
    const std::string tile = canvas.fill(*spaces[index]->get_gui_element());
    const std::string colour = canvas.fill(*owner->get().get_gui_element());
    if (tile != colour) {
      faults.push_back(line("space ", index, " shows ", tile, " but its owner ",
                            quoted(owner->get().get_name()), " is ", colour));
    }
  }
  // Trail markers belong to a move under way; any still there between steps were not cleared.
  if (!hub.get_player_movement().indicators().empty()) {
    faults.push_back(line(hub.get_player_movement().indicators().size(), " trail markers left"));
  }
  // After the window is closed its controls are no longer checked, but the game state, tokens and
  // tile colours above still are.
  if (window_closed) {
    return faults;
  }
  QAbstractButton* roll = find_button(canvas, "roll dice");
  if (!roll) {
    faults.push_back("no roll button");
  } else {
    const QPointF at = roll->graphicsProxyWidget()->pos();
    if (!reachable(*roll) || at != QPointF(1050, 173)) {
      faults.push_back(line("the roll button is out of reach at (", at.x(), ", ", at.y(), ")"));
    }
  }
  // The offer shows exactly when pressing it would buy.
  if (QAbstractButton* buy = find_button(canvas, "Buy Property");
      buy && players.contains(current)) {
    const Player& player = players.at(current);
    const GameSpace& space = *spaces[static_cast<std::size_t>(player.get_position())];
    const bool can_buy = space.is_for_sale_to(player);
    // Fails both ways: when the button is offered but the purchase would be refused, and when it
    // is hidden although the player could buy.
    if (reachable(*buy) != can_buy) {
      faults.push_back(line("Buy Property is ", reachable(*buy) ? "offered" : "not offered", " to ",
                            quoted(current), " on space ", player.get_position()));
    }
  }
  return faults;
}

}  // namespace tollmark
