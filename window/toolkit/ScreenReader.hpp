// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader finds in the window and what it is told: the reading
// order of the canvas's items and widgets, lines that nothing draws, and
// notifications. A door of its own beside the canvas, so that what is drawn
// and what is read change apart.

#include <cstddef>
#include <functional>
#include <string>

#include "window/toolkit/ItemId.hpp"

namespace tollmark {

class Canvas;
class Entry;
class PushButton;

namespace toolkit {
class CanvasView;
}  // namespace toolkit

// Must be destroyed before the Canvas it reads.
class ScreenReader {
 public:
  explicit ScreenReader(Canvas& canvas);
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Readable things are read in the order of their reading place, and within
  // one place in the order they were added. A place given a name is read as
  // one group of that name. A text item reads as its present text, any other
  // item as `name`. Buttons read their label, entries their `name`. Tab moves
  // through the buttons and entries on the canvas in the order they were
  // created, whether readable or not.
  void name_reading_place(int place, const std::string& name);
  // What a reader calls the canvas as a whole, and what it hears of it when
  // it asks for more (the window's own keys, say).
  void set_reading_name(const std::string& name);
  void set_reading_description(const std::string& description);
  void add_readable(ItemId id, int place, const std::string& name = {});
  void add_readable(PushButton& button, int place, const std::string& description = {});
  void add_readable(Entry& entry, int place, const std::string& name);
  // What a reader hears of a readable item instead of its `name`, or of a
  // text item instead of its present text; a reader following it is told.
  void set_reading(ItemId id, const std::string& name);
  // Lines that nothing draws but a reader finds at `place`, under `name`, as
  // if shown one below the other in the rectangle x1, y1, x2, y2 of the
  // canvas, the newest at the top, in rows of a `rows`th of its height (or
  // less, when more lines are kept).
  void create_reading_list(int place, const std::string& name, double x1, double y1, double x2,
                           double y2, std::size_t rows);
  // Adds a line at the top; of the lines, the newest `kept` stay.
  void add_reading_line(const std::string& line, std::size_t kept);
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
  // `ms` longer, so that the reader can finish speaking (it stops when the
  // window goes), but `most_ms` in all.
  void keep_window_for_reader(int ms, int most_ms);

 private:
  // The canvas's view, which carries what a reader finds and is told.
  toolkit::CanvasView& view() const;

  Canvas& _canvas;
};

}  // namespace tollmark
