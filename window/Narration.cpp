// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/Narration.hpp"

#include <algorithm>

#include "rules/ComputerPlayer.hpp"
#include "window/GuiLookups.hpp"
#include "window/Phrases.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/SpeechTime.hpp"

namespace tollmark {

namespace {

// The recent moves keep at least this many lines, and always the last whole
// round, however many players it took.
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
// However much is left to say when the game closes its window by itself, the
// window stays no longer than a round's time.
constexpr int kMostReaderWaitMs = 8000;

}  // namespace

Narration::Narration(ScreenReader& reader, TopLevel& top, Tollmark& tollmark)
    : _reader(reader), _top(top), _tollmark(tollmark) {}

// ---- Readings ----------------------------------------------------------------

std::string Narration::space_reading(const GameSpace& space) const {
  if (!space.get_purchase_amt()) {
    return phrases::go_reading(tollmark::space_name(space), _tollmark.get_go_space().get_payout());
  }
  const OwnerRef owner = space.get_owner();
  return phrases::space_reading(with_terms(space), owner ? owner->get().get_name() : "");
}

std::string Narration::token_reading(const Player& player) const {
  const auto icon = _icons.find(player.get_name());
  return phrases::token_reading(player.get_name(), icon == _icons.end() ? "" : icon->second,
                                space_name(player.get_position()), player.get_balance() <= 0);
}

std::string Narration::current_player_reading(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  const GameSpace& space = _tollmark.get_game_space_object(player.get_position());
  return phrases::current_player_reading(name, player.get_balance(), with_terms(space));
}

std::string Narration::with_terms(const GameSpace& space) {
  const std::optional<Money> price = space.get_purchase_amt();
  return price ? phrases::with_terms(tollmark::space_name(space), space.get_rent().value_or(0),
                                     *price)
               : tollmark::space_name(space);
}

void Narration::describe_board(const std::vector<std::string>& players) {
  for (const auto& space : get_spaces(_tollmark)) {
    if (const std::optional<ItemId> tile = space->get_gui_element()) {
      _reader.set_reading(*tile, space_reading(*space));
    }
  }
  PlayerMap& roster = get_players(_tollmark);
  for (const std::string& name : players) {
    const Player& player = roster.at(name);
    if (const std::optional<ItemId> token = player.get_gui_element()) {
      _reader.set_reading(*token, token_reading(player));
    }
  }
}

void Narration::add_token(const std::string& name, const std::string& icon) {
  _icons[name] = icon;
  describe_board({name});
}

void Narration::describe_current_player(const std::string& name) {
  if (_current_read_out) {
    _reader.set_reading(*_current_read_out, current_player_reading(name));
  }
}

void Narration::create_recent_moves() {
  _reader.create_reading_list(reading::recent, phrases::recent_moves_name(), kRecentLeft,
                              kRecentTop, kRecentRight, kRecentBottom, kRecentKept);
  _reader.create_key(kRecentMovesKey, [this] { repeat(); });
  _reader.set_reading_description(phrases::keys_description(kRecentMovesKey));
}

// ---- What happens ------------------------------------------------------------

void Narration::player_joined(const std::string& name) {
  tell(phrases::joined(name, is_human(name)));
}

void Narration::move_begins(const MoveRecord& foreseen) {
  const Player& player = get_players(_tollmark).at(foreseen.mover);
  if (player.get_ai() || !takes_turns(player)) {
    return;  // computer players are told with the round; the bankrupt do not move
  }
  // A round begins. The rules play the move only once the trail has faded, a
  // tenth of a second a space: told then, a long walk would keep the player
  // waiting for the first word. What the move will do is known now.
  _computer_turns.clear();
  _fortunes.clear();
  _won_news.clear();
  _round_ms = 0;
  _round_computers = computers_before_next_human(get_players(_tollmark), foreseen.mover);
  _computers_moved = 0;
  _own_foreseen = foreseen;
  _offer_told.reset();
  // The offer is the mover's to take only when no other human rolls first.
  if (rolls_next_among_humans(get_players(_tollmark), foreseen.mover)) {
    _offer_told = Offer{foreseen.mover, _tollmark.is_offered_after(foreseen)};
  }
  tell(phrases::own_move(foreseen, space_name(foreseen.to),
                         several_humans_play(get_players(_tollmark), foreseen.mover),
                         _offer_told && _offer_told->for_sale));
}

void Narration::move_ended(const std::string& winner) {
  const MoveRecord& move = _tollmark.get_last_move();
  const std::string place = space_name(move.to);
  const PlayerMap& players = get_players(_tollmark);
  note(phrases::move_line(move, place, players.at(move.mover).get_balance()));
  const std::string won = winner.empty() ? "" : phrases::has_won(winner);
  if (!won.empty()) {
    note(won);
    _won = true;
  }
  if (!humans_playing()) {
    // A human's own move was told whole as it began.
    if (move.bankrupt && !is_human(move.mover)) {
      _news.push_back(phrases::bankruptcy(move.mover, move.creditor, move.rent));
    }
    if (!won.empty()) {
      _news.push_back(won);
    }
    // Without a human's turn to end it, a round is each player's move once.
    const auto playing = std::count_if(players.begin(), players.end(), takes_turns);
    if (++_moves_this_round >= static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, playing))) {
      end_round();
    }
  }
  if (is_human(move.mover)) {
    if (_own_foreseen && *_own_foreseen != move) {
      // Something changed what the move did while the token walked.
      tell(phrases::own_move(move, place, several_humans_play(get_players(_tollmark), move.mover),
                             false));
    }
    _own_foreseen.reset();
    if (!won.empty() && humans_playing()) {
      tell(phrases::sentence({won}));
    }
    keep_pace();
    return;
  }
  if (_computer_turns.empty() || _computer_turns.back().player != move.mover ||
      _computer_turns.back().moved) {
    _computer_turns.emplace_back().player = move.mover;
  }
  phrases::ComputerTurn& turn = _computer_turns.back();
  turn.moved = true;
  turn.move = move;
  turn.place = place;
  turn.paid_a_human = !move.creditor.empty() && is_human(move.creditor);
  ++_computers_moved;
  if (!won.empty()) {
    _won_news = won;
  }
  tell_while_silent();
  keep_pace();
}

void Narration::purchase(const std::string& buyer) {
  const Player& player = get_players(_tollmark).at(buyer);
  const GameSpace& space = _tollmark.get_game_space_object(player.get_position());
  note(phrases::purchase_line(buyer, tollmark::space_name(space),
                              space.get_purchase_amt().value_or(0), player.get_balance()));
  if (is_human(buyer)) {
    tell(phrases::purchase(buyer, tollmark::space_name(space), player.get_balance()));
    return;
  }
  phrases::ComputerTurn& turn = _computer_turns.emplace_back();
  turn.player = buyer;
  turn.bought = tollmark::space_name(space);
  keep_pace();
}

void Narration::fortune(const phrases::Fortune& fortune) {
  const std::string said = phrases::fortune(fortune, kAward, kCutTo);
  note(said);
  _fortunes.push_back(fortune);
  if (!humans_playing()) {
    _news.push_back(said);
    _standing_told_at = _top.paused_ms();  // the fortune says who leads
  }
  keep_pace();
}

void Narration::turn_comes_to_human(const std::string& name) {
  // The computer players' part, in as much detail as fits the round's time.
  const int budget_ms = round_budget_ms();
  // The turn and the offer close the round, when they changed since told.
  const bool for_sale = offered_to(name);
  const bool turn_changed =
      !_offer_told || _offer_told->player != name || _offer_told->for_sale != for_sale;
  const std::vector<std::string> turn =
      turn_changed ? phrases::turn_parts(name, for_sale) : std::vector<std::string>{};
  const auto said = [&](phrases::Detail detail) {
    std::vector<std::string> parts = round_parts(detail);
    parts.insert(parts.end(), turn.begin(), turn.end());
    return phrases::sentence(parts);
  };
  // The reader may have fallen silent some time ago, while the computer
  // players moved: that silence is part of the round too.
  catch_up_with_player();
  const int silent_ms = static_cast<int>(
      std::min<long long>(std::max(0LL, _top.paused_ms() - _reader_free_at), budget_ms));
  std::string round;
  for (const phrases::Detail detail : {phrases::Detail::full, phrases::Detail::brief,
                                       phrases::Detail::tight, phrases::Detail::least}) {
    round = said(detail);
    if (_round_ms + silent_ms + speech_ms(round) <= budget_ms) {
      break;
    }
  }
  tell(round);
  end_round();
  _computer_turns.clear();
  _fortunes.clear();
  _won_news.clear();
  _news.clear();
  _offer_told.reset();
}

int Narration::round_budget_ms() const {
  // As much detail as fits the eight seconds a player gives a round of four,
  // and a second and a half more for each further computer player, from the
  // first word to the last. Both are kept a little under: the estimate of a
  // sentence may fall short by a few tenths, and the reader's pauses between
  // sentences run longer than the game's clock knows while it redraws.
  constexpr int kRoundBudgetMs = 7600;
  return kRoundBudgetMs +
         kFurtherComputerMs *
             static_cast<int>(std::max(_round_computers, kComputersInBudget) - kComputersInBudget);
}

std::vector<std::string> Narration::round_parts(phrases::Detail detail) const {
  std::vector<std::string> parts;
  for (const phrases::ComputerTurn& turn : _computer_turns) {
    parts.push_back(phrases::computer_turn(turn, detail));
  }
  for (std::string& told : phrases::fortunes(_fortunes, kAward, kCutTo, detail)) {
    parts.push_back(std::move(told));
  }
  parts.push_back(_won_news);
  return parts;
}

void Narration::tell_while_silent() {
  // With many computer players to move, the reader would fall silent while
  // they do, and the round would run long: what is known is told whenever
  // the reader is free, tightly, and the rest when the turn comes back. A
  // sentence costs a pause before the next, so one turn alone waits.
  constexpr std::size_t kTurnsWorthASentence = 2;
  // Once the last of them has moved, the round ends at once, told within its time.
  if (_round_computers <= kComputersInBudget || _computer_turns.size() < kTurnsWorthASentence ||
      _computers_moved >= _round_computers || !humans_playing()) {
    return;
  }
  catch_up_with_player();
  if (_top.paused_ms() < _reader_free_at) {
    return;
  }
  // Without the purchases when even tightly it would leave the players yet
  // to move, and the turn, too little of the round's time: the recent moves
  // keep them.
  constexpr int kTurnMs = 1000;
  const int rest_ms =
      kFurtherComputerMs * static_cast<int>(_round_computers - _computers_moved) + kTurnMs;
  std::string said = phrases::sentence(round_parts(phrases::Detail::tight));
  if (_round_ms + speech_ms(said) + rest_ms > round_budget_ms()) {
    said = phrases::sentence(round_parts(phrases::Detail::least));
  }
  tell(said);
  _computer_turns.clear();
  _fortunes.clear();
  _won_news.clear();
}

void Narration::closing() {
  std::vector<std::string> news;
  news.swap(_news);
  if (!_won) {
    news.push_back(standing());  // a game that quits has no winner: who ends ahead
  }
  const std::string before = phrases::sentence(news);
  tell(before.empty() ? phrases::closing() : before + " " + phrases::closing());
  _reader.keep_window_for_reader(
      static_cast<int>(_reader_free_at - _top.paused_ms() + kClosingMarginMs), kMostReaderWaitMs);
}

void Narration::zoomed(double zoom) {
  _reader.announce(phrases::zoomed(zoom));
}

void Narration::contrast_switched(bool on) {
  _reader.announce(phrases::high_contrast(on));
}

void Narration::repeat() {
  // The press of this key has been counted already: pressed just before, the
  // count has gone up by one since.
  const long long pressed_at = _reader.presses();
  const bool again = _repeat_pressed_at >= 0 && pressed_at == _repeat_pressed_at + 1;
  _repeat_pressed_at = pressed_at;
  if (again) {
    tell(phrases::recent_moves(_recent));
    return;
  }
  const auto from = _recent.begin() + static_cast<std::ptrdiff_t>(_last_round_from);
  const auto to = _recent.begin() + static_cast<std::ptrdiff_t>(_round_from);
  tell(phrases::last_round(from == to ? _recent : std::vector<std::string>(from, to)));
}

std::string Narration::standing() const {
  const PlayerMap& players = get_players(_tollmark);
  if (players.size() == 0) {
    return "";
  }
  Money most = 0;
  std::vector<std::string> leaders;
  for (const Player& player : players) {
    if (leaders.empty() || player.get_balance() > most) {
      most = player.get_balance();
      leaders.clear();
    }
    if (player.get_balance() == most) {
      leaders.push_back(player.get_name());
    }
  }
  return phrases::standing(leaders, most);
}

// ---- Helpers -----------------------------------------------------------------

std::string Narration::space_name(int position) const {
  return tollmark::space_name(_tollmark.get_game_space_object(position));
}

bool Narration::is_human(const std::string& name) const {
  return !get_players(_tollmark).at(name).get_ai();
}

bool Narration::humans_playing() const {
  return find_human_with_money(get_players(_tollmark), 0).has_value();
}

bool Narration::offered_to(const std::string& name) const {
  const Player& player = get_players(_tollmark).at(name);
  return _tollmark.get_game_space_object(player.get_position()).is_for_sale_to(player);
}

void Narration::note(const std::string& line) {
  _recent.push_back(line);
  // Lines older than the last whole round leave once more than kRecentKept are kept.
  const std::size_t leaving =
      std::min(_last_round_from, _recent.size() - std::min(_recent.size(), kRecentKept));
  _recent.erase(_recent.begin(), _recent.begin() + static_cast<std::ptrdiff_t>(leaving));
  _last_round_from -= leaving;
  _round_from -= leaving;
  _reader.add_reading_line(line, _recent.size());
}

void Narration::end_round() {
  _last_round_from = _round_from;
  _round_from = _recent.size();
  _moves_this_round = 0;
}

void Narration::tell(const std::string& sentence) {
  if (sentence.empty()) {
    return;
  }
  _reader.announce(sentence);
  const int takes = speech_ms(sentence);
  catch_up_with_player();
  // Told while no human is playing, the estimate is rounded up: were the
  // reader slower than estimated, it would fall further behind each time.
  constexpr int kUnattendedMarginMs = 600;
  _reader_free_at = std::max(_reader_free_at, _top.paused_ms()) + takes +
                    (humans_playing() ? 0 : kUnattendedMarginMs);
  _round_ms += takes;
}

void Narration::catch_up_with_player() {
  if (_reader.presses() != _presses_seen) {
    // The player has pressed something since: whatever was told before has
    // been said, or silenced by the key, and the game's clock stood still
    // while they took their time.
    _presses_seen = _reader.presses();
    _reader_free_at = 0;
  }
}

void Narration::keep_pace() {
  if (humans_playing()) {
    return;  // a human's round is told whole when it ends
  }
  const long long now = _top.paused_ms();
  catch_up_with_player();
  if (now >= _reader_free_at) {
    std::vector<std::string> parts;
    parts.swap(_news);
    if (!_won && now - _standing_told_at >= kStandingEveryMs) {
      parts.push_back(standing());
      _standing_told_at = now;
    }
    _computer_turns.clear();  // their gist is told instead
    _fortunes.clear();
    _won_news.clear();
    tell(phrases::sentence(parts));
  }
  if (now - _reader_updated_at >= kReaderUpdateEveryMs) {
    _reader.bring_reader_up_to_date();
    _reader_updated_at = now;
  }
}

}  // namespace tollmark
