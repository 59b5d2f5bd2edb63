// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/widgets/EntryField.hpp"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/items/Contrast.hpp"
#include "window/toolkit/items/TextItem.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"

namespace tollmark::toolkit {

namespace {
constexpr double kEntryPoints = 10;
constexpr int kEntryColumns = 20;
constexpr int kEntryHeight = 20;
}  // namespace

std::unique_ptr<EntryImpl> EntryImpl::make(QGraphicsScene& scene, double canvas_width) {
  auto edit = std::make_unique<CanvasEntry>();
  QLineEdit* raw = edit.get();
  // Twenty characters wide and one line high, like a classic entry field, so
  // that entries placed 20 pixels apart stack without overlapping.
  const QFont font = canvas_font(kEntryPoints);
  raw->setFont(font);
  raw->setTextMargins(0, 0, 0, 0);
  // Typed from the right in a right-to-left language.
  raw->setLayoutDirection(language::right_to_left() ? Qt::RightToLeft : Qt::LeftToRight);
  raw->setFixedSize(QFontMetrics(font).averageCharWidth() * kEntryColumns + 8, kEntryHeight);
  QGraphicsProxyWidget* proxy = scene.addWidget(edit.release());
  keep_active_colours(*raw);
  return std::make_unique<EntryImpl>(proxy, raw, canvas_width);
}

void CanvasEntry::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!style_draws_edge()) {
    QPainter painter(this);
    QColor edge = palette().color(QPalette::Text);
    edge.setAlphaF(0.5);
    painter.setPen(edge);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  _ring.paint(*this, QPalette::Text);
}

bool CanvasEntry::style_draws_edge() const {
  // The style's field drawn alone, on its own base colour: an edge that does
  // not stand out from the middle of the field is no edge. Entries repaint
  // seldom (a key, a blink of the cursor), so the answer is not kept.
  const QColor base = palette().color(QPalette::Base);
  QImage probe(size(), QImage::Format_RGB32);
  probe.fill(base);
  {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QPainter painter(&probe);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  }
  const int x = probe.width() / 2;
  const QColor middle = probe.pixelColor(x, probe.height() / 2);
  const double top = contrast(probe.pixelColor(x, 0), middle);
  const double bottom = contrast(probe.pixelColor(x, probe.height() - 1), middle);
  // Faint frames such as Fusion's on white stand out by about 2:1.
  return std::min(top, bottom) >= 1.5;
}

EntryImpl::EntryImpl(QGraphicsProxyWidget* proxy, QLineEdit* edit, double canvas_width)
    : _edit(edit), _placed(proxy, canvas_width) {}

std::string EntryImpl::text() const {
  return to_std(_edit->text());
}

void EntryImpl::set_text(const std::string& text) {
  _edit->setText(to_qstring(text));
}

}  // namespace tollmark::toolkit
