// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/Phrases.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "window/toolkit/Language.hpp"

namespace tollmark::phrases {

namespace {

using language::fill;
using language::translated;

std::string money(Money amount) {
  return language::number(amount);
}

// The count that chooses a plural form.
int count(std::size_t n) {
  return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

int count(Money n) {
  return static_cast<int>(std::clamp<Money>(n, 0, std::numeric_limits<int>::max()));
}

// Two clauses of one sentence, or two items of a list.
std::string list_of(const std::string& first, const std::string& next) {
  //: Joins two clauses of a sentence or two items of a list.
  return fill(translated("Phrases", "%1, %2"), {first, next});
}

}  // namespace

std::string playing_area() {
  return translated("Phrases", "playing area");
}

std::string board() {
  return translated("Phrases", "board");
}

std::string new_player() {
  //: The add-player panel, as a screen reader names it.
  return translated("Phrases", "new player");
}

std::string new_player_name() {
  return translated("Phrases", "new player name");
}

std::string new_player_colour() {
  return translated("Phrases", "new player color");
}

std::string new_player_type() {
  //: Whether the new player is a human or a computer player.
  return translated("Phrases", "new player type");
}

std::string new_player_shape() {
  //: The shape of the new player's token: a dragon, a mage, a unicorn or a knight.
  return translated("Phrases", "new player icon");
}

std::string go_reading(const std::string& name, Money payout) {
  //: The GO space, read out: %1 is its name, %2 what it pays.
  return fill(translated("Phrases", "%1, collect %2 on passing"), {name, money(payout)});
}

std::string with_terms(const std::string& name, Money rent, Money price) {
  //: A space, read out: %1 its name, %2 its rent, %3 its price.
  return fill(translated("Phrases", "%1, rent %2, price %3"), {name, money(rent), money(price)});
}

std::string space_reading(const std::string& with_terms, const std::string& owner) {
  //: %1 is a space with its rent and price; no one owns it.
  return owner.empty() ? fill(translated("Phrases", "%1, free"), {with_terms})
                       //: %1 is a space with its rent and price, %2 its owner.
                       : fill(translated("Phrases", "%1, owned by %2"), {with_terms, owner});
}

std::string token_reading(const std::string& name, const std::string& shape,
                          const std::string& place, bool bankrupt) {
  if (shape.empty()) {
    //: A player's token: %1 the player, %2 the space it stands on.
    return bankrupt ? fill(translated("Phrases", "%1, on %2, bankrupt"), {name, place})
                    : fill(translated("Phrases", "%1, on %2"), {name, place});
  }
  //: A player's token: %1 the player, %2 its shape (Dragon, Mage...), %3 the
  //: space it stands on.
  return bankrupt ? fill(translated("Phrases", "%1, %2, on %3, bankrupt"), {name, shape, place})
                  : fill(translated("Phrases", "%1, %2, on %3"), {name, shape, place});
}

std::string die_reading(int face) {
  //: The die, read out with the face it shows.
  return fill(translated("Phrases", "die, %1"), {money(face)});
}

std::string current_player_reading(const std::string& name, Money balance,
                                   const std::string& place) {
  //: The current player: %1 the name, %n the money, %2 the space the player
  //: stands on, with its rent and price.
  return fill(translated("Phrases", "%1, %n dollars, on %2", nullptr, count(balance)),
              {name, place});
}

std::string recent_moves_name() {
  return translated("Phrases", "recent moves, newest first");
}

std::string joined(const std::string& name, bool human) {
  //: The kind of player who joined.
  std::string kind = translated("Phrases", "human");
  if (!human) {
    //: The kind of player who joined.
    kind = translated("Phrases", "computer");
  }
  return sentence({fill(translated("Phrases", "%1 joined"), {name}), kind}) + " " +
         sentence({fill(translated("Phrases", "%1's turn"), {name})});
}

std::string has_won(const std::string& winner) {
  return fill(translated("Phrases", "%1 has won the game"), {winner});
}

std::string bankruptcy(const std::string& name, const std::string& creditor, Money rent) {
  //: %1 paid all that was left, %3, to %2.
  return fill(translated("Phrases", "%1 paid %2 %3 and is bankrupt"),
              {name, creditor, money(rent)});
}

std::string purchase_line(const std::string& buyer, const std::string& space, Money price,
                          Money balance) {
  //: %1 the buyer, %2 the space, %3 its price, %4 the money the buyer has left.
  return fill(translated("Phrases", "%1 bought %2 for %3, has %4"),
              {buyer, space, money(price), money(balance)});
}

std::string purchase(const std::string& buyer, const std::string& space, Money balance) {
  //: %1 the buyer, %2 the space, %3 the money the buyer has left.
  return sentence(
      {fill(translated("Phrases", "%1 bought %2, has %3"), {buyer, space, money(balance)})});
}

std::string turn(const std::string& name, bool for_sale) {
  return sentence(turn_parts(name, for_sale));
}

std::vector<std::string> turn_parts(const std::string& name, bool for_sale) {
  std::vector<std::string> parts = {fill(translated("Phrases", "%1's turn"), {name})};
  //: The space the player stands on can be bought.
  parts.push_back(for_sale ? translated("Phrases", "for sale") : "");
  return parts;
}

std::string recent_moves(const std::vector<std::string>& newest_last) {
  if (newest_last.empty()) {
    return translated("Phrases", "No moves yet.");
  }
  std::string said = translated("Phrases", "Recent moves, newest first.");
  for (auto line = newest_last.rbegin(); line != newest_last.rend(); ++line) {
    said.append(" ").append(sentence({*line}));
  }
  return said;
}

std::string last_round(const std::vector<std::string>& oldest_first) {
  if (oldest_first.empty()) {
    return translated("Phrases", "No moves yet.");
  }
  std::string said = translated("Phrases", "Last round.");
  for (const std::string& line : oldest_first) {
    said.append(" ").append(sentence({line}));
  }
  return said;
}

std::string keys_description(const std::string& repeat) {
  //: %1 is the key (F2): once for the last round, twice for the recent moves.
  //: The other keys are Ctrl with plus and with minus, which zoom the board
  //: in and out, and Ctrl with H, which switches high contrast on and off:
  //: name them as a screen reader should say them, with the name the
  //: language's keyboards give the Ctrl key.
  return fill(translated("Phrases",
                         "%1 repeats the last round, %1 again the recent moves, Control plus "
                         "and Control minus zoom, Control H switches high contrast"),
              {repeat});
}

std::string zoomed(double zoom) {
  //: The board shown %1 times as large as it first fits the window: %1 a
  //: percentage, 100 for the size it first has.
  return fill(translated("Phrases", "Zoom %1%."), {language::number(std::lround(zoom * 100))});
}

std::string high_contrast(bool on) {
  return on ? translated("Phrases", "High contrast on.")
            : translated("Phrases", "High contrast off.");
}

std::string standing(const std::vector<std::string>& leaders, Money balance) {
  //: %1 the leading player, or the players tied in the lead (%n of them),
  //: %2 their money.
  return fill(translated("Phrases", "%1 leads with %2", nullptr, count(leaders.size())),
              {names(leaders), money(balance)});
}

std::string closing() {
  return translated("Phrases", "The game is over, the window closes.");
}

std::string names(const std::vector<std::string>& names) {
  std::string said;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == 0) {
      said = names[i];
    } else if (i + 1 == names.size()) {
      //: The last two of a list of names.
      said = fill(translated("Phrases", "%1 and %2"), {said, names[i]});
    } else {
      said = list_of(said, names[i]);
    }
  }
  return said;
}

std::string sentence(const std::vector<std::string>& parts) {
  std::string said;
  for (const std::string& part : parts) {
    if (part.empty()) {
      continue;
    }
    said = said.empty() ? part : list_of(said, part);
  }
  if (said.empty()) {
    return said;
  }
  //: The end of a sentence.
  return fill(translated("Phrases", "%1."), {language::capitalised(said)});
}

namespace {

// The rent a move paid, as told: a human's money always with its amount.
std::string rent_paid(const MoveRecord& move, bool with_amount) {
  const std::string rent = money(move.rent);
  if (move.bankrupt) {
    //: Said after a roll: paid %1 all that was left, %2.
    return with_amount
               ? fill(translated("Phrases", "paid %1 %2 and is bankrupt"), {move.creditor, rent})
               : fill(translated("Phrases", "paid %1 and is bankrupt"), {move.creditor});
  }
  //: Said after a roll: paid %1 the rent %2.
  return with_amount ? fill(translated("Phrases", "paid %1 %2"), {move.creditor, rent})
                     : fill(translated("Phrases", "paid %1"), {move.creditor});
}

// A roll: "Ann 4 Fairy Meadow".
std::string named_landing(const std::string& mover, int die, const std::string& place) {
  //: A roll, said shortly: %1 the player, %2 the die, %3 where the player landed.
  return fill(translated("Phrases", "%1 %2 %3"), {mover, money(die), place});
}

}  // namespace

std::string own_move(const MoveRecord& move, const std::string& place, bool with_name,
                     bool for_sale) {
  // No comma inside the landing: each costs a pause, and the words still fall
  // into place, the die between the name and the place.
  std::vector<std::string> parts = {
      with_name || move.bankrupt
          ? named_landing(move.mover, move.die, place)
          //: The listening player's own roll, said shortly: %1 the die, %2 where
          //: the player landed.
          : fill(translated("Phrases", "%1 %2", "die, place"), {money(move.die), place})};
  if (move.go_payout > 0) {
    //: The GO payout of a roll.
    parts.push_back(fill(translated("Phrases", "plus %1"), {money(move.go_payout)}));
  }
  if (!move.creditor.empty()) {
    parts.push_back(rent_paid(move, true));
  }
  if (for_sale) {
    // Straight after the place it needs no pause: "4 Fairy Meadow for sale".
    if (parts.size() == 1) {
      //: %1 is a roll (the die and the place); the place can be bought.
      parts.front() = fill(translated("Phrases", "%1 for sale"), {parts.front()});
    } else {
      parts.push_back(translated("Phrases", "for sale"));
    }
  }
  return sentence(parts);
}

std::string computer_turn(const ComputerTurn& turn, Detail detail) {
  const bool brief = detail != Detail::full;
  const bool tight = detail == Detail::tight || detail == Detail::least;
  const bool bought = !turn.bought.empty() && detail != Detail::least;
  if (detail == Detail::least && !turn.moved) {
    return "";  // a purchase alone, left to the recent moves
  }
  if (bought && !turn.moved) {
    //: A computer player bought %2 where it stood.
    return brief ? fill(translated("Phrases", "%1 buys"), {turn.player})
                 : fill(translated("Phrases", "%1 buys %2"), {turn.player, turn.bought});
  }
  const MoveRecord& move = turn.move;
  const std::string die = money(move.die);
  std::string said;
  // Told tightly, the die is left out: the place says where the player went.
  // After a purchase a word keeps the place from sounding like what was bought.
  if (!tight) {
    if (!bought) {
      said = named_landing(turn.player, move.die, turn.place);
    } else if (brief) {
      //: A computer player bought where it stood, then rolled %2 to %3.
      said = fill(translated("Phrases", "%1 buys, %2 %3"), {turn.player, die, turn.place});
    } else {
      //: A computer player bought %2, then rolled %3 to %4.
      said = fill(translated("Phrases", "%1 buys %2, %3 %4"),
                  {turn.player, turn.bought, die, turn.place});
    }
  } else if (bought) {
    //: A computer player bought where it stood, then went to %2.
    said = fill(translated("Phrases", "%1 buys, then %2"), {turn.player, turn.place});
  } else {
    //: A computer player's roll, said tightly: %1 the player, %2 where it landed.
    said = fill(translated("Phrases", "%1 %2", "player, place"), {turn.player, turn.place});
  }
  if (move.go_payout > 0 && !brief) {
    said = list_of(said, fill(translated("Phrases", "plus %1"), {money(move.go_payout)}));
  }
  const bool rent_told = turn.paid_a_human || move.bankrupt || !tight;
  if (!move.creditor.empty() && rent_told) {
    said = list_of(said, rent_paid(move, turn.paid_a_human || !brief));
  }
  return said;
}

std::string fortune(const Fortune& fortune, Money award, Money left_with) {
  //: The award of the game's end: %1 the player, %2 the amount.
  const std::string said =
      fill(translated("Phrases", "%1 gets a fortune of %2"), {fortune.winner, money(award)});
  if (fortune.left.empty()) {
    return said;
  }
  //: %1 the players (%n of them) whose money was cut to %2.
  return list_of(
      said, fill(translated("Phrases", "%1 is left with %2", nullptr, count(fortune.left.size())),
                 {names(fortune.left), money(left_with)}));
}

std::vector<std::string> fortunes(const std::vector<Fortune>& fortunes, Money award,
                                  Money left_with, Detail detail) {
  std::vector<std::string> parts;
  if ((detail == Detail::tight || detail == Detail::least) && fortunes.size() > 1) {
    std::vector<std::string> winners;
    for (const Fortune& each : fortunes) {
      winners.push_back(each.winner);
    }
    //: Several awards in one round: %1 the players who got them, one after
    //: the other; each time every other player with money was cut to %2.
    parts.push_back(fill(translated("Phrases",
                                    "fortunes to %1 in turn, each time all others with money left "
                                    "with %2"),
                         {names(winners), money(left_with)}));
    return parts;
  }
  for (const Fortune& each : fortunes) {
    if (detail == Detail::full) {
      parts.push_back(fortune(each, award, left_with));
    } else if (each.left.empty()) {
      //: The award of the game's end, said shortly.
      parts.push_back(fill(translated("Phrases", "fortune to %1"), {each.winner}));
    } else {
      //: The award of the game's end, said shortly: %1 got it, %2 were cut to %3.
      parts.push_back(fill(translated("Phrases", "fortune to %1, %2 left with %3"),
                           {each.winner, names(each.left), money(left_with)}));
    }
  }
  return parts;
}

std::string move_line(const MoveRecord& move, const std::string& place, Money money_after) {
  //: A roll, in the recent moves: %1 the player, %2 the die, %3 where it landed.
  std::string line =
      fill(translated("Phrases", "%1 rolled %2 to %3"), {move.mover, money(move.die), place});
  if (move.go_payout > 0) {
    line =
        list_of(line, fill(translated("Phrases", "collected %1 at GO"), {money(move.go_payout)}));
  }
  if (!move.creditor.empty()) {
    //: %1 the rent, %2 the player it was paid to.
    line = list_of(
        line, fill(translated("Phrases", "paid %1 rent to %2"), {money(move.rent), move.creditor}));
  }
  //: %1 is a roll in the recent moves, the player's whole money paid as rent.
  return move.bankrupt ? fill(translated("Phrases", "%1 and is bankrupt"), {line})
                       //: Ends a roll in the recent moves: %1 the money the player has after it.
                       : list_of(line, fill(translated("Phrases", "has %1"), {money(money_after)}));
}

}  // namespace tollmark::phrases
