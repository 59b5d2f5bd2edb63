#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/GUI_Hub.hpp"

int main() {
  using namespace tollmark;
  const std::vector<Money> rent_amounts(kRentTable.begin(), kRentTable.end());
  Tollmark game(make_game_window());
  game.create_spaces(kGoPayout, rent_amounts);
  game.start_gui();
  return 0;
}
