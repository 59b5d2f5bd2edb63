#pragma once

// Private to the toolkit layer and its test access: the Qt objects behind a
// Canvas.

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/view/CanvasView.hpp"
#include "window/toolkit/widgets/Button.hpp"
#include "window/toolkit/widgets/EntryField.hpp"

namespace tollmark {

namespace toolkit {
class GroupItem;
class PolygonImages;
class PolygonItem;
}  // namespace toolkit

struct Canvas::Impl {
  enum class Kind { rectangle, oval, polygon, text };

  struct Record {
    Kind kind;
    QGraphicsItem* item;       // owned by the scene, or by its group
    std::vector<double> base;  // coordinates at creation; scene_offset() is the moves since
    std::string fill;
    std::string outline;
    double width = 0;
    std::string text;
    std::optional<double> font_size;
    toolkit::GroupItem* group = nullptr;  // a grouped oval's, which paints it; owned by the scene
  };

  Impl(TopLevel& top, double width, double height);

  TopLevel& top;
  double width;
  double height;
  // Declared before the scene, so it outlives the items that paint from it.
  std::unique_ptr<toolkit::PolygonImages> polygon_images;
  std::unique_ptr<QGraphicsScene> scene;
  toolkit::CanvasView* view;  // the window's child, made with the canvas
  // Looked up for every item a change touches, thousands at a time with a
  // large roster: hashed, not sorted.
  std::unordered_map<ItemId, Record> records;
  ItemId next_id = 1;
  // A group's members are placed relative to it, so one move of the group
  // moves them all.
  struct Group {
    toolkit::GroupItem* item;  // owned by the scene
    bool placed = false;       // stacked where its first member was created
  };
  std::vector<Group> groups;
  std::vector<std::unique_ptr<toolkit::ButtonImpl>> buttons;
  std::vector<std::unique_ptr<toolkit::EntryImpl>> entries;
  // Read by measuring tools, to compare costs per redraw.
  long long forced_redraws = 0;
  long long paused_ms = 0;
  long long presses = 0;
  // Runs a press of a button or key, then tells a reader what it changed.
  void press(const std::string& what, const std::function<void()>& callback);

  const Record* find(ItemId id) const;
  Record* find(ItemId id);
  ItemId add(Kind kind, QGraphicsItem* item, std::vector<double> base, const ShapeStyle& style);
  // Puts a just-added item, in no scene, into a group, where it keeps its
  // place on the canvas.
  void adopt(GroupId group, Record& record, std::unique_ptr<QGraphicsItem> item);
  // Sets the fill or the outline (`colour_of`) of an item.
  void recolour(ItemId id, std::string Record::*colour_of, const std::string& colour);
  // After a grouped item's look changed: its group paints it, so the scene is
  // told where. Other items tell the scene themselves.
  void repaint_member(const Record& record);
  // The moves since creation, a group's included.
  static QPointF scene_offset(const Record& record);
};

}  // namespace tollmark
