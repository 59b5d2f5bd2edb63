// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "GameFixture.hpp"

#include <QGraphicsProxyWidget>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "tools/QtAccess.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

GameFixture::GameFixture() {
  auto random = std::make_unique<ScriptedRandom>();
  // Keeps a plain pointer for queuing draws later. It must be taken before the move below hands
  // ownership to the game, and it is valid only as long as _offscreen holds that game.
  _random = random.get();
  _offscreen = std::make_unique<OffscreenGame>(std::move(random), _pause);
  // A click or computer turn that fails is told, and fails the test.
  top_level().set_failure_report(
      [](const std::string& line) { ADD_FAILURE() << "the game reported: " << line; });
}

GameFixture::~GameFixture() = default;

// Searches by the text on show, so callers keep using English labels whatever the language. Throws
// std::logic_error if nothing matches, which has_button relies on.
QAbstractButton& GameFixture::button(const std::string& label) {
  const std::string shown = language::translated("Controls", label.c_str());
  if (QAbstractButton* found = find_button(canvas(), shown)) {
    return *found;
  }
  throw std::logic_error("no button labelled " + shown);
}

// Tells only that a button with this label was found; it may still be hidden. Use button_reachable
// for that, which throws when there is no such button.
bool GameFixture::has_button(const std::string& label) {
  try {
    button(label);
    return true;
  } catch (const std::logic_error&) {
    return false;
  }
}

bool GameFixture::button_reachable(const std::string& label) {
  return on_canvas(button(label));
}

// The name entry sits above the colour entry.
QLineEdit& GameFixture::name_entry() {
  return *entries_top_down(canvas()).at(0);
}

QLineEdit& GameFixture::colour_entry() {
  return *entries_top_down(canvas()).at(1);
}

void GameFixture::click(const std::string& label) {
  QAbstractButton& target = button(label);
  QGraphicsProxyWidget* proxy = target.graphicsProxyWidget();
  // Stops before the proxy is used. The assertion leaves only this function, so the calling test
  // runs on after the failure.
  ASSERT_TRUE(on_canvas(target)) << label << " is hidden";
  // The centre is in scene coordinates and has to be converted to the view's, because the click is
  // sent to the viewport and not to the button directly.
  const QPointF centre = proxy->sceneBoundingRect().center();
  QWidget* viewport = qt_view(canvas()).viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                    viewport_point(canvas(), {centre.x(), centre.y()}));
}

std::string GameFixture::add_player(const std::string& name, const std::string& colour,
                                    bool computer, int offset_a, int offset_b) {
  name_entry().setText(QString::fromStdString(name));
  colour_entry().setText(QString::fromStdString(colour));
  // The toggle's label names the type the next player will have.
  if (has_button(" AI ") != computer) {
    click(computer ? "Human" : " AI ");
  }
  // The draws must be queued before the click, since they are taken while the click is handled.
  random().push({offset_a, offset_b});
  const std::size_t before = game().get_all_players().size();
  click("add player");
  EXPECT_EQ(game().get_all_players().size(), before + 1);
  // New players go to the end of the roster, so the old size is the new player's index. The name
  // is read back from the game and not assumed to be the one typed.
  return game().get_all_players().at_index(before).get_name();
}

void GameFixture::roll(int die) {
  random().push(die);
  click("roll dice");
}

// Leaves the player on the space and as the current player. The balance must be above the price,
// or the ownership check at the end fails.
void GameFixture::buy(const std::string& name, int position) {
  game().get_player_object(name).set_position(position);
  logic().set_cur_player(name);
  click("Buy Property");
  const OwnerRef owner = game().get_game_space_object(position).get_owner();
  EXPECT_TRUE(owner && owner->get().get_name() == name) << name << " bought " << position;
}

void GameFixture::go_bankrupt(const std::string& name) {
  Player& player = game().get_player_object(name);
  // set_balance adds, so the negated balance brings it to exactly 0 before the game is told of the
  // bankruptcy.
  player.set_balance(-player.get_balance());
  game().player_is_bankrupt(name);
}

void GameFixture::stand(const std::string& name, int position, Money balance) {
  Player& player = game().get_player_object(name);
  player.set_position(position);
  // Passes the difference to the wanted balance: going from 700 to 50 adds -650.
  player.set_balance(balance - player.get_balance());
}

void GameFixture::stand_to_move(const std::string& name, int position, Money balance) {
  stand(name, position, balance);
  logic().set_cur_player(name);
}

std::vector<ItemId> GameFixture::key_ovals() {
  // The 20-wide ovals at x 1020.
  std::vector<ItemId> ovals;
  for (const ItemId id : canvas().items()) {
    const std::vector<double> c = canvas().coords(id);
    // The size is checked first because other items may have fewer coordinates than the ones read
    // here.
    if (c.size() == 4 && c[0] == 1020 && c[2] == 1040) {
      ovals.push_back(id);
    }
  }
  return ovals;
}

}  // namespace tollmark
