#pragma once

// The one layer between the game's window side and the windowing toolkit: a
// retained canvas of items (rectangles, ovals, polygons, text) addressed by
// id, push buttons and entry fields placed on it, what a screen reader finds
// there, and a forced redraw. Nothing above this layer includes a Qt header.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CanvasItemId.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

using ItemId = CanvasItemId;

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

// A push button on the canvas. Placing it beyond the canvas's right edge hides
// it: it is then out of sight and out of reach of mouse and keyboard alike.
class PushButton {
 public:
  virtual ~PushButton() = default;
  virtual void set_label(const std::string& label) = 0;
  virtual std::string label() const = 0;
  virtual void place(double x, double y) = 0;  // top-left corner, canvas pixels
  virtual Point position() const = 0;
  // When this button is hidden with the keyboard, the keyboard goes to `next`
  // if that shows.
  virtual void pass_keyboard_to(PushButton& next) = 0;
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
  Canvas(TopLevel& master, double width, double height);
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
  void move(ItemId id, double dx, double dy);
  void remove(ItemId id);

  // Present coordinates: x1, y1, x2, y2 for rectangles and ovals; every point
  // x, y in order for polygons; the anchor x, y for text.
  std::vector<double> coords(ItemId id) const;
  bool exists(ItemId id) const;
  // Every live item, bottom of the stack first.
  std::vector<ItemId> items() const;

  // ---- Widgets, shown above every item; owned by the canvas. ----
  PushButton& create_button(const std::string& label, double point_size,
                            std::function<void()> on_press);
  Entry& create_entry();

  // ---- What a screen reader finds in the window. ----
  // Readable things are read in the order of their reading place, and within
  // one place in the order they were added. A place given a name is read as
  // one group of that name. A text item reads as its present text, any other
  // item as `name`. Buttons read their label, entries their `name`. Tab moves
  // through the buttons and entries on the canvas in the order they were
  // created, whether readable or not.
  void name_reading_place(int place, const std::string& name);
  // What a reader calls the canvas as a whole.
  void set_reading_name(const std::string& name);
  void add_readable(ItemId id, int place, const std::string& name = {});
  void add_readable(PushButton& button, int place, const std::string& description = {});
  void add_readable(Entry& entry, int place, const std::string& name);
  // What a reader hears of a readable item instead of its `name`, or of a
  // text item instead of its present text; a reader following it is told.
  void set_reading(ItemId id, const std::string& name);
  // Lines that nothing draws but a reader finds at `place`, under `name`, as
  // if shown one below the other in the rectangle x1, y1, x2, y2 of the
  // canvas: the newest at the top, at most `kept` of them.
  void create_reading_list(int place, const std::string& name, double x1, double y1, double x2,
                           double y2, std::size_t kept);
  void add_reading_line(const std::string& line);
  // A reader following what changed is told of it only at the end of each
  // press of a button or key, or when this is called: each thing once, as it
  // is now, however often it changed since.
  void bring_reader_up_to_date();
  // Tells a reader at once, as a notification it speaks wherever the keyboard
  // is; nothing is drawn.
  void announce(const std::string& sentence);
  // A key of the window's own, pressed wherever the keyboard is ("F2").
  void create_key(const std::string& key, std::function<void()> on_press);
  // How many presses of a button or key the player has made so far.
  long long presses() const;

  // When the game closes its window by itself while a reader listens, the
  // window stays until the reader has taken the last thing announced, then
  // for this long (within a bound), so that the reader can finish speaking:
  // it stops when the window goes.
  void keep_window_for_reader(int ms);

  // Paints what changed and handles input already waiting (clicks, a close).
  // Throws WindowClosed when the window has been closed.
  void force_redraw();

  // Puts the canvas into its window, filling it; until then nothing of it shows.
  void pack();

  double width() const;
  double height() const;

 private:
  friend struct CanvasQtAccess;  // test-only reach to the toolkit objects (QtAccess.hpp)
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace tollmark
