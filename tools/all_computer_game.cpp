// Plays one whole game of three computer players through the real window on
// the offscreen platform, with seeded chance and instant pauses, so that a
// memory checker can watch every step of a game from start to end.
//
//   all_computer_game [SEED]
//
// Exits with 0 once the game has quit by itself, 1 if it stopped otherwise.

#include <QAbstractButton>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "OffscreenGame.hpp"
#include "rules/Vaultacre.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/QtAccess.hpp"

int main(int argc, char** argv) {
  using namespace tollmark;
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 7;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");

  OffscreenGame offscreen(seed);
  Tollmark& game = offscreen.game();
  GuiWindow& gui = offscreen.window();
  Canvas& canvas = offscreen.canvas();

  // Buttons are pressed as a click would press them, through the real widgets.
  QAbstractButton* type_toggle = find_button(canvas, "Human");
  QAbstractButton* add = find_button(canvas, "add player");
  QAbstractButton* roll = find_button(canvas, "roll dice");
  if (!type_toggle || !add || !roll) {
    std::fprintf(stderr, "the panel's buttons are missing\n");
    return 1;
  }
  type_toggle->click();
  for (int player = 0; player < 3; ++player) {
    add->click();
  }
  if (game.get_all_players().size() != 3) {
    std::fprintf(stderr, "could not add the players\n");
    return 1;
  }
  roll->click();
  if (!gui.top_level().is_closed()) {
    std::fprintf(stderr, "the game did not quit by itself\n");
    return 1;
  }
  std::printf("game over after %d computer turns; the window closed by itself\n",
              gui.hub().get_logic().get_victory_lap());
  return 0;
}
