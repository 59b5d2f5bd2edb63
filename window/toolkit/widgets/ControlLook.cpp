// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/widgets/ControlLook.hpp"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace tollmark::toolkit {

// Measures buttons by a Fusion style of its own, whatever style they are drawn in, and evens out
// palettes and draws the focus ring for the canvas's controls. The style is made on first use and
// shared by later calls.
QSize largest_button_size(const QPushButton& button) {
  static QPointer<QStyle> reference;
  if (!reference) {
    reference = QStyleFactory::create(QStringLiteral("Fusion"));
    // The application deletes the style with itself; the QPointer then reads null instead of
    // dangling.
    reference->setParent(QCoreApplication::instance());
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // Measured in the button's current font and text, so callers can shrink either and ask again.
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, option.text);
  return reference->sizeFromContents(QStyle::CT_PushButton, &option, text, &button);
}

void keep_active_colours(QWidget& widget) {
  QPalette palette = widget.palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colour_role = static_cast<QPalette::ColorRole>(role);
    // The disabled group keeps its own brushes.
    palette.setBrush(QPalette::Inactive, colour_role, palette.brush(QPalette::Active, colour_role));
  }
  widget.setPalette(palette);
}

void FocusRing::set_shown(QWidget& widget, bool shown) {
  if (shown != _shown) {
    _shown = shown;
    widget.update();
  }
}

void FocusRing::paint(QWidget& widget, QPalette::ColorRole text) const {
  if (!_shown || !widget.hasFocus()) {
    return;
  }
  constexpr int kWidth = 3;
  QPainter painter(&widget);
  QPen pen(widget.palette().color(text), kWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A pen straddles its path, so half its width is taken off each side: in a 100 by 20 widget the
  // path is 97 by 17, and the ring fills the outermost 3 pixels unclipped.
  const QRectF inside =
      QRectF(widget.rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0);
  painter.drawRect(inside);
}

}  // namespace tollmark::toolkit
