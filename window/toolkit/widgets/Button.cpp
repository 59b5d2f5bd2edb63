#include "window/toolkit/widgets/Button.hpp"

#include <QKeyEvent>

#include "window/toolkit/QtText.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"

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
}

std::string ButtonImpl::label() const {
  return to_std(_button->text());
}

}  // namespace tollmark::toolkit
