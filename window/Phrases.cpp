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

std::string is_bankrupt(const std::string& name) {
  return name + " is bankrupt";
}

std::string purchase_line(const std::string& buyer, const std::string& space, Money price,
                          Money balance) {
  return buyer + " bought " + space + " for " + money(price) + ", has " + money(balance);
}

std::string purchase(const std::string& buyer, const std::string& space, Money balance) {
  return sentence({buyer + " bought " + space, "has " + money(balance)});
}

std::string fortune(const std::string& winner, Money award, Money cut_to) {
  return winner + " gets a fortune of " + money(award) + ", the others are cut to " + money(cut_to);
}

std::string turn(const std::string& name, bool for_sale) {
  return sentence({name + "'s turn", for_sale ? "for sale" : ""});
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

std::string standing(const std::string& leader, Money balance) {
  return leader + " leads with " + money(balance);
}

std::string closing() {
  return "The game is over, the window closes.";
}

std::string sentence(const std::vector<std::string>& parts, bool tight) {
  std::string said;
  for (const std::string& part : parts) {
    if (part.empty()) {
      continue;
    }
    if (!said.empty()) {
      said += tight && std::isdigit(static_cast<unsigned char>(part[0])) ? " " : ", ";
    }
    said += part;
  }
  if (said.empty()) {
    return said;
  }
  said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
  return said + ".";
}

std::string landing(const std::string& mover, int die, const std::string& place, bool with_name,
                    bool for_sale) {
  // No commas: each costs a pause, and the words still fall into place.
  const std::string said = (with_name ? mover + " " : "") + std::to_string(die) + " " + place;
  return for_sale ? said + " for sale" : said;
}

std::vector<std::string> outcome(const MoveRecord& move, Detail detail) {
  std::vector<std::string> parts;
  if (move.go_payout > 0 && detail != Detail::tight) {
    parts.push_back("plus " + money(move.go_payout));
  }
  if (!move.creditor.empty()) {
    parts.push_back("paid " + move.creditor + " " + money(move.rent));
  }
  if (move.bankrupt) {
    parts.push_back("bankrupt");
  }
  return parts;
}

std::string computer_turn(const ComputerTurn& turn, Detail detail) {
  const bool brief = detail != Detail::full;
  std::string said;
  if (!turn.bought.empty()) {
    said = turn.player + (brief ? " buys" : " buys " + turn.bought);
    if (!turn.moved) {
      return said;
    }
    said += ", ";
  } else if (detail != Detail::tight) {
    said = turn.player + " ";
  }
  const MoveRecord& move = turn.move;
  said += std::to_string(move.die) + " " + turn.place;
  if (move.go_payout > 0 && !brief) {
    said += " plus " + money(move.go_payout);
  }
  if (!move.creditor.empty() && (turn.paid_a_human || detail != Detail::tight)) {
    said += " paid " + move.creditor;
    if (turn.paid_a_human || !brief) {
      said.append(" ").append(money(move.rent));
    }
  }
  return move.bankrupt ? said + " bankrupt" : said;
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
  // Measured at a screen reader's default rate: about 18 letters a second,
  // numbers spelled out, a comma adds a short pause and a full stop a longer
  // one; before the next sentence there is a gap.
  constexpr int kLettersPerSecond = 18;
  constexpr int kCommaMs = 150;
  constexpr int kStopMs = 325;
  constexpr int kGapMs = 350;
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
      pauses_ms += kStopMs;
    } else {
      ++letters;
    }
    ++i;
  }
  return static_cast<int>(letters * 1000 / kLettersPerSecond) + pauses_ms;
}

}  // namespace tollmark::phrases
