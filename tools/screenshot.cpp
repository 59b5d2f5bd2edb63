// Renders the window with four players added through the panel, one of each
// token shape, to a PNG: the picture the README shows.
//
//   screenshot OUTPUT.png

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <random>

#include "rules/Vaultacre.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/QtAccess.hpp"

namespace {

class SeededRandom : public tollmark::RandomSource {
 public:
  int uniform(int low, int high) override {
    return std::uniform_int_distribution<int>(low, high)(_generator);
  }

 private:
  std::mt19937 _generator{2026};
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tollmark;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");

  auto window = std::make_unique<GuiWindow>(
      std::make_unique<SeededRandom>(), [](int) {}, GuiWindow::EventLoop::kSkip);
  GuiWindow& gui = *window;
  Tollmark game(std::move(window));
  game.create_spaces(kGoPayout, {kRentTable.begin(), kRentTable.end()});
  game.start_gui();
  Canvas& canvas = gui.hub().canvas();
  show_unscaled(canvas);

  // The name entry is the upper of the panel's two entries.
  QLineEdit* name_entry = nullptr;
  for (QGraphicsItem* item : qt_scene(canvas).items()) {
    if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item)) {
      if (auto* edit = qobject_cast<QLineEdit*>(proxy->widget())) {
        if (!name_entry || proxy->pos().y() < name_entry->graphicsProxyWidget()->pos().y()) {
          name_entry = edit;
        }
      }
    }
  }
  GuiAddPlayerButton& panel = gui.hub().get_add_button();
  for (const char* name : {"Bonk", "Finn", "Lenore", "Grunx"}) {
    name_entry->setText(name);
    panel.add_player_button_press();
  }
  canvas.force_redraw();
  const QImage image = qt_widget(gui.top_level()).grab().toImage();
  return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
