#include "GameFixture.hpp"

#include <QGraphicsProxyWidget>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "window/toolkit/QtAccess.hpp"

namespace tollmark {

GameFixture::GameFixture() {
  auto random = std::make_unique<ScriptedRandom>();
  _random = random.get();
  auto window = std::make_unique<GuiWindow>(std::move(random), _pause, GuiWindow::EventLoop::kSkip);
  _window = window.get();
  _game = std::make_unique<Tollmark>(std::move(window));
  _game->create_spaces(kGoPayout, {kRentTable.begin(), kRentTable.end()});
  _game->start_gui();
  show_unscaled(canvas());
}

GameFixture::~GameFixture() = default;

QAbstractButton& GameFixture::button(const std::string& label) {
  const QString wanted = QString::fromStdString(label);
  for (QGraphicsItem* item : qt_scene(canvas()).items()) {
    if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item)) {
      if (auto* found = qobject_cast<QAbstractButton*>(proxy->widget());
          found && found->text() == wanted) {
        return *found;
      }
    }
  }
  throw std::logic_error("no button labelled " + label);
}

bool GameFixture::has_button(const std::string& label) {
  try {
    button(label);
    return true;
  } catch (const std::logic_error&) {
    return false;
  }
}

bool GameFixture::button_reachable(const std::string& label) {
  QAbstractButton& found = button(label);
  return found.graphicsProxyWidget()->isVisible() && found.isVisibleTo(nullptr);
}

QLineEdit& GameFixture::name_entry() {
  QList<QLineEdit*> entries;
  for (QGraphicsItem* item : qt_scene(canvas()).items(Qt::AscendingOrder)) {
    if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item)) {
      if (auto* edit = qobject_cast<QLineEdit*>(proxy->widget())) {
        entries.append(edit);
      }
    }
  }
  // The name entry sits above the colour entry.
  std::sort(entries.begin(), entries.end(), [](QLineEdit* a, QLineEdit* b) {
    return a->graphicsProxyWidget()->pos().y() < b->graphicsProxyWidget()->pos().y();
  });
  return *entries.at(0);
}

QLineEdit& GameFixture::colour_entry() {
  QLineEdit& name = name_entry();
  for (QGraphicsItem* item : qt_scene(canvas()).items()) {
    if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item)) {
      if (auto* edit = qobject_cast<QLineEdit*>(proxy->widget()); edit && edit != &name) {
        return *edit;
      }
    }
  }
  throw std::logic_error("no colour entry");
}

void GameFixture::click(const std::string& label) {
  QAbstractButton& target = button(label);
  QGraphicsProxyWidget* proxy = target.graphicsProxyWidget();
  ASSERT_TRUE(proxy->isVisible()) << label << " is hidden";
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
  random().push({offset_a, offset_b});
  const std::size_t before = game().get_all_players().size();
  click("add player");
  EXPECT_EQ(game().get_all_players().size(), before + 1);
  return game().get_all_players().at_index(before).get_name();
}

void GameFixture::roll(int die) {
  random().push(die);
  click("roll dice");
}

}  // namespace tollmark
