// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: a push button on the canvas.

#include <QGraphicsProxyWidget>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"
#include "window/toolkit/widgets/PlacedWidget.hpp"

namespace tollmark::toolkit {

// Takes the keyboard only by Tab, never from a click, shows when it has it,
// and is pressed by Space or Enter then, while it is on the canvas.
class CanvasButton final : public QPushButton, public PlacedOnCanvas {
 public:
  CanvasButton();
  // The proxy that carries the button sizes it from these as well.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void show_focus_ring(bool shown) { _ring.set_shown(*this, shown); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  FocusRing _ring;
};

class ButtonImpl final : public PushButton {
 public:
  // A button on `scene` in a font of `point_size`; a click calls `on_click`
  // with the label it had.
  static std::unique_ptr<ButtonImpl> make(QGraphicsScene& scene, double point_size,
                                          double canvas_width,
                                          std::function<void(const std::string&)> on_click);
  ButtonImpl(QGraphicsProxyWidget* proxy, QPushButton* button, double canvas_width,
             std::function<void(const std::string&)> on_click);
  void set_label(const std::string& label) override;
  void set_room(double width) override;
  std::string label() const override;
  void place(double x, double y) override { _placed.place(x, y); }
  Point position() const override { return _placed.position(); }
  void pass_keyboard_to(PushButton& next) override;
  void pass_keyboard_to(Entry& next) override;

  QPushButton& button() const { return *_button; }
  void show_focus_ring(bool shown) { static_cast<CanvasButton*>(_button)->show_focus_ring(shown); }
  QGraphicsProxyWidget& proxy() const { return _placed.proxy(); }

 private:
  // Shows the label in the written font, or fitted into the room.
  void show_label();

  QPushButton* _button;
  PlacedWidget _placed;
  std::string _label;
  QFont _written_font;
  double _room = 0;  // none
};

}  // namespace tollmark::toolkit
