#include "window/Phrases.hpp"

#include <cctype>

namespace tollmark::phrases {

namespace {

std::string money(Money amount) {
  return std::to_string(amount);
}

// The letters a number is spoken with: 375 is "three hundred seventy five".
std::size_t spoken_length(long long number) {
  static constexpr std::size_t kOnes[] = {0, 3, 3, 5, 4, 4, 3, 5, 5, 4,
                                          3, 6, 6, 8, 8, 7, 7, 9, 8, 8};
  static constexpr std::size_t kTens[] = {0, 0, 6, 6, 5, 5, 5, 7, 6, 6};
  if (number == 0) {
    return 4;
  }
  std::size_t length = 0;
  const auto below_thousand = [&](long long part) {
    if (part >= 100) {
      length += kOnes[part / 100] + 8;  // " hundred"
      part %= 100;
    }
    if (part >= 20) {
      length += kTens[part / 10] + 1;
      part %= 10;
    }
    length += kOnes[part] + 1;
  };
  static constexpr long long kScales[] = {1'000'000'000, 1'000'000, 1'000};
  static constexpr std::size_t kScaleWords[] = {8, 8, 9};  // " billion", " million", " thousand"
  for (std::size_t i = 0; i < 3; ++i) {
    if (number >= kScales[i]) {
      below_thousand(number / kScales[i] % 1000);
      length += kScaleWords[i];
      number %= kScales[i];
    }
  }
  below_thousand(number);
  return length;
}

}  // namespace

std::string go_reading(const std::string& name, Money payout) {
  return name + ", collect " + money(payout) + " on passing";
}

std::string with_terms(const std::string& name, Money rent, Money price) {
  return name + ", rent " + money(rent) + ", price " + money(price);
}

std::string space_reading(const std::string& with_terms, const std::string& owner) {
  return with_terms + (owner.empty() ? ", free" : ", owned by " + owner);
}

std::string token_reading(const std::string& name, const std::string& shape,
                          const std::string& place, bool bankrupt) {
  std::string reading = name;
  if (!shape.empty()) {
    reading += ", " + shape;
  }
  reading += ", on " + place;
  return bankrupt ? reading + ", bankrupt" : reading;
}

std::string die_reading(int face) {
  return "die, " + std::to_string(face);
}

std::string current_player_reading(const std::string& name, Money balance,
                                   const std::string& place) {
  return name + ", " + money(balance) + " dollars, on " + place;
}

std::string recent_moves_name() {
  return "recent moves, newest first";
}

std::string joined(const std::string& name, bool human) {
  return sentence({name + " joined", human ? "human" : "computer"}) + " " +
         sentence({name + "'s turn"});
}

std::string has_won(const std::string& winner) {
  return winner + " has won the game";
}

std::string bankruptcy(const std::string& name, const std::string& creditor, Money rent) {
  return name + " paid " + creditor + " " + money(rent) + " and is bankrupt";
}

std::string purchase_line(const std::string& buyer, const std::string& space, Money price,
                          Money balance) {
  return buyer + " bought " + space + " for " + money(price) + ", has " + money(balance);
}

std::string purchase(const std::string& buyer, const std::string& space, Money balance) {
  return sentence({buyer + " bought " + space, "has " + money(balance)});
}

std::string turn(const std::string& name, bool for_sale) {
  return sentence(turn_parts(name, for_sale));
}

std::vector<std::string> turn_parts(const std::string& name, bool for_sale) {
  return {name + "'s turn", for_sale ? "for sale" : ""};
}

std::string recent_moves(const std::vector<std::string>& newest_last) {
  if (newest_last.empty()) {
    return "No moves yet.";
  }
  std::string said = "Recent moves, newest first.";
  for (auto line = newest_last.rbegin(); line != newest_last.rend(); ++line) {
    said.append(" ").append(sentence({*line}));
  }
  return said;
}

std::string last_round(const std::vector<std::string>& oldest_first) {
  if (oldest_first.empty()) {
    return "No moves yet.";
  }
  std::string said = "Last round.";
  for (const std::string& line : oldest_first) {
    said.append(" ").append(sentence({line}));
  }
  return said;
}

std::string keys_description(const std::string& key) {
  return key + " repeats the last round, " + key + " again the recent moves";
}

std::string standing(const std::vector<std::string>& leaders, Money balance) {
  return names(leaders) + (leaders.size() > 1 ? " lead with " : " leads with ") + money(balance);
}

std::string closing() {
  return "The game is over, the window closes.";
}

std::string names(const std::vector<std::string>& names) {
  std::string said;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      said += i + 1 == names.size() ? " and " : ", ";
    }
    said += names[i];
  }
  return said;
}

std::string sentence(const std::vector<std::string>& parts) {
  std::string said;
  for (const std::string& part : parts) {
    if (part.empty()) {
      continue;
    }
    if (!said.empty()) {
      said += ", ";
    }
    said += part;
  }
  if (said.empty()) {
    return said;
  }
  said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
  return said + ".";
}

namespace {

// The rent a move paid, as told: a human's money always with its amount.
std::string rent_paid(const MoveRecord& move, bool with_amount) {
  std::string said = "paid " + move.creditor;
  if (with_amount) {
    said += " " + money(move.rent);
  }
  return move.bankrupt ? said + " and is bankrupt" : said;
}

}  // namespace

std::string own_move(const MoveRecord& move, const std::string& place, bool with_name,
                     bool for_sale) {
  // No comma inside the landing: each costs a pause, and the words still fall
  // into place, the die between the name and the place.
  std::vector<std::string> parts = {(with_name || move.bankrupt ? move.mover + " " : "") +
                                    std::to_string(move.die) + " " + place};
  if (move.go_payout > 0) {
    parts.push_back("plus " + money(move.go_payout));
  }
  if (!move.creditor.empty()) {
    parts.push_back(rent_paid(move, true));
  }
  if (for_sale) {
    // Straight after the place it needs no pause: "4 Fairy Meadow for sale".
    std::string& last = parts.size() == 1 ? parts.front() : parts.emplace_back();
    last += last.empty() ? "for sale" : " for sale";
  }
  return sentence(parts);
}

std::string computer_turn(const ComputerTurn& turn, Detail detail) {
  const bool brief = detail != Detail::full;
  const bool tight = detail == Detail::tight || detail == Detail::least;
  if (detail == Detail::least && !turn.moved) {
    return "";  // a purchase alone, left to the recent moves
  }
  std::string said = turn.player;
  if (!turn.bought.empty() && detail != Detail::least) {
    said += brief ? " buys" : " buys " + turn.bought;
    if (!turn.moved) {
      return said;
    }
    said += ",";
  }
  const MoveRecord& move = turn.move;
  // Told tightly, the die is left out: the place says where the player went.
  // After a purchase a word keeps the place from sounding like what was bought.
  if (!tight) {
    said += " " + std::to_string(move.die) + " " + turn.place;
  } else {
    said +=
        turn.bought.empty() || detail == Detail::least ? " " + turn.place : " then " + turn.place;
  }
  if (move.go_payout > 0 && !brief) {
    said += ", plus " + money(move.go_payout);
  }
  const bool rent_told = turn.paid_a_human || move.bankrupt || !tight;
  if (!move.creditor.empty() && rent_told) {
    said += ", " + rent_paid(move, turn.paid_a_human || !brief);
  }
  return said;
}

std::string fortune(const Fortune& fortune, Money award, Money left_with) {
  const std::string said = fortune.winner + " gets a fortune of " + money(award);
  return fortune.left.empty()
             ? said
             : said + ", " + names(fortune.left) + (fortune.left.size() > 1 ? " are" : " is") +
                   " left with " + money(left_with);
}

std::vector<std::string> fortunes(const std::vector<Fortune>& fortunes, Money award,
                                  Money left_with, Detail detail) {
  std::vector<std::string> parts;
  if ((detail == Detail::tight || detail == Detail::least) && fortunes.size() > 1) {
    std::vector<std::string> winners;
    for (const Fortune& each : fortunes) {
      winners.push_back(each.winner);
    }
    parts.push_back("fortunes to " + names(winners) +
                    " in turn, each time all others with money left with " + money(left_with));
    return parts;
  }
  for (const Fortune& each : fortunes) {
    if (detail == Detail::full) {
      parts.push_back(fortune(each, award, left_with));
    } else {
      std::string said = "fortune to " + each.winner;
      if (!each.left.empty()) {
        said += ", " + names(each.left) + " left with " + money(left_with);
      }
      parts.push_back(said);
    }
  }
  return parts;
}

std::string move_line(const MoveRecord& move, const std::string& place, Money money_after) {
  std::string line = move.mover + " rolled " + std::to_string(move.die) + " to " + place;
  if (move.go_payout > 0) {
    line += ", collected " + money(move.go_payout) + " at GO";
  }
  if (!move.creditor.empty()) {
    line += ", paid " + money(move.rent) + " rent to " + move.creditor;
  }
  return line + (move.bankrupt ? " and is bankrupt" : ", has " + money(money_after));
}

int speech_ms(const std::string& text) {
  // Fitted to what a screen reader at its default rate said of the game's own
  // sentences, timed by its speech server from the first sound to the last:
  // about 18.7 letters a second, numbers spelled out, and a pause at each
  // comma and full stop but the last. Between two sentences it is silent a
  // little over half a second.
  constexpr int kMsPer100Letters = 5350;
  constexpr int kCommaMs = 270;
  constexpr int kStopMs = 325;
  constexpr int kGapMs = 530;
  std::size_t letters = 0;
  int pauses_ms = kGapMs;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c)) {
      long long number = 0;
      for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) &&
             number < 1'000'000'000'000;
           ++i) {
        number = number * 10 + (text[i] - '0');
      }
      letters += spoken_length(number);
      continue;
    }
    if (c == ',') {
      pauses_ms += kCommaMs;
    } else if (c == '.') {
      pauses_ms += i + 1 < text.size() ? kStopMs : 0;
    } else {
      ++letters;
    }
    ++i;
  }
  return static_cast<int>(letters * kMsPer100Letters / 100) + pauses_ms;
}

}  // namespace tollmark::phrases
