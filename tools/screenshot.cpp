// Renders the window with four players added through the panel, one of each
// token shape, to a PNG: the picture the README shows.
//
//   screenshot OUTPUT.png

#include <QApplication>

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <cstdio>
#include <string_view>

#include "OffscreenGame.hpp"
#include "rules/Vaultacre.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/Language.hpp"

int main(int argc, char** argv) {
  using namespace tollmark;
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [LANGUAGE or CATALOGUE.qm]\n", argv[0]);
    return 2;
  }
  const bool chosen =
      argc < 3 || (std::string_view(argv[2]).ends_with(".qm") ? language::choose_catalogue(argv[2])
                                                              : language::choose(argv[2]));
  if (!chosen) {
    std::fprintf(stderr, "%s: no catalogue for '%s'\n", argv[0], argv[2]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");

  OffscreenGame offscreen(2026);
  GuiWindow& gui = offscreen.window();
  Canvas& canvas = offscreen.canvas();

  // The name entry is the upper of the panel's two entries.
  QLineEdit* name_entry = entries_top_down(canvas).at(0);
  GuiAddPlayerButton& panel = gui.hub().get_add_button();
  for (const char* name : {"Bonk", "Finn", "Lenore", "Grunx"}) {
    name_entry->setText(name);
    panel.add_player_button_press();
  }
  canvas.force_redraw();
  const QImage image = qt_widget(gui.top_level()).grab().toImage();
  return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
