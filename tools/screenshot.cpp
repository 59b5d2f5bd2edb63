// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Renders the window to a PNG: the pictures the README shows, and a way to
// look at the board as its players see it.
//
//   screenshot OUTPUT.png [LANGUAGE or CATALOGUE.qm] [OPTION]...
//
//   --scene=start     four players on GO, one of each token (the default)
//   --scene=owners    the four players of a default game, owning spaces
//   --scene=eight     eight players with the automatic colours, owning spaces
//   --scene=colours   a player of each of the eleven colours, owning spaces
//   --scene=won       the board flooded with the winner's colour (black)
//   --zoom=STEPS      presses Ctrl+plus so many times first
//   --tabs=COUNT      then presses Tab so many times
//   --high-contrast   high contrast on
//   --screen=WxH      a screen of that size, the window fitted to it as the
//                     game fits it (otherwise the window is at 1:1)
//   --vision=NAME     as seen with protanopia, deuteranopia, tritanopia, or
//                     in greyscale
//   --style=NAME      the widgets in that style (otherwise Fusion)

#include <QApplication>

#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "OffscreenGame.hpp"
#include "rules/Vaultacre.hpp"
#include "tools/ColourVision.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

struct Options {
  std::string output;
  std::optional<std::string> language;
  std::string scene = "start";
  int zoom_steps = 0;
  int tabs = 0;
  bool high_contrast = false;
  std::optional<std::string> screen;
  std::optional<Vision> vision;
  std::string style = "Fusion";
};

std::optional<Options> read_options(int argc, char** argv) {
  Options options;
  std::vector<std::string_view> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&](std::string_view option) -> std::optional<std::string> {
      if (arg.starts_with(option)) {
        return std::string(arg.substr(option.size()));
      }
      return std::nullopt;
    };
    if (const auto scene = value("--scene=")) {
      options.scene = *scene;
    } else if (const auto steps = value("--zoom=")) {
      options.zoom_steps = std::stoi(*steps);
    } else if (const auto tabs = value("--tabs=")) {
      options.tabs = std::stoi(*tabs);
    } else if (arg == "--high-contrast") {
      options.high_contrast = true;
    } else if (const auto screen = value("--screen=")) {
      options.screen = *screen;
    } else if (const auto style = value("--style=")) {
      options.style = *style;
    } else if (const auto vision = value("--vision=")) {
      options.vision = vision_named(*vision);
      if (!options.vision) {
        return std::nullopt;
      }
    } else if (arg.starts_with("--")) {
      return std::nullopt;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty() || positional.size() > 2) {
    return std::nullopt;
  }
  options.output = positional[0];
  if (positional.size() == 2) {
    options.language = std::string(positional[1]);
  }
  return options;
}

// The game being shown, set up through its panel and its rules as play would.
class Scene {
 public:
  explicit Scene(OffscreenGame& offscreen) : _offscreen(offscreen) {}

  void add(const std::string& name, const std::string& colour = "") {
    std::vector<QLineEdit*> entries = entries_top_down(canvas());
    entries.at(0)->setText(QString::fromStdString(name));
    entries.at(1)->setText(QString::fromStdString(colour));
    hub().get_add_button().add_player_button_press();
  }
  // Buys every space at `positions`, given the money to.
  void buy(const std::string& name, const std::vector<int>& positions) {
    for (const int position : positions) {
      game().get_player_object(name).set_balance(
          game().get_game_space_object(position).get_purchase_amt().value_or(0));
      game().get_player_object(name).set_position(position);
      hub().get_logic().set_cur_player(name);
      hub().get_logic().buy_space();
    }
  }
  // The token onto `position`, where the game has it too.
  void stand(const std::string& name, int position) {
    const ItemId token = *game().get_player_object(name).get_gui_element();
    const std::vector<double> from = canvas().coords(
        *game().get_game_space_object(game().get_player_current_position(name)).get_gui_element());
    const std::vector<double> to =
        canvas().coords(*game().get_game_space_object(position).get_gui_element());
    canvas().move(token, to[0] - from[0], to[1] - from[1]);
    game().get_player_object(name).set_position(position);
  }
  void go_bankrupt(const std::string& name) {
    Player& player = game().get_player_object(name);
    player.set_balance(-player.get_balance());
    game().player_is_bankrupt(name);
  }

  void play(const std::string& scene) {
    if (scene == "start") {
      for (const char* name : {"Bonk", "Finn", "Lenore", "Grunx"}) {
        add(name);
      }
    } else if (scene == "owners") {
      for (const char* name : {"Ann", "Bob", "Cid", "Dee"}) {
        add(name);
      }
      buy("Ann", {1, 7, 14});
      buy("Bob", {3, 9, 20});
      buy("Cid", {5, 12, 17});
      buy("Dee", {2, 11, 22});
      stand("Ann", 4);
      stand("Bob", 9);
      stand("Cid", 13);
      stand("Dee", 21);
      hub().get_logic().set_cur_player("Bob");
    } else if (scene == "eight") {
      const std::vector<std::string> names = {"Ann", "Bob", "Cid", "Dee",
                                              "Eve", "Fay", "Gus", "Hal"};
      for (const std::string& name : names) {
        add(name);
      }
      for (std::size_t i = 0; i < names.size(); ++i) {
        const int first = 1 + static_cast<int>(i);
        buy(names[i], {first, first + 8, first + 16});
      }
      hub().get_logic().set_cur_player("Hal");
    } else if (scene == "colours") {
      const std::vector<std::string> colours = {"red",    "blue", "purple", "green",
                                                "yellow", "pink", "orange", "black",
                                                "white",  "cyan", "brown"};
      for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string name(1, static_cast<char>('A' + i));
        add(name + name + name, colours[i]);
        const int first = 1 + static_cast<int>(i);
        buy(name + name + name, {first, first + 13});
      }
      hub().get_logic().set_cur_player("HHH");
    } else if (scene == "won") {
      for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"}) {
        add(name);
      }
      buy("Hal", {2, 5, 11, 17});
      buy("Bob", {7, 20});
      for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus"}) {
        go_bankrupt(name);
      }
      hub().get_logic().set_cur_player("Hal");
    } else {
      throw std::invalid_argument("no scene " + scene);
    }
  }

 private:
  Tollmark& game() { return _offscreen.game(); }
  GuiHub& hub() { return _offscreen.hub(); }
  Canvas& canvas() { return _offscreen.canvas(); }

  OffscreenGame& _offscreen;
};

// A screen of the given size for the offscreen platform, which reads it once.
std::filesystem::path screen_configuration(const std::string& size) {
  const auto x = size.find('x');
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() /
      ("tollmark-screenshot-" + std::to_string(getpid()) + ".json");
  std::ofstream(config) << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << size.substr(0, x)
                        << R"(,"height":)" << size.substr(x + 1) << R"(,"logicalDpi":96}]})";
  return config;
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  using namespace tollmark;
  const std::optional<Options> options = read_options(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: %s OUTPUT.png [LANGUAGE or CATALOGUE.qm] [--scene=NAME] "
                 "[--zoom=STEPS] [--tabs=COUNT] [--high-contrast] [--screen=WxH] [--vision=NAME] "
                 "[--style=NAME]\n",
                 argv[0]);
    return 2;
  }
  const std::optional<std::string>& language = options->language;
  const bool chosen =
      !language || (language->ends_with(".qm") ? language::choose_catalogue(*language)
                                               : language::choose(*language));
  if (!chosen) {
    std::fprintf(stderr, "%s: no catalogue for '%s'\n", argv[0], language->c_str());
    return 2;
  }
  std::optional<std::filesystem::path> screen;
  if (options->screen) {
    screen = screen_configuration(*options->screen);
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen->string()).c_str());
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  if (screen) {
    std::filesystem::remove(*screen);
  }
  QApplication::setStyle(QString::fromStdString(options->style));

  OffscreenGame offscreen(2026,
                          screen ? OffscreenGame::Shown::kNo : OffscreenGame::Shown::kUnscaled);
  GuiWindow& gui = offscreen.window();
  Canvas& canvas = offscreen.canvas();
  if (screen) {
    gui.top_level().show();
    if (!QTest::qWaitForWindowExposed(&qt_widget(gui.top_level()))) {
      std::fprintf(stderr, "%s: the window did not show\n", argv[0]);
      return 1;
    }
  }
  try {
    Scene(offscreen).play(options->scene);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s: %s\n", argv[0], failure.what());
    return 2;
  }
  canvas.set_high_contrast(options->high_contrast);
  for (int step = 0; step < options->zoom_steps; ++step) {
    QTest::keySequence(&qt_widget(gui.top_level()), QKeySequence::ZoomIn);
  }
  for (int tab = 0; tab < options->tabs; ++tab) {
    QTest::keyClick(&qt_view(canvas), Qt::Key_Tab);
  }
  canvas.force_redraw();
  QImage image = qt_widget(gui.top_level()).grab().toImage();
  if (options->vision) {
    image = as_seen_with(image, *options->vision);
  }
  return image.save(QString::fromStdString(options->output)) ? 0 : 1;
}
