#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

using TokensTest = GameFixture;

struct OutlineRow {
  const char* key;
  std::size_t points;
  double x1, y1, x2, y2;
};

std::vector<double> bounding_box(const std::vector<double>& coords) {
  std::vector<double> box = {coords[0], coords[1], coords[0], coords[1]};
  for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
    box[0] = std::min(box[0], coords[i]);
    box[1] = std::min(box[1], coords[i + 1]);
    box[2] = std::max(box[2], coords[i]);
    box[3] = std::max(box[3], coords[i + 1]);
  }
  return box;
}

TEST_F(TokensTest, EachShapeKeyDrawsItsOutline) {
  const OutlineRow rows[] = {
      {"d", 39, 5, 5, 112.5, 70}, {"m", 35, 15, -15, 65, 80}, {"u", 43, 0, 0, 100, 80},
      {"k", 34, 15, 0, 90, 75},   {"x", 4, 0, 0, 100, 100},   {"D", 4, 0, 0, 100, 100},
  };
  for (const OutlineRow& row : rows) {
    SCOPED_TRACE(row.key);
    const ItemId token = GuiPlayer(canvas(), "cyan", row.key).create_player();
    const std::vector<double> coords = canvas().coords(token);
    EXPECT_EQ(coords.size(), row.points * 2);
    EXPECT_EQ(bounding_box(coords), (std::vector<double>{row.x1, row.y1, row.x2, row.y2}));
    EXPECT_EQ(canvas().fill(token), "cyan");
    EXPECT_EQ(canvas().outline(token), "black");
    EXPECT_EQ(canvas().outline_width(token), 2);
  }
}

TEST_F(TokensTest, DefaultTokenIsARedDragon) {
  const ItemId token = GuiPlayer(canvas()).create_player();
  const std::vector<double> coords = canvas().coords(token);
  ASSERT_EQ(coords.size(), 78u);
  EXPECT_EQ(coords[0], 5);
  EXPECT_EQ(coords[1], 5);
  EXPECT_EQ(coords[76], 17.5);
  EXPECT_EQ(coords[77], 17.5);
  EXPECT_EQ(canvas().fill(token), "red");
}

TEST_F(TokensTest, MovingKeepsTheShape) {
  const ItemId token = GuiPlayer(canvas(), "blue", "m").create_player();
  canvas().move(token, 128.5, 144.5);
  EXPECT_EQ(bounding_box(canvas().coords(token))[1], 144.5 - 15);
}

}  // namespace
}  // namespace tollmark
