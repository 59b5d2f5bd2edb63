// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/widgets/Button.hpp"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

#include <cmath>

#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/access/Notices.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"
#include "window/toolkit/items/TextItem.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"
#include "window/toolkit/widgets/EntryField.hpp"

namespace tollmark::toolkit {

CanvasButton::CanvasButton() {
  setFocusPolicy(Qt::TabFocus);
}

QSize CanvasButton::sizeHint() const {
  return QPushButton::sizeHint().boundedTo(largest_button_size(*this));
}

QSize CanvasButton::minimumSizeHint() const {
  return QPushButton::minimumSizeHint().boundedTo(largest_button_size(*this));
}

void CanvasButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  _ring.paint(*this, QPalette::ButtonText);
}

void CanvasButton::focusInEvent(QFocusEvent* event) {
  // Styles draw the focus only where it came from the keyboard, which they
  // learn from the window; inside the canvas this button is a window of its
  // own that the application never marks, and it takes focus from nothing
  // else.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QPushButton::focusInEvent(event);
}

void CanvasButton::keyPressEvent(QKeyEvent* event) {
  if (!on_canvas()) {
    return;  // out of reach: a press would start a move inside another
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter counts as Enter; with Ctrl, Alt or Shift it is not a press.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) {
      click();
    }
    return;
  }
  QPushButton::keyPressEvent(event);
}

bool CanvasButton::hitButton(const QPoint& pos) const {
  return on_canvas() && QPushButton::hitButton(pos);
}

void CanvasButton::keyReleaseEvent(QKeyEvent* event) {
  if (on_canvas()) {
    QPushButton::keyReleaseEvent(event);
  }
}

std::unique_ptr<ButtonImpl> ButtonImpl::make(QGraphicsScene& scene, double point_size,
                                             double canvas_width,
                                             std::function<void(const std::string&)> on_click) {
  auto button = std::make_unique<CanvasButton>();
  QPushButton* raw = button.get();
  QGraphicsProxyWidget* proxy = scene.addWidget(button.release());
  QFont font = QApplication::font();
  font.setPixelSize(points_to_pixels(point_size));
  raw->setFont(font);
  raw->setLayoutDirection(language::right_to_left() ? Qt::RightToLeft : Qt::LeftToRight);
  keep_active_colours(*raw);
  return std::make_unique<ButtonImpl>(proxy, raw, canvas_width, std::move(on_click));
}

ButtonImpl::ButtonImpl(QGraphicsProxyWidget* proxy, QPushButton* button, double canvas_width,
                       std::function<void(const std::string&)> on_click)
    : _button(button), _placed(proxy, canvas_width), _written_font(button->font()) {
  QObject::connect(_button, &QPushButton::clicked, _button,
                   [this, on_click = std::move(on_click)] { on_click(_label); });
}

void ButtonImpl::set_room(double width) {
  _room = width;
  show_label();
}

void ButtonImpl::show_label() {
  const QString label = to_qstring(_label);
  _button->setFont(_written_font);
  _button->setText(label);
  _button->setAccessibleName(QString());
  if (_room > 0) {
    const auto too_wide = [&] { return largest_button_size(*_button).width() > _room; };
    const int written = _written_font.pixelSize();
    const int smallest = static_cast<int>(std::ceil(written * TextItem::kSmallest));
    for (int size = written - 1; too_wide() && size >= smallest; --size) {
      QFont smaller = _written_font;
      smaller.setPixelSize(size);
      _button->setFont(smaller);
    }
    if (too_wide()) {
      // What the frame of the button takes beside the label stays.
      const int frame =
          largest_button_size(*_button).width() - _button->fontMetrics().horizontalAdvance(label);
      _button->setText(_button->fontMetrics().elidedText(label, Qt::ElideRight,
                                                         static_cast<int>(_room) - frame));
      _button->setAccessibleName(label);  // heard whole
    }
  }
  _button->adjustSize();
}

void ButtonImpl::set_label(const std::string& label) {
  _label = label;
  show_label();
  // A reader hears the new label of a toggle pressed from the keyboard; the
  // name change alone does not carry the words for it to speak.
  const QGraphicsScene* scene = _placed.proxy().scene();
  ReadingHost* host = host_showing(*_button);
  if (host && scene && scene->focusItem() == &_placed.proxy() &&
      host->reading().view().hasFocus()) {
    host->notices().tell(label);
  }
}

void ButtonImpl::pass_keyboard_to(PushButton& next) {
  dynamic_cast<ButtonImpl&>(next)._placed.take_keyboard_from(_placed);
}

void ButtonImpl::pass_keyboard_to(Entry& next) {
  dynamic_cast<EntryImpl&>(next).placed().take_keyboard_from(_placed);
}

std::string ButtonImpl::label() const {
  return _label;
}

}  // namespace tollmark::toolkit
