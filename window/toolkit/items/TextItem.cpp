#include "window/toolkit/items/TextItem.hpp"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
  // Kept past endLayout(), which would otherwise drop the shaping that
  // glyphRuns() then needs.
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) {
    return {};
  }
  line.setPosition(QPointF(0, -line.ascent()));
  return {layout.glyphRuns(), line.horizontalAdvance()};
}

TextItem::TextItem(QPointF anchor, const QFont& font, std::string_view text)
    : _anchor(anchor), _font(font) {
  const QFontMetricsF metrics(_font);
  _line_spacing = metrics.lineSpacing();
  _ascent = metrics.ascent();
  set_text(text);
}

void TextItem::set_text(std::string_view text) {
  _lines.clear();
  qreal width = 0;
  // A trailing line break leaves an empty last line.
  const QString whole = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  for (const QString& part : whole.split(u'\n')) {
    _lines.push_back(lay_out_line(part));
    width = std::max(width, _lines.back().width);
  }
  const QRectF rect = block_rect(_lines.size(), width);
  if (rect != _rect) {
    prepareGeometryChange();
    _rect = rect;
  }
  update();
}

QRectF TextItem::block_rect(std::size_t line_count, qreal width) const {
  const qreal height = _line_spacing * static_cast<qreal>(line_count);
  return {_anchor.x() - width / 2, _anchor.y() - height / 2, width, height};
}

QRectF TextItem::boundingRect() const {
  return _rect;
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  painter->setFont(_font);
  painter->setPen(Qt::black);
  for (std::size_t i = 0; i < _lines.size(); ++i) {
    const QPointF baseline(_rect.left(),
                           _rect.top() + _line_spacing * static_cast<qreal>(i) + _ascent);
    for (const QGlyphRun& run : _lines[i].glyphs) {
      painter->drawGlyphRun(baseline, run);
    }
  }
}

}  // namespace tollmark::toolkit
