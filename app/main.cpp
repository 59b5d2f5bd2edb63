#include "rules/Vaultacre.hpp"
#include "window/GUI_Hub.hpp"

int main() {
  using namespace tollmark;
  Tollmark game(make_game_window());
  create_standard_spaces(game);
  game.start_gui();
  return 0;
}
