// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer and its test access: the Qt objects behind a
// Canvas.

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeySequence>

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
    std::optional<QColor> fill_colour;  // the fill parsed; none when hollow
    std::string outline;
    double width = 0;
    std::string text;
    std::optional<double> font_size;
    bool backdrop = false;  // text on it keeps readable on its fill
  };

  Impl(TopLevel& top, double width, double height, std::size_t polygon_image_bytes);

  TopLevel& top;
  double width;
  double height;
  // Declared before the scene, so it outlives the items that paint from it.
  std::unique_ptr<toolkit::PolygonImages> polygon_images;
  std::unique_ptr<QGraphicsScene> scene;
  toolkit::CanvasView* view;  // the window's child, made with the canvas
  // By id, which is also the order of the stack.
  std::map<ItemId, Record> records;
  // The text items and the backdrops among the shapes, by id, with where
  // each lies: the few that a change of fill or place has to look at.
  struct Placed {
    ItemId id;
    QRectF area;  // in the scene
  };
  std::vector<Placed> texts;
  std::vector<Placed> backdrops;
  // The item's entry among `placed`, if it has one.
  static Placed* entry(std::vector<Placed>& placed, ItemId id);
  // Where the item now lies, for its entry.
  void placed_again(ItemId id);
  ItemId next_id = 1;
  std::vector<std::unique_ptr<toolkit::ButtonImpl>> buttons;
  std::vector<std::unique_ptr<toolkit::EntryImpl>> entries;
  bool high_contrast = false;
  // Read by measuring tools, to compare costs per redraw.
  long long forced_redraws = 0;
  long long presses = 0;
  // Runs a press of a button or key, then tells a reader what it changed.
  void press(const std::string& what, const std::function<void()>& callback);
  // A key pressed wherever the keyboard is in the window, run as a press.
  void create_key(const QKeySequence& key, const std::string& what, std::function<void()> on_press);

  const Record* find(ItemId id) const;
  Record* find(ItemId id) { return const_cast<Record*>(std::as_const(*this).find(id)); }
  ItemId add(Kind kind, QGraphicsItem* item, std::vector<double> base, const ShapeStyle& style);
  // Gives the item the pen and brush its record names, as the canvas draws now.
  void show_style(const Record& record) const;
  // Sets the fill or the outline (`colour_of`) of an item.
  void recolour(ItemId id, std::string Record::*colour_of, const std::string& colour);

  // ---- Text that keeps readable on what lies beneath it. ----
  // Whether the shape's fill covers `point` of the scene.
  static bool fills(const Record& record, QPointF point);
  // The topmost filled shape under `point` below the item `above`, or null.
  const Record* filled_beneath(ItemId above, QPointF point) const;
  QColor ink_at(ItemId text, QPointF point) const;
  // Gives each line of a text item the ink it reads in where it lies, or an
  // oval's label the ink it reads in on the oval.
  void ink(ItemId text);
  void ink_label(const Record& oval, ItemId id) const;
  // In high contrast, the colour drawn under `point` below the item `above`.
  std::optional<QColor> ink_backdrop_colour(ItemId above, QPointF point) const;
  // After a change to the item `changed` over `area` of the scene: the texts
  // above it there, which lie on it or on what it covers.
  void ink_texts_over(ItemId changed, const QRectF& area);
};

}  // namespace tollmark
