#include "window/Narration.hpp"

#include <algorithm>

#include "rules/ComputerPlayer.hpp"
#include "window/GuiLookups.hpp"
#include "window/Phrases.hpp"
#include "window/ReadingPlaces.hpp"

namespace tollmark {

namespace {

constexpr std::size_t kRecentKept = 12;
// Where the list of recent moves would stand if it were drawn: the empty
// strip below the board, so that a reader reviewing the window line by line
// meets it last.
constexpr double kRecentLeft = 130;
constexpr double kRecentTop = 962;
constexpr double kRecentRight = 940;
constexpr double kRecentBottom = 1074;

// While no human is playing, on the game's clock: who leads is said at most
// this often, and a reader's cache is brought up to date this often.
constexpr long long kStandingEveryMs = 6000;
constexpr long long kReaderUpdateEveryMs = 4000;
// Before the window closes by itself, a little more than the last words take.
constexpr long long kClosingMarginMs = 700;

std::string money(Money amount) {
  return std::to_string(amount);
}

}  // namespace

Narration::Narration(Canvas& canvas, Tollmark& tollmark) : _canvas(canvas), _tollmark(tollmark) {}

// ---- Readings ----------------------------------------------------------------

std::string Narration::space_reading(const GameSpace& space) const {
  const std::optional<Money> price = space.get_purchase_amt();
  if (!price) {
    return space.get_name() + ", collect " + money(_tollmark.get_go_space().get_payout()) +
           " on passing";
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
  reading += ", on " + space_name(player.get_position());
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
  const GameSpace& space = _tollmark.get_game_space_object(player.get_position());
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

void Narration::create_recent_moves() {
  _canvas.create_reading_list(reading::recent, "recent moves, newest first", kRecentLeft,
                              kRecentTop, kRecentRight, kRecentBottom, kRecentKept);
  _canvas.create_key(kRecentMovesKey, [this] { tell_recent_moves(); });
}

// ---- What happens ------------------------------------------------------------

void Narration::player_joined(const std::string& name) {
  tell(phrases::sentence({name + " joined", is_human(name) ? "human" : "computer"}) + " " +
       phrases::sentence({name + "'s turn"}));
}

void Narration::move_begins(const std::string& mover, int die) {
  const Player& player = get_players(_tollmark).at(mover);
  if (player.get_ai() || !takes_turns(player)) {
    return;  // computer players are told with the round; the bankrupt do not move
  }
  MoveRecord walk;
  walk.mover = mover;
  walk.die = die;
  tell(phrases::sentence(
      {phrases::landing(walk, space_name((player.get_position() + die) % kBoardSize))}));
}

void Narration::move_ended(const std::string& winner) {
  const MoveRecord& move = _tollmark.get_last_move();
  const std::string place = space_name(move.to);
  note(phrases::move_line(move, place, get_players(_tollmark).at(move.mover).get_balance()));
  const std::string won = winner.empty() ? "" : winner + " has won the game";
  if (!won.empty()) {
    note(won);
    _won = true;
  }
  if (is_human(move.mover)) {
    std::vector<std::string> parts = phrases::outcome(move);
    parts.push_back(won);
    if (rolls_next(move.mover)) {
      _offer_told = Offer{move.mover, offer_to(move.mover)};
      parts.push_back(_offer_told->words);
    }
    tell(phrases::sentence(parts));
    return;
  }
  _computer_moves.push_back(phrases::computer_move(move, place));
  if (!won.empty()) {
    _computer_moves.push_back(won);
    _news.push_back(won);
  } else if (move.bankrupt) {
    _news.push_back(move.mover + " is bankrupt");
  }
  keep_pace();
}

void Narration::purchase(const std::string& buyer) {
  const Player& player = get_players(_tollmark).at(buyer);
  const GameSpace& space = _tollmark.get_game_space_object(player.get_position());
  const std::string balance = money(player.get_balance());
  note(buyer + " bought " + space.get_name() + " for " +
       money(space.get_purchase_amt().value_or(0)) + ", has " + balance);
  if (is_human(buyer)) {
    tell(phrases::sentence({buyer + " bought " + space.get_name(), "has " + balance}));
    return;
  }
  _computer_moves.push_back(buyer + " buys " + space.get_name());
  keep_pace();
}

void Narration::fortune(const std::string& winner) {
  const std::string said =
      winner + " gets a fortune of " + money(kAward) + ", the others are cut to " + money(kCutTo);
  note(said);
  _computer_moves.push_back(said);
  _news.push_back(said);
  keep_pace();
}

void Narration::turn_comes_to_human(const std::string& name) {
  std::string moves;
  for (const std::string& move : _computer_moves) {
    moves += (moves.empty() ? "" : " ") + phrases::sentence({move});
  }
  _computer_moves.clear();
  _news.clear();
  if (!moves.empty()) {
    tell(moves);
  }
  const std::string offer = offer_to(name);
  if (!_offer_told || _offer_told->player != name || _offer_told->words != offer) {
    tell(phrases::sentence({name + "'s turn", offer}));
  }
  _offer_told.reset();
}

void Narration::closing() {
  std::vector<std::string> news;
  news.swap(_news);
  const std::string before = phrases::sentence(news);
  tell(before.empty() ? closing_sentence() : before + " " + closing_sentence());
  _canvas.keep_window_for_reader(
      static_cast<int>(_reader_free_at - _canvas.paused_ms() + kClosingMarginMs));
}

void Narration::tell_recent_moves() {
  std::string said = "Recent moves, newest first.";
  for (auto line = _recent.rbegin(); line != _recent.rend(); ++line) {
    said += " " + phrases::sentence({*line});
  }
  tell(_recent.empty() ? "No moves yet." : said);
}

std::string Narration::closing_sentence() {
  return "The game is over, the window closes.";
}

// ---- Helpers -----------------------------------------------------------------

std::string Narration::space_name(int position) const {
  return _tollmark.get_game_space_object(position).get_name();
}

bool Narration::is_human(const std::string& name) const {
  return !get_players(_tollmark).at(name).get_ai();
}

bool Narration::humans_playing() const {
  const std::optional<std::size_t> human =
      find_human_with_money(get_players(_tollmark), _human_hint);
  if (human) {
    _human_hint = *human;
  }
  return human.has_value();
}

bool Narration::rolls_next(const std::string& name) const {
  const PlayerMap& players = get_players(_tollmark);
  const std::size_t count = players.size();
  const std::size_t from = players.index_of(name);
  for (std::size_t step = 1; step <= count; ++step) {
    const Player& player = players.at_index((from + step) % count);
    if (takes_turns(player) && !player.get_ai()) {
      return player.get_name() == name;
    }
  }
  return false;
}

std::string Narration::offer_to(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  const GameSpace& space = _tollmark.get_game_space_object(player.get_position());
  return space.is_for_sale_to(player) ? phrases::offer(*space.get_purchase_amt()) : "";
}

void Narration::note(const std::string& line) {
  _canvas.add_reading_line(line);
  _recent.push_back(line);
  if (_recent.size() > kRecentKept) {
    _recent.erase(_recent.begin());
  }
}

void Narration::tell(const std::string& sentence) {
  if (sentence.empty()) {
    return;
  }
  _canvas.announce(sentence);
  _reader_free_at = std::max(_reader_free_at, _canvas.paused_ms()) + phrases::speech_ms(sentence);
}

void Narration::keep_pace() {
  if (humans_playing()) {
    return;  // a human's round is told whole when it ends
  }
  const long long now = _canvas.paused_ms();
  if (now >= _reader_free_at) {
    std::vector<std::string> parts;
    parts.swap(_news);
    if (!_won && now - _standing_told_at >= kStandingEveryMs) {
      const PlayerMap& players = get_players(_tollmark);
      const auto leader = std::max_element(
          players.begin(), players.end(),
          [](const Player& a, const Player& b) { return a.get_balance() < b.get_balance(); });
      if (leader != players.end()) {
        parts.push_back(leader->get_name() + " leads with " + money(leader->get_balance()));
        _standing_told_at = now;
      }
    }
    _computer_moves.clear();  // their gist is told instead
    tell(phrases::sentence(parts));
  }
  if (now - _reader_updated_at >= kReaderUpdateEveryMs) {
    _canvas.bring_reader_up_to_date();
    _reader_updated_at = now;
  }
}

}  // namespace tollmark
