// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/ScreenReader.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QRectF>

#include <utility>

#include "window/toolkit/CanvasImpl.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

using toolkit::to_qstring;

// Passes on what a screen reader should find or be told, mostly to parts of the canvas's view:
// places, items, widgets and lines go to its reading order, sentences to its notices, and the
// canvas's own name and description onto the view itself. Keys and the press count come from the
// canvas instead, and the wait at closing from the top-level window. Nothing is kept here but the
// reference to the canvas.
ScreenReader::ScreenReader(Canvas& canvas) : _canvas(canvas) {}

toolkit::CanvasView& ScreenReader::view() const {
  return *_canvas._impl->view;
}

ScreenReader::~ScreenReader() {
  // The window may outlive the reader's door; its wait for a reader asks the view.
  _canvas._impl->top.keep_window_for_reader(0, 0, {});
}

void ScreenReader::name_reading_place(int place, const std::string& name) {
  view().reading().name_place(place, name);
}

// An id the canvas doesn't know is skipped silently, leaving the reading order as it was.
void ScreenReader::add_readable(ItemId id, int place, const std::string& name) {
  const Canvas::Impl::Record* record = _canvas._impl->find(id);
  if (record) {
    view().reading().add_item(id, record->item, record->kind == Canvas::Impl::Kind::text, place,
                              name);
  }
}

// The cast to a reference throws std::bad_cast for a button of another implementation, before
// anything has changed.
void ScreenReader::add_readable(PushButton& button, int place, const std::string& description) {
  QPushButton& widget = dynamic_cast<toolkit::ButtonImpl&>(button).button();
  widget.setAccessibleDescription(to_qstring(description));
  view().reading().add_widget(widget, place);
}

void ScreenReader::add_readable(Entry& entry, int place, const std::string& name) {
  QLineEdit& widget = dynamic_cast<toolkit::EntryImpl&>(entry).edit();
  widget.setAccessibleName(to_qstring(name));
  view().reading().add_widget(widget, place);
}

void ScreenReader::create_reading_list(int place, const std::string& name, double x1, double y1,
                                       double x2, double y2, std::size_t rows) {
  // The corners may come in any order: (200, 50) and (100, 10) give a rectangle at (100, 10), 100
  // wide and 40 high.
  view().reading().create_list(place, name, QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(),
                               rows);
}

void ScreenReader::add_reading_line(const std::string& line, std::size_t kept) {
  view().reading().prepend_line(line, kept);
}

void ScreenReader::bring_reader_up_to_date() {
  view().reading().tell_changes();
}

void ScreenReader::announce(const std::string& sentence) {
  view().notices().tell(sentence);
}

void ScreenReader::create_key(const std::string& key, std::function<void()> on_press) {
  _canvas.create_key(key, std::move(on_press));
}

long long ScreenReader::presses() const {
  return _canvas._impl->presses;
}

void ScreenReader::set_reading_name(const std::string& name) {
  view().setAccessibleName(to_qstring(name));
}

void ScreenReader::set_reading_description(const std::string& description) {
  view().setAccessibleDescription(to_qstring(description));
}

void ScreenReader::set_reading(ItemId id, const std::string& name) {
  view().reading().rename(id, name);
}

void ScreenReader::keep_window_for_reader(int ms, int most_ms) {
  // The callback runs later, during close(), and holds a bare pointer to the view; the destructor
  // therefore replaces it with an empty one.
  _canvas._impl->top.keep_window_for_reader(
      ms, most_ms, [view = &view()] { return view->notices().latest_taken(); });
}

}  // namespace tollmark
