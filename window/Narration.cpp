#include "window/Narration.hpp"

#include "rules/ComputerPlayer.hpp"
#include "window/GuiLookups.hpp"

namespace tollmark {

namespace {

std::string money(Money amount) {
  return std::to_string(amount);
}

}  // namespace

Narration::Narration(Canvas& canvas, Tollmark& tollmark) : _canvas(canvas), _tollmark(tollmark) {}

std::string Narration::space_reading(const GameSpace& space) const {
  const std::optional<Money> price = space.get_purchase_amt();
  if (!price) {
    return space.get_name() + ", collect " +
           money(static_cast<const GoSpace&>(space).get_payout()) + " on passing";
  }
  const OwnerRef owner = space.get_owner();
  return space.get_name() + ", rent " + money(space.get_rent().value_or(0)) + ", price " +
         money(*price) + (owner ? ", owned by " + owner->get().get_name() : ", free");
}

std::string Narration::token_reading(const Player& player) const {
  const auto icon = _icons.find(player.get_name());
  std::string reading = player.get_name();
  if (icon != _icons.end()) {
    reading += ", " + icon->second;
  }
  const SpaceList& spaces = get_spaces(_tollmark);
  reading += ", on " + spaces[static_cast<std::size_t>(player.get_position())]->get_name();
  if (player.get_balance() <= 0) {
    reading += ", bankrupt";
  }
  return reading;
}

std::string Narration::die_reading(int face) {
  return "die, " + std::to_string(face);
}

std::string Narration::current_player_reading(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(player.get_position())];
  std::string reading = name + ", " + money(player.get_balance()) + " dollars, on ";
  if (!space.get_purchase_amt()) {
    return reading + space.get_name();
  }
  return reading + space.get_name() + ", rent " + money(space.get_rent().value_or(0)) + ", price " +
         money(*space.get_purchase_amt());
}

void Narration::read_board(const std::vector<std::string>& players) {
  for (const auto& space : get_spaces(_tollmark)) {
    if (const std::optional<ItemId> tile = space->get_gui_element()) {
      _canvas.set_reading(*tile, space_reading(*space));
    }
  }
  PlayerMap& roster = get_players(_tollmark);
  for (const std::string& name : players) {
    const Player& player = roster.at(name);
    if (const std::optional<ItemId> token = player.get_gui_element()) {
      _canvas.set_reading(*token, token_reading(player));
    }
  }
}

void Narration::add_token(const std::string& name, const std::string& icon) {
  _icons[name] = icon;
  read_board({name});
}

void Narration::read_current_player(const std::string& name) {
  if (_current_read_out) {
    _canvas.set_reading(*_current_read_out, current_player_reading(name));
  }
}

Narration::MoveStart Narration::before_move(const std::string& mover) const {
  MoveStart start{mover, _tollmark.get_player_current_position(mover), {}};
  const PlayerMap& players = get_players(_tollmark);
  start.balances.reserve(players.size());
  for (const Player& player : players) {
    start.balances.push_back(player.get_balance());
  }
  return start;
}

std::string Narration::move_sentence(const MoveStart& start, int die, const std::string& next,
                                     const std::string& winner) const {
  const PlayerMap& players = get_players(_tollmark);
  const Player& mover = players.at(start.mover);
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(mover.get_position())];
  std::string sentence =
      start.mover + " rolled " + std::to_string(die) + ", landed on " + space.get_name();
  if (mover.get_position() < start.from || (mover.get_position() == 0 && start.from != 0)) {
    sentence += ", collected " + money(_tollmark.get_go_space().get_payout()) + " at GO";
  }
  // Rent is the one payment between players: whoever gained is the owner.
  const std::size_t known = std::min(start.balances.size(), players.size());
  for (std::size_t i = 0; i < known; ++i) {
    const Player& other = players.at_index(i);
    if (&other != &mover && other.get_balance() > start.balances[i]) {
      sentence += ", paid " + money(other.get_balance() - start.balances[i]) + " rent to " +
                  other.get_name();
    }
  }
  if (mover.get_balance() <= 0) {
    sentence += " and is bankrupt.";
  } else {
    sentence += ", has " + money(mover.get_balance()) + ".";
  }
  if (!winner.empty()) {
    sentence += " " + winner + " has won the game.";
  }
  if (next.empty()) {
    return sentence;
  }
  return sentence + " " + next + "'s turn" + offer(next) + ".";
}

std::string Narration::offer(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(player.get_position())];
  if (!space.is_for_sale_to(player)) {
    return {};
  }
  return ", can buy " + space.get_name() + " for " + money(*space.get_purchase_amt());
}

std::string Narration::joined_sentence(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  return name + " joined, " + (player.get_ai() ? "computer" : "human") + ", with " +
         money(player.get_balance()) + ". " + name + "'s turn.";
}

std::string Narration::purchase_sentence(const std::string& buyer) const {
  const Player& player = get_players(_tollmark).at(buyer);
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(player.get_position())];
  return buyer + " bought " + space.get_name() + " for " +
         money(space.get_purchase_amt().value_or(0)) + ", has " + money(player.get_balance()) + ".";
}

std::string Narration::fortune_sentence(const std::string& winner) const {
  return winner + " receives a fortune of " + money(kAward) +
         "; every other player with money is cut to " + money(kCutTo) + ".";
}

std::string Narration::closing_sentence() {
  return "No human has money left: the game is over and the window closes.";
}

}  // namespace tollmark
