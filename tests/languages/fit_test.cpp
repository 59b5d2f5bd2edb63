// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Every text of the window stays inside its frame and clear of every other
// text and control, in each language the game speaks and in a made-up one
// that stretches English as translations stretch it: by 40%, and short texts
// to twice their length.

#include <gtest/gtest.h>

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "LanguageChosen.hpp"
#include "tools/QtAccess.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

// A rectangle or oval on the canvas, as far as it shows.
struct Shape {
  QRectF outer;  // with its outline
  QRectF inner;  // inside its outline
};

struct Text {
  std::string text;
  QPointF anchor;
  QRectF rect;
  bool shortened;
};

struct Control {
  std::string name;
  QRectF rect;
  bool shortened;
};

std::string described(const QRectF& rect) {
  std::ostringstream out;
  out << "(" << rect.left() << ", " << rect.top() << ")-(" << rect.right() << ", " << rect.bottom()
      << ")";
  return out.str();
}

// Whether two rectangles share more than an edge.
bool overlap(const QRectF& a, const QRectF& b) {
  return a.intersected(b).width() > 0.5 && a.intersected(b).height() > 0.5;
}

// Where a text's letters show: its item painted alone, the painted pixels'
// bounds. A line's height leaves room for letters that reach higher and lower
// than most, which a frame may cut without cutting a letter.
QRectF ink_of(QGraphicsItem& item) {
  const QRect around = item.sceneBoundingRect().toAlignedRect().adjusted(-8, -8, 8, 8);
  QImage image(around.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-around.topLeft());
  painter.setTransform(item.sceneTransform(), true);
  const QStyleOptionGraphicsItem option;
  item.paint(&painter, &option, nullptr);
  painter.end();
  int left = image.width();
  int top = image.height();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    return {};
  }
  return QRectF(around.left() + left, around.top() + top, right - left + 1, bottom - top + 1);
}

// The board's own labels reach a pixel or four past their tiles' edges (GO's
// "Collect" line the most), under the tokens; a translation may too, no more.
constexpr double kOverhang = 4;

bool holds(const QRectF& outer, const QRectF& inner) {
  return outer.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).contains(inner);
}

class FitTest : public LanguageChosen, public GameFixture {
 protected:
  void look() {
    _shapes.clear();
    _texts.clear();
    _controls.clear();
    for (const ItemId id : canvas().items()) {
      const std::vector<double> at = canvas().coords(id);
      if (at.size() == 2 && !canvas().text(id).empty()) {
        _texts.push_back({canvas().text(id), QPointF(at[0], at[1]), ink_of(*qt_item(canvas(), id)),
                          drawn_shortened(canvas(), id)});
      } else if (at.size() == 4 && !(canvas().fill(id).empty() && canvas().outline(id).empty())) {
        const double half = canvas().outline(id).empty() ? 0 : canvas().outline_width(id) / 2;
        const QRectF box(QPointF(at[0], at[1]), QPointF(at[2], at[3]));
        _shapes.push_back(
            {box.adjusted(-half, -half, half, half), box.adjusted(half, half, -half, -half)});
      }
    }
    for (QGraphicsItem* item : qt_scene(canvas()).items()) {
      auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
      if (proxy != nullptr && on_canvas(*proxy->widget())) {
        const auto* button = dynamic_cast<QAbstractButton*>(proxy->widget());
        // A shortened label is heard whole: the reader's name keeps it.
        _controls.push_back({button ? button->text().toStdString() : "an entry field",
                             proxy->sceneBoundingRect(),
                             button && !button->accessibleName().isEmpty()});
      }
    }
  }

  // A translation fits as it is, drawn smaller at most; the stretched English
  // is there to be too long for the game to fit by shortening it.
  static bool may_shorten() { return GetParam() == "stretched"; }

  // The smallest shape around a point: a text's or a control's frame.
  std::optional<Shape> frame_of(QPointF point) const {
    std::optional<Shape> frame;
    for (const Shape& shape : _shapes) {
      if (shape.inner.contains(point) &&
          (!frame || shape.inner.width() * shape.inner.height() <
                         frame->inner.width() * frame->inner.height())) {
        frame = shape;
      }
    }
    return frame;
  }

  // Shapes inside a frame that something in it must keep clear of: those that
  // hold another text or a control. A band across the top of the frame (the
  // current player's colour) is drawn behind its first line on purpose.
  std::vector<Shape> obstacles_in(const Shape& frame, QPointF own) const {
    std::vector<Shape> obstacles;
    for (const Shape& shape : _shapes) {
      const bool inside = frame.inner.contains(shape.outer) && shape.outer != frame.outer;
      const bool band = shape.outer.top() <= frame.inner.top() + 1 &&
                        shape.outer.width() >= frame.inner.width() - 1;
      if (inside && !band && !shape.inner.contains(own)) {
        obstacles.push_back(shape);
      }
    }
    return obstacles;
  }

  void expect_everything_fits() {
    look();
    const QRectF whole(0, 0, canvas().width(), canvas().height());
    for (std::size_t i = 0; i < _texts.size(); ++i) {
      const Text& text = _texts[i];
      SCOPED_TRACE("the text \"" + text.text + "\" at " + described(text.rect));
      EXPECT_TRUE(may_shorten() || !text.shortened) << "is too long: the game shortens it";
      EXPECT_TRUE(holds(whole, text.rect)) << "leaves the canvas";
      const std::optional<Shape> frame = frame_of(text.anchor);
      ASSERT_TRUE(frame.has_value());
      EXPECT_TRUE(holds(frame->inner, text.rect)) << "leaves its frame " << described(frame->inner);
      for (const Shape& obstacle : obstacles_in(*frame, text.anchor)) {
        EXPECT_FALSE(overlap(text.rect, obstacle.outer)) << "covers " << described(obstacle.outer);
      }
      for (std::size_t j = i + 1; j < _texts.size(); ++j) {
        EXPECT_FALSE(overlap(text.rect, _texts[j].rect)) << "overlaps \"" << _texts[j].text << "\"";
      }
      for (const Control& control : _controls) {
        EXPECT_FALSE(overlap(text.rect, control.rect)) << "overlaps " << control.name;
      }
    }
    for (std::size_t i = 0; i < _controls.size(); ++i) {
      const Control& control = _controls[i];
      SCOPED_TRACE(control.name + " at " + described(control.rect));
      EXPECT_TRUE(may_shorten() || !control.shortened) << "is too long: the game shortens it";
      const std::optional<Shape> frame = frame_of(control.rect.topLeft());
      ASSERT_TRUE(frame.has_value());
      EXPECT_TRUE(holds(frame->inner, control.rect))
          << "leaves its frame " << described(frame->inner);
      for (const Shape& obstacle : obstacles_in(*frame, control.rect.center())) {
        EXPECT_FALSE(overlap(control.rect, obstacle.outer))
            << "covers " << described(obstacle.outer);
      }
      for (std::size_t j = i + 1; j < _controls.size(); ++j) {
        EXPECT_FALSE(overlap(control.rect, _controls[j].rect)) << "overlaps " << _controls[j].name;
      }
    }
  }

 private:
  std::vector<Shape> _shapes;
  std::vector<Text> _texts;
  std::vector<Control> _controls;
};

TEST_P(FitTest, EveryTextKeepsToItsPlace) {
  {
    SCOPED_TRACE("before anyone plays");
    expect_everything_fits();
  }
  // The longest of the names the game gives, a long typed one, and a
  // computer player: the money list, the type toggle at its other label.
  add_player("Vroll the gnoll");
  add_player("Frank Dopple", "", true);
  add_player("Ann");
  // The shape toggle now shows its longest label in every language.
  add_player("Bob");
  // A current player with the most to show: on the space with the longest
  // name, which is for sale.
  Player& bob = game().get_player_object("Bob");
  bob.set_position(10);  // Kobolds Stronghold
  logic().set_cur_player("Bob");
  hub().update_stats();
  {
    SCOPED_TRACE("four players, one to buy");
    expect_everything_fits();
  }
  // Every label of the two toggles.
  click(language::translated("Controls", "Human"));
  for (const char* shape : {"Dragon", "Mage", "Unicorn", "Knight"}) {
    const std::string label = language::translated("Shape", shape);
    if (find_button(canvas(), label) == nullptr) {
      continue;  // not showing yet: the toggle comes round to it
    }
    SCOPED_TRACE("the shape toggle at " + label);
    expect_everything_fits();
    click(label);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(translated_and_stretched()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tollmark
