#pragma once

// What a screen reader reads of the window and what it is told as play goes
// on, composed in one place from the game's state. The code that draws and
// recolours never describes; it asks this to read the game again once the
// state has changed.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class Narration {
 public:
  Narration(Canvas& canvas, Tollmark& tollmark);

  // ---- What the parts of the window read as. ----
  // "Fairy Meadow, rent 75, price 375, owned by Ann"; GO as what it pays.
  std::string space_reading(const GameSpace& space) const;
  // "Ann, Dragon, on GO", with ", bankrupt" once she has no money.
  std::string token_reading(const Player& player) const;
  static std::string die_reading(int face);
  // The current player's read-out: "Ann, 1000 dollars, on Fairy Meadow, rent
  // 75, price 375".
  std::string current_player_reading(const std::string& name) const;

  // Reads every space again, and the tokens of `players`, from the game's
  // state; a reader following any of them is told what changed.
  void read_board(const std::vector<std::string>& players = {});
  // A new player's token, read by its name and `icon` from now on.
  void add_token(const std::string& name, const std::string& icon);
  // The text item that shows the current player, and reading it for `name`.
  void set_current_read_out(ItemId read_out) { _current_read_out = read_out; }
  void read_current_player(const std::string& name);
  void read_die(ItemId die, int face) { _canvas.set_reading(die, die_reading(face)); }

  // ---- What a reader is told unasked. ----
  // Taken before a move, for the sentence that tells it afterwards.
  struct MoveStart {
    std::string mover;
    int from = 0;
    std::vector<Money> balances;  // every player's, in turn order
  };
  MoveStart before_move(const std::string& mover) const;
  // One sentence: who moved, the die, where the token landed, what changed
  // hands, the winner if the move decided the game, whose turn it is now and
  // what that player may buy.
  // `winner` is empty unless this move decided the game.
  std::string move_sentence(const MoveStart& start, int die, const std::string& next,
                            const std::string& winner) const;
  std::string joined_sentence(const std::string& name) const;
  std::string purchase_sentence(const std::string& buyer) const;
  std::string fortune_sentence(const std::string& winner) const;
  static std::string closing_sentence();

  void tell(const std::string& sentence) { _canvas.announce(sentence); }

 private:
  std::string offer(const std::string& name) const;

  Canvas& _canvas;
  Tollmark& _tollmark;
  std::map<std::string, std::string> _icons;  // by player name
  std::optional<ItemId> _current_read_out;
};

}  // namespace tollmark
