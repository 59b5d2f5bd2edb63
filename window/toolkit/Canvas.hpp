// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The one layer between the game's window side and the windowing toolkit: a
// retained canvas of items (rectangles, ovals, polygons, text) addressed by
// id, push buttons and entry fields placed on it, and a forced redraw. What a
// screen reader finds there is ScreenReader's. Nothing above this layer
// includes a Qt header.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window/toolkit/ItemId.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

class ScreenReader;

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Colours are the toolkit's colour names ("brown", "grey") or "#rrggbb";
// "" means none: an empty fill is hollow, an empty outline is not drawn.
struct ShapeStyle {
  std::string fill;
  std::string outline = "black";
  double width = 1.0;
};

class Entry;

// A push button on the canvas. Placing it beyond the canvas's right edge hides
// it: it is then out of sight and out of reach of mouse and keyboard alike.
// Hidden with the keyboard, it leaves the keyboard to the canvas around it,
// and has it again once placed back on the canvas, unless something else
// took it meanwhile; a reader is told of neither move.
class PushButton {
 public:
  virtual ~PushButton() = default;
  virtual void set_label(const std::string& label) = 0;
  virtual std::string label() const = 0;
  virtual void place(double x, double y) = 0;  // top-left corner, canvas pixels
  virtual Point position() const = 0;
  // The width the button has room for (0: no bound): a label that would make
  // it wider is drawn smaller, down to 70%, then shortened with an ellipsis;
  // a reader still hears it whole.
  virtual void set_room(double width) = 0;
  // When this button has the keyboard, or was hidden with it and nothing has
  // taken it since, the keyboard goes to `next` if that shows, and a reader
  // is told where it went.
  virtual void pass_keyboard_to(PushButton& next) = 0;
  virtual void pass_keyboard_to(Entry& next) = 0;
};

// A single-line entry field on the canvas; text() is always what it shows.
class Entry {
 public:
  virtual ~Entry() = default;
  virtual std::string text() const = 0;
  virtual void set_text(const std::string& text) = 0;
  virtual void place(double x, double y) = 0;
  virtual Point position() const = 0;
};

// Must be destroyed before the TopLevel it was made in.
class Canvas {
 public:
  // Polygons are drawn once into images kept up to `polygon_image_bytes`
  // in all, and copied from there.
  Canvas(TopLevel& master, double width, double height, std::size_t polygon_image_bytes);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // ---- Items. Each stacks above every item created before it. ----
  ItemId create_rectangle(double x1, double y1, double x2, double y2, const ShapeStyle& style = {});
  ItemId create_oval(double x1, double y1, double x2, double y2, const ShapeStyle& style = {});
  ItemId create_polygon(const std::vector<Point>& points, const ShapeStyle& style = {});
  // Centred on (x, y) as one block of left-aligned lines; a trailing line break
  // adds an empty last line. Without a size: the default font at its default size.
  ItemId create_text(double x, double y, const std::string& text,
                     std::optional<double> point_size = std::nullopt);

  // Read back exactly the string last set. Unknown ids read as "".
  std::string fill(ItemId id) const;
  std::string outline(ItemId id) const;
  std::string text(ItemId id) const;
  double outline_width(ItemId id) const;
  std::optional<double> font_size(ItemId id) const;

  // Changing an item keeps its place in the stack. Unknown ids are ignored.
  void set_fill(ItemId id, const std::string& colour);
  void set_outline(ItemId id, const std::string& colour);
  void set_text(ItemId id, const std::string& text);
  // An oval's label, a letter or two in its middle, in black or white
  // whichever reads on the oval's fill, as text on a backdrop does; "" for
  // none. It reads back as the oval's text.
  void set_label(ItemId oval, const std::string& label, double point_size);
  // The width a text's lines have room for (0: no bound). Of a line given in
  // several forms (a translator's shorter ones), the longest that fits is
  // drawn; lines wider than the room are drawn smaller, down to 70%, and
  // shortened with an ellipsis beyond.
  void set_room(ItemId id, double width);
  void move(ItemId id, double dx, double dy);
  void remove(ItemId id);

  // Makes a shape a backdrop: text lying on it is drawn in black where black
  // reads on the shape's fill at 4.5:1 and in white where it does not,
  // whatever fill the shape takes later. Other text is black.
  void set_backdrop(ItemId id);
  // High contrast: every text black or white, whichever reads better on what
  // lies beneath it; every colour lighter or darker, just as far as need be
  // for one of the two to read on it at 7:1; hollow shapes outlined over a
  // black and white band; the control with the keyboard ringed. What is
  // set reads back as set.
  void set_high_contrast(bool on);
  bool high_contrast() const;

  // Present coordinates: x1, y1, x2, y2 for rectangles and ovals; every point
  // x, y in order for polygons; the anchor x, y for text.
  std::vector<double> coords(ItemId id) const;
  // The rectangle an item covers as drawn, outline included: x1, y1, x2, y2.
  std::vector<double> bbox(ItemId id) const;
  // Where each line of a text item runs, as drawn: the middle of each, its y.
  std::vector<double> line_middles(ItemId id) const;
  bool exists(ItemId id) const;
  // Every live item, bottom of the stack first.
  std::vector<ItemId> items() const;

  // ---- Widgets, shown above every item; owned by the canvas. ----
  PushButton& create_button(const std::string& label, double point_size,
                            std::function<void()> on_press);
  Entry& create_entry();

  // ---- The view of the canvas in its window. ----
  // The part of the canvas that holds the game, all of it in sight however
  // small the window: on a screen too small for the whole canvas at 1:1,
  // the view shows this part, as large as fits, and leaves out what lies
  // around it.
  void set_content_area(double x1, double y1, double x2, double y2);
  // Ctrl with plus, minus or 0, and Ctrl with the wheel, zoom the view in
  // from its fitted size and back; `listener` hears each new zoom, 1 for the
  // fitted size.
  void on_zoom(std::function<void(double zoom)> listener);
  // While zoomed, the view scrolls as little as it takes to bring these into
  // sight; the control with the keyboard stays in sight all along.
  void keep_in_sight(ItemId id);
  void keep_in_sight(const PushButton& button);
  // A key of the window's own, pressed wherever the keyboard is ("Ctrl+H"),
  // run as a press of a button is.
  void create_key(const std::string& key, std::function<void()> on_press);

  // Paints what changed and handles input already waiting (clicks, a close).
  // Throws WindowClosed when the window has been closed.
  void force_redraw();

  // Puts the canvas into its window, filling it; until then nothing of it shows.
  void pack();

  double width() const;
  double height() const;

 private:
  friend class ScreenReader;     // reads the items and widgets kept here
  friend struct CanvasQtAccess;  // test-only reach to the toolkit objects (QtAccess.hpp)
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tollmark
