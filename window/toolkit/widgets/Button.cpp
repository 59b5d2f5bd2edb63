#include "window/toolkit/widgets/Button.hpp"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>

#include "window/toolkit/QtText.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"

namespace tollmark::toolkit {

CanvasButton::CanvasButton() {
  setFocusPolicy(Qt::TabFocus);
}

QSize CanvasButton::sizeHint() const {
  return QPushButton::sizeHint().boundedTo(size_cap());
}

QSize CanvasButton::minimumSizeHint() const {
  return QPushButton::minimumSizeHint().boundedTo(size_cap());
}

QSize CanvasButton::size_cap() const {
  if (!_cap || _cap_text != text()) {
    _cap = largest_button_size(*this);
    _cap_text = text();
  }
  return *_cap;
}

void CanvasButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    _cap.reset();
  }
  QPushButton::changeEvent(event);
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

ButtonImpl::ButtonImpl(QGraphicsProxyWidget* proxy, QPushButton* button, double canvas_width)
    : _button(button), _placed(proxy, canvas_width) {}

void ButtonImpl::set_label(const std::string& label) {
  _button->setText(to_qstring(label));
  _button->adjustSize();
  // A reader hears the new label of a toggle pressed from the keyboard; the
  // name change alone does not carry the words for it to speak.
  const QGraphicsScene* scene = _placed.proxy().scene();
  ReadingHost* host = host_showing(*_button);
  if (host && scene && scene->focusItem() == &_placed.proxy() &&
      host->reading().view().hasFocus()) {
    host->reading().announce(label);
  }
}

void ButtonImpl::pass_keyboard_to(PushButton& next) {
  if (!_placed.took_keyboard()) {
    return;
  }
  if (dynamic_cast<ButtonImpl&>(next)._placed.take_keyboard()) {
    _placed.forget_keyboard();
  }
}

std::string ButtonImpl::label() const {
  return to_std(_button->text());
}

}  // namespace tollmark::toolkit
