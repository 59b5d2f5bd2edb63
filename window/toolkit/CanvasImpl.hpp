#pragma once

// Private to the toolkit layer and its test access: the Qt objects behind a
// Canvas.

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/view/CanvasView.hpp"
#include "window/toolkit/widgets/Button.hpp"
#include "window/toolkit/widgets/EntryField.hpp"

namespace tollmark {

namespace toolkit {
class PolygonImages;
}  // namespace toolkit

struct Canvas::Impl {
  enum class Kind { rectangle, oval, polygon, text };

  struct Record {
    Kind kind;
    QGraphicsItem* item;       // owned by the scene
    std::vector<double> base;  // coordinates at creation; the item's position is the moves since
    std::string fill;
    std::string outline;
    double width = 0;
    std::string text;
    std::optional<double> font_size;
  };

  Impl(TopLevel& top, double width, double height);

  TopLevel& top;
  double width;
  double height;
  // Declared before the scene, so it outlives the items that paint from it.
  std::unique_ptr<toolkit::PolygonImages> polygon_images;
  std::unique_ptr<QGraphicsScene> scene;
  toolkit::CanvasView* view;  // the window's child, made with the canvas
  // By id, which is also the order of the stack.
  std::map<ItemId, Record> records;
  ItemId next_id = 1;
  std::vector<std::unique_ptr<toolkit::ButtonImpl>> buttons;
  std::vector<std::unique_ptr<toolkit::EntryImpl>> entries;
  // Read by measuring tools, to compare costs per redraw.
  long long forced_redraws = 0;
  long long presses = 0;
  // Runs a press of a button or key, then tells a reader what it changed.
  void press(const std::string& what, const std::function<void()>& callback);

  const Record* find(ItemId id) const;
  Record* find(ItemId id) { return const_cast<Record*>(std::as_const(*this).find(id)); }
  ItemId add(Kind kind, QGraphicsItem* item, std::vector<double> base, const ShapeStyle& style);
  // Gives the item the pen and brush its record names.
  static void show_style(const Record& record);
  // Sets the fill or the outline (`colour_of`) of an item.
  void recolour(ItemId id, std::string Record::*colour_of, const std::string& colour);
};

}  // namespace tollmark
