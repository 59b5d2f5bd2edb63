// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/TextItem.hpp"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "window/toolkit/Language.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tollmark::toolkit {

int points_to_pixels(double points) {
  return std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0)));
}

QFont canvas_font(double points) {
  QFont font = QApplication::font();
  font.setWeight(QFont::Normal);
  font.setPixelSize(points_to_pixels(points));
  return font;
}

// One line laid out once, for both its glyphs and its width.
TextItem::Line TextItem::lay_out_line(const QString& text) const {
  QTextLayout layout(text, _font);
  // A line of a right-to-left language reads from the right even where it
  // starts with a player's name in Latin letters.
  QTextOption option;
  option.setTextDirection(_right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  // Kept past endLayout(), which would otherwise drop the shaping that
  // glyphRuns() then needs.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) {
    return {text, {}, 0};
  }
  line.setPosition(QPointF(0, -line.ascent()));
  return {text, layout.glyphRuns(), line.horizontalAdvance()};
}

TextItem::Line TextItem::lay_out_variants(const QString& text) const {
  const QStringList variants = text.split(QChar(language::kVariantSeparator));
  Line line;
  for (const QString& variant : variants) {
    line = lay_out_line(variant);
    if (_room <= 0 || line.width <= _room) {
      break;
    }
  }
  line.text = text;  // compared as written, on the next change
  return line;
}

TextItem::TextItem(QPointF anchor, const QFont& font, std::string_view text)
    : _anchor(anchor), _written_font(font), _font(font), _right_to_left(language::right_to_left()) {
  use_font(font);
  set_text(text);
}

void TextItem::use_font(const QFont& font) {
  _font = font;
  const QFontMetricsF metrics(_font);
  _line_spacing = metrics.lineSpacing();
  _ascent = metrics.ascent();
  _lines.clear();
}

qreal TextItem::widest() const {
  qreal width = 0;
  for (const Line& line : _lines) {
    width = std::max(width, line.width);
  }
  return width;
}

void TextItem::set_text(std::string_view text) {
  // A trailing line break leaves an empty last line.
  _texts = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(u'\n');
  lay_out();
}

void TextItem::set_room(qreal width) {
  _room = width;
  // Which of a line's forms fits depends on the room.
  for (Line& line : _lines) {
    if (line.text.contains(QChar(language::kVariantSeparator))) {
      line.text.clear();
    }
  }
  lay_out();
}

void TextItem::lay_out() {
  if (_font != _written_font) {
    use_font(_written_font);
  }
  _lines.resize(static_cast<std::size_t>(_texts.size()));
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // Only the lines that changed are shaped again: the money list of a large
    // roster changes a line or two at a time.
    const QString& part = _texts[static_cast<qsizetype>(i)];
    if (_lines[i].text != part) {
      _lines[i] = part.contains(QChar(language::kVariantSeparator)) ? lay_out_variants(part)
                                                                    : lay_out_line(part);
    }
  }
  fit();
  place_block();
}

void TextItem::fit() {
  _shortened = false;
  const qreal width = widest();
  if (_room <= 0 || width <= _room) {
    return;
  }
  // Smaller by whole pixels, as the font is sized, and no smaller than kSmallest.
  const int written = _written_font.pixelSize();
  const int smallest = static_cast<int>(std::ceil(written * kSmallest));
  const int fitting = static_cast<int>(std::floor(written * _room / width));
  QFont smaller = _written_font;
  smaller.setPixelSize(std::max(smallest, fitting));
  use_font(smaller);
  const QFontMetricsF metrics(_font);
  _lines.resize(static_cast<std::size_t>(_texts.size()));
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    // Drawn smaller, a line of several forms shows its shortest.
    const QString written = _texts[static_cast<qsizetype>(i)];
    const QString text = written.section(QChar(language::kVariantSeparator), -1);
    _lines[i] = lay_out_line(text);
    if (_lines[i].width > _room) {
      _lines[i] = lay_out_line(metrics.elidedText(text, Qt::ElideRight, _room));
      _shortened = true;
    }
    _lines[i].text = written;  // compared as written, on the next change
  }
}

void TextItem::place_block() {
  // Centred on the anchor.
  const qreal width = widest();
  const qreal height = _line_spacing * static_cast<qreal>(_lines.size());
  const QRectF rect(_anchor.x() - width / 2, _anchor.y() - height / 2, width, height);
  if (rect != _rect) {
    prepareGeometryChange();
    _rect = rect;
  }
  update();
}

std::vector<QPointF> TextItem::line_middles() const {
  std::vector<QPointF> middles;
  middles.reserve(_lines.size());
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    const qreal left = _right_to_left ? _rect.right() - _lines[i].width : _rect.left();
    const qreal top = _rect.top() + _line_spacing * static_cast<qreal>(i);
    middles.push_back(mapToScene(QPointF(left + _lines[i].width / 2, top + _line_spacing / 2)));
  }
  return middles;
}

void TextItem::set_inks(std::vector<QColor> inks) {
  if (inks != _inks) {
    _inks = std::move(inks);
    update();
  }
}

QRectF TextItem::boundingRect() const {
  return _rect;
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setFont(_font);
  QColor ink = Qt::black;
  painter->setPen(ink);
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    if (const QColor line_ink = i < _inks.size() ? _inks[i] : QColor(Qt::black); line_ink != ink) {
      ink = line_ink;
      painter->setPen(ink);
    }
    // The lines of a block align where its language starts a line.
    const qreal left = _right_to_left ? _rect.right() - _lines[i].width : _rect.left();
    const QPointF baseline(left, _rect.top() + _line_spacing * static_cast<qreal>(i) + _ascent);
    for (const QGlyphRun& run : _lines[i].glyphs) {
      painter->drawGlyphRun(baseline, run);
    }
  }
}

}  // namespace tollmark::toolkit
